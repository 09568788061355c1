#include "engine/render/vegetation_pass.h"

#include <epoxy/gl.h>

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/render/vegetation_layers.h"
#include "engine/render/window.h"

namespace engine {
namespace {

constexpr int kTextureUnit = 0;

const char* const kVertex = R"(#version 300 es
layout(location = 0) in vec3 aCorner;  // x across -0.5..0.5, y up 0..1, z which quad
layout(location = 1) in vec4 aPlant;   // foot position, rank
layout(location = 2) in vec3 aSize;    // width, height, dryness
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform float uTime;
uniform vec3 uWave;  // strength, speed, amount
out vec2 vUv;
out float vShade;
// A plant's tint is the same all over it: made linear once per corner, not per pixel.
flat out vec3 vTint;
uniform vec4 uHealthy;
uniform vec4 uDryColor;
void main() {
  vTint = pow(mix(uHealthy.rgb, uDryColor.rgb, aSize.z), vec3(2.2));
  float turn = fract(sin(dot(aPlant.xz, vec2(12.9898, 78.233))) * 43758.5453) * 6.2831853 + aCorner.z * 1.5707963;
  vec2 across = vec2(cos(turn), sin(turn)) * aCorner.x * aSize.x;
  vec3 local = aPlant.xyz + vec3(across.x, aCorner.y * aSize.y, across.y);
  vec4 world = uModel * vec4(local, 1.0);
  // The tips sway, the foot stays; neighbours move together in gusts.
  float phase = uTime * uWave.y * 6.2831853 + dot(world.xz, vec2(1.7, 1.1));
  float sway = sin(phase) + 0.35 * sin(phase * 2.3 + 1.3);
  float bend = aCorner.y * aCorner.y * uWave.x * 0.3 * aSize.y;
  world.x += sway * bend;
  world.z += 0.4 * sway * bend;
  vUv = vec2(aCorner.x + 0.5, aCorner.y);
  vShade = mix(0.55, 1.0, aCorner.y) + uWave.z * 0.25 * max(sway, 0.0) * aCorner.y;
  gl_Position = uViewProjection * world;
}
)";

const char* const kFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in float vShade;
flat in vec3 vTint;
uniform sampler2D uTex;
uniform vec3 uLight;    // linear sun colour times the light the blades catch
uniform vec3 uAmbient;  // linear
out vec4 fragColor;
void main() {
  vec4 tex = texture(uTex, vUv);
  if (tex.a < 0.5) discard;
  vec3 base = tex.rgb * vTint;
  vec3 color = base * (uLight + uAmbient) * vShade;
  color = color / (1.0 + max(color - 0.8, 0.0) * 0.6);
  fragColor = vec4(pow(color, vec3(1.0 / 2.2)), 1.0);
}
)";

Vec3 ToLinear(Color c) { return {std::pow(c.r, 2.2f), std::pow(c.g, 2.2f), std::pow(c.b, 2.2f)}; }

}  // namespace

VegetationPass::VegetationPass() : shader_("vegetation", kVertex, kFragment) {
  contextId_ = Window::ContextId();
  // Two quads crossed at right angles.
  const float corners[] = {-0.5f, 0, 0, 0.5f, 0, 0, 0.5f, 1, 0, -0.5f, 1, 0,
                           -0.5f, 0, 1, 0.5f, 0, 1, 0.5f, 1, 1, -0.5f, 1, 1};
  const unsigned short indices[] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
  glGenBuffers(1, &quad_);
  glBindBuffer(GL_ARRAY_BUFFER, quad_);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glGenBuffers(1, &quadIndices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  if (shader_.Ok()) {
    shader_.Use();
    shader_.Set("uTex", kTextureUnit);
    glUseProgram(0);
  }
}

VegetationPass::~VegetationPass() {
  if (contextId_ != Window::ContextId()) return;
  for (auto& [layers, b] : buffers_) Release(b);
  glDeleteBuffers(1, &quad_);
  glDeleteBuffers(1, &quadIndices_);
}

void VegetationPass::Release(Buffers& b) {
  if (!b.vaos.empty()) glDeleteVertexArrays(static_cast<int>(b.vaos.size()), b.vaos.data());
  if (!b.instances.empty()) glDeleteBuffers(static_cast<int>(b.instances.size()), b.instances.data());
  b.vaos.clear();
  b.instances.clear();
}

void VegetationPass::SetLayers(std::vector<VegetationLayers*> layers, float time) {
  layers_ = std::move(layers);
  time_ = time;
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    bool shown = false;
    for (const VegetationLayers* l : layers_) shown = shown || l == it->first;
    if (shown) {
      ++it;
    } else {
      Release(it->second);
      it = buffers_.erase(it);
    }
  }
}

void VegetationPass::Upload(VegetationLayers& layers, Buffers& b) {
  Release(b);
  const int kinds = layers.kindCount();
  b.vaos.resize(static_cast<std::size_t>(kinds));
  b.instances.resize(static_cast<std::size_t>(kinds));
  glGenVertexArrays(kinds, b.vaos.data());
  glGenBuffers(kinds, b.instances.data());
  std::vector<float> data;
  for (int k = 0; k < kinds; ++k) {
    data.clear();
    for (const VegetationLayers::Plant& p : layers.Plants(k))
      data.insert(data.end(), {p.position.x, p.position.y, p.position.z, p.rank, p.width, p.height, p.dryness});
    glBindVertexArray(b.vaos[static_cast<std::size_t>(k)]);
    glBindBuffer(GL_ARRAY_BUFFER, quad_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, b.instances[static_cast<std::size_t>(k)]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float), nullptr);
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), reinterpret_cast<const void*>(4 * sizeof(float)));
    glVertexAttribDivisor(2, 1);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices_);
    glBindVertexArray(0);
  }
  b.generation = layers.generation();
}

void VegetationPass::Draw(const SceneLighting& lighting, const ViewSetup& setup) {
  if (!shader_.Ok() || layers_.empty()) return;
  const Mat4 viewProjection = setup.faceViewProjection ? *setup.faceViewProjection : setup.view.ViewProjection();
  shader_.Use();
  shader_.Set("uViewProjection", viewProjection);
  shader_.Set("uTime", time_);
  // The blades stand upright: they catch the sun by its height, never less than
  // a glancing part, and the sky's light from above.
  const float height = lighting.lightOn ? std::max(-lighting.lightDirection.Normalized().y, 0.0f) : 0;
  const Vec3 sun = lighting.lightOn ? ToLinear(lighting.lightColor) * lighting.lightIntensity * (0.35f + 0.65f * height)
                                    : Vec3{};
  shader_.Set("uLight", sun);
  const AmbientLight& a = lighting.ambient;
  const Color sky = a.mode == AmbientMode::Flat ? a.sky : a.sky * 0.6f + a.equator * 0.4f;
  shader_.Set("uAmbient", ToLinear(sky) * a.intensity);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0 + kTextureUnit);
  for (VegetationLayers* layers : layers_) {
    const int layer = layers->object().layer();
    if (!(setup.cullingMask & (1u << layer))) continue;
    Buffers& b = buffers_[layers];
    if (layers->kindCount() > 0) layers->Plants(0);  // grows them if needed
    if (b.generation != layers->generation() || static_cast<int>(b.vaos.size()) != layers->kindCount())
      Upload(*layers, b);
    shader_.Set("uModel", layers->transform().localToWorldMatrix());
    shader_.Set("uWave", Vec3{layers->waveStrength, layers->waveSpeed, layers->waveAmount});
    for (int k = 0; k < layers->kindCount(); ++k) {
      const VegetationKind& kind = layers->kind(k);
      const int count = layers->DrawnCount(k);
      if (count == 0 || !kind.texture) continue;
      glBindTexture(GL_TEXTURE_2D, kind.texture->Handle());
      shader_.Set("uHealthy", kind.healthyColor);
      shader_.Set("uDryColor", kind.dryColor);
      glBindVertexArray(b.vaos[static_cast<std::size_t>(k)]);
      glDrawElementsInstanced(GL_TRIANGLES, 12, GL_UNSIGNED_SHORT, nullptr, count);
    }
  }
  glBindVertexArray(0);
}

}  // namespace engine
