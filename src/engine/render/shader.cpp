/*
 * Turns a pair of GLSL sources into a linked GL program and sends uniform values to it. The
 * constructor keeps the program only when both stages compile and the link succeeds; otherwise
 * program_ stays 0. The Set overloads find their target through Location, which asks the driver
 * once per name and then answers from locations_. The glUniform calls write to the program in use,
 * so Use() has to come before Set.
 */
#include "engine/render/shader.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/render/window.h"

namespace engine {
namespace {

std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  if (program) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed char, so an empty log still ends in a terminator and reads as "".
  std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  if (program) glGetProgramInfoLog(object, length, nullptr, text.data());
  else glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.data();
}

// Returns 0 on failure, which GL never gives to a real shader. The null length makes GL read the
// source up to its terminator.
GLuint Compile(const std::string& name, GLenum stage, const char* source) {
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    Log::Error("Shader ", name, (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)"),
               " does not compile: ", InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

Shader::Shader(std::string name, const char* vertexSource, const char* fragmentSource)
    : name_(std::move(name)) {
  // Both stages compile before either result is tested, so one run logs the errors of both.
  GLuint vs = Compile(name_, GL_VERTEX_SHADER, vertexSource);
  GLuint fs = Compile(name_, GL_FRAGMENT_SHADER, fragmentSource);
  if (vs && fs) {
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) {
      program_ = program;
      contextId_ = Window::ContextId();
    } else {
      Log::Error("Shader ", name_, " does not link: ", InfoLog(program, true));
      glDeleteProgram(program);
    }
  }
  // A shader attached to a living program is only marked here and goes when the program does.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
}

Shader::~Shader() {
  // Program names belong to their context: in a newer one the same number could be another
  // program.
  if (program_ && contextId_ == Window::ContextId()) glDeleteProgram(program_);
}

void Shader::Use() const { glUseProgram(program_); }

// A missing uniform is remembered as -1 too, and glUniform ignores that location, so setting a
// uniform the compiler dropped does nothing.
int Shader::Location(const char* uniform) {
  const std::string_view name(uniform);
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  int location = program_ ? glGetUniformLocation(program_, uniform) : -1;
  locations_.emplace(name, location);
  return location;
}

void Shader::Set(const char* uniform, int v) { glUniform1i(Location(uniform), v); }
void Shader::Set(const char* uniform, float v) { glUniform1f(Location(uniform), v); }
void Shader::Set(const char* uniform, Vec2 v) { glUniform2f(Location(uniform), v.x, v.y); }
void Shader::Set(const char* uniform, Vec3 v) { glUniform3f(Location(uniform), v.x, v.y, v.z); }
void Shader::Set(const char* uniform, Vec4 v) { glUniform4f(Location(uniform), v.x, v.y, v.z, v.w); }
void Shader::Set(const char* uniform, Color c) { glUniform4f(Location(uniform), c.r, c.g, c.b, c.a); }
void Shader::Set(const char* uniform, const Mat4& m) {
  // GL_FALSE: GL takes the first four floats as the first column.
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, m.Data());
}

}  // namespace engine
