// A linked GL program with its uniform locations looked up once by name.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/mat4.h"
#include "engine/core/vec.h"

namespace engine {

class Shader {
 public:
  // Compiles and links; a failure is logged with the driver's message and
  // leaves Ok() false. Needs a current GL context.
  Shader(std::string name, const char* vertexSource, const char* fragmentSource);
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  bool Ok() const { return program_ != 0; }
  void Use() const;
  int Location(const char* uniform);

  void Set(const char* uniform, int v);
  void Set(const char* uniform, float v);
  void Set(const char* uniform, Vec2 v);
  void Set(const char* uniform, Vec3 v);
  void Set(const char* uniform, Vec4 v);
  void Set(const char* uniform, Color c);
  void Set(const char* uniform, const Mat4& m);

 private:
  std::string name_;
  unsigned program_ = 0;
  unsigned contextId_ = 0;
  // Looked up by the name as given, without making a string of it.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> locations_;
};

}  // namespace engine
