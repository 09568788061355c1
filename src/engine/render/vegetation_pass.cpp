/*
 * Turns the shown plants into instanced draws of crossed quads. SetLayers comes first in a frame
 * and restarts the stream count; the Draw calls after it each go on to further streams. For each
 * layers object the view's mask lets through, Draw has Prepare bring its groups, pictures and
 * cells up to date, then lets the cells write their instance floats into order_, which is uploaded
 * and drawn group by group. order_ is scratch space shared by these draws, and the GL context has
 * to be current throughout.
 */
#include "engine/render/vegetation_pass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/render/vegetation_layers.h"
#include "engine/render/window.h"

namespace engine {
namespace {

constexpr int kTextureUnit = 0;

// The turn is hashed from the foot position, so a plant keeps its angle from frame to frame, and
// aCorner.z adds a quarter turn for the second quad. A change to sway or bend has to be carried
// into kSwayReach, or cells whose tips lean into the view may be left out.
const char* const kVertex = R"(#version 300 es
layout(location = 0) in vec3 aCorner;  // x across -0.5..0.5, y up 0..1, z which quad
layout(location = 1) in vec4 aPlant;   // foot position, the kind's slot in the draw
layout(location = 2) in vec3 aSize;    // width, height, dryness
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform float uTime;
uniform vec3 uWave;  // strength, speed, amount
uniform vec4 uHealthy[16];  // kMostKindsPerDraw
uniform vec4 uDryColor[16];
out vec2 vUv;
out float vShade;
// A plant's tint is the same all over it: made linear once per corner, not per pixel.
flat out vec3 vTint;
flat out float vLayer;
void main() {
  int slot = int(aPlant.w);
  vLayer = aPlant.w;
  vTint = pow(mix(uHealthy[slot].rgb, uDryColor[slot].rgb, aSize.z), vec3(2.2));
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

// Discarding below half alpha leaves only opaque pixels, so the plants can write depth and need
// neither blending nor back-to-front order. Light above 0.8 is compressed before the gamma step:
// 1.8 becomes 1.8 / 1.6 = 1.125.
const char* const kFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DArray;
in vec2 vUv;
in float vShade;
flat in vec3 vTint;
flat in float vLayer;
uniform sampler2DArray uTex;
uniform vec3 uLight;    // linear sun colour times the light the blades catch
uniform vec3 uAmbient;  // linear
out vec4 fragColor;
void main() {
  vec4 tex = texture(uTex, vec3(vUv, vLayer));
  if (tex.a < 0.5) discard;
  vec3 base = tex.rgb * vTint;
  vec3 color = base * (uLight + uAmbient) * vShade;
  color = color / (1.0 + max(color - 0.8, 0.0) * 0.6);
  fragColor = vec4(pow(color, vec3(1.0 / 2.2)), 1.0);
}
)";

// How far the vertex shader's wind can move a tip, per unit of the plant's
// height and of the wave strength: |sway| <= 1.35, bend <= 0.3, along
// (1, 0, 0.4) whose length is under 1.0771.
constexpr float kSwayReach = 1.35f * 0.3f * 1.0771f;

// The same power as the shader's tint, undone by the 1 / 2.2 at the end of the fragment shader;
// alpha is dropped.
Vec3 ToLinear(Color c) { return {std::pow(c.r, 2.2f), std::pow(c.g, 2.2f), std::pow(c.b, 2.2f)}; }

}  // namespace

// Needs a current GL context, whose id is kept for the destructor.
VegetationPass::VegetationPass() : shader_("vegetation", kVertex, kFragment) {
  contextId_ = Window::ContextId();
  // Two quads crossed at right angles.
  const float corners[] = {-0.5f, 0, 0, 0.5f, 0, 0, 0.5f, 1, 0, -0.5f, 1, 0,
                           -0.5f, 0, 1, 0.5f, 0, 1, 0.5f, 1, 1, -0.5f, 1, 1};
  // Two triangles for each quad; the 12 indices are the count that Draw passes.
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

// GL names are plain numbers that mean something only in their own context. With another context
// current, the same numbers could name someone else's objects, so nothing is deleted then.
VegetationPass::~VegetationPass() {
  if (contextId_ != Window::ContextId()) return;
  for (Stream& st : streams_) {
    glDeleteVertexArrays(1, &st.vao);
    glDeleteBuffers(1, &st.instances);
  }
  glDeleteBuffers(1, &quad_);
  glDeleteBuffers(1, &quadIndices_);
}

// The pointers are not owned and must stay valid until the frame's last Draw. Cached plants are
// keyed by pointer, so an object left out for one frame loses its groups and has them built anew
// when it returns.
void VegetationPass::SetLayers(std::vector<VegetationLayers*> layers, float time) {
  layers_ = std::move(layers);
  time_ = time;
  // The streams themselves are kept; only the count restarts, so this frame's draws refill them in
  // order.
  streamsUsed_ = 0;
  for (auto it = plants_.begin(); it != plants_.end();) {
    if (std::find(layers_.begin(), layers_.end(), it->first) != layers_.end()) ++it;
    else it = plants_.erase(it);
  }
}

// Makes a stream only when all the existing ones are used in this frame. The reference points into
// streams_, so it holds only until the next call, which may move the vector's contents.
VegetationPass::Stream& VegetationPass::NextStream() {
  if (streamsUsed_ == streams_.size()) {
    Stream st;
    glGenVertexArrays(1, &st.vao);
    glGenBuffers(1, &st.instances);
    glBindVertexArray(st.vao);
    glBindBuffer(GL_ARRAY_BUFFER, quad_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    // The vertex array remembers this buffer's name, so Draw can refill the buffer without setting
    // the attributes up again.
    glBindBuffer(GL_ARRAY_BUFFER, st.instances);
    constexpr int stride = VegetationCells::kFloatsPerPlant * sizeof(float);
    glEnableVertexAttribArray(1);
    // Floats 0 to 3 of a plant go to location 1 and floats 4 to 6 to location 2, hence the offset
    // of 16 bytes in a stride of 28. This must match the order in which VegetationCells writes
    // them.
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(4 * sizeof(float)));
    glVertexAttribDivisor(2, 1);
    // The element buffer binding is part of the vertex array, so it has to be made while st.vao is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices_);
    glBindVertexArray(0);
    streams_.push_back(st);
  }
  return streams_[streamsUsed_++];
}

// Runs at each draw but rebuilds only what changed: a new grouping discards everything, while new
// plants or counts replace just the cells.
void VegetationPass::Prepare(VegetationLayers& layers, Plants& p) {
  std::vector<std::vector<int>> kinds;
  for (int k = 0; k < layers.kindCount(); ++k) {
    const std::shared_ptr<Texture>& t = layers.kind(k).texture;
    // Such a kind joins no group; its slot stays -1 below, which keeps its plants out of the
    // cells.
    if (!t || t->pixels().Empty()) continue;
    // A kind joins the first group that has room and a matching first picture: 20 alike kinds make
    // groups of 16 and 4.
    auto group = std::find_if(kinds.begin(), kinds.end(), [&](const std::vector<int>& g) {
      return static_cast<int>(g.size()) < kMostKindsPerDraw &&
             TextureArray::Alike(*layers.kind(g.front()).texture, *t);
    });
    if (group == kinds.end()) kinds.push_back({k});
    else group->push_back(k);
  }
  std::vector<int> drawn;
  // DrawnCount grows stale plants, so it has to run before generation() is read below; the other
  // way round, the old cells would pass as current.
  for (int k = 0; k < layers.kindCount(); ++k) drawn.push_back(layers.DrawnCount(k));
  bool regrouped = kinds.size() != p.groups.size();
  for (std::size_t g = 0; g < kinds.size() && !regrouped; ++g) regrouped = kinds[g] != p.groups[g].kinds;
  // Clearing first gives every group a fresh texture array and no cells; regrown is then true as
  // well, so the cells exist before Draw uses them.
  if (regrouped) {
    p.groups.clear();
    p.groups.resize(kinds.size());
  }
  // The counts are compared too, because a change of detailDensity moves them without raising the
  // generation.
  const bool regrown = regrouped || p.generation != layers.generation() || p.drawn != drawn;
  for (std::size_t g = 0; g < kinds.size(); ++g) {
    Group& group = p.groups[g];
    group.kinds = kinds[g];
    std::vector<std::shared_ptr<Texture>> pictures;
    std::vector<int> slotOfKind(static_cast<std::size_t>(layers.kindCount()), -1);
    for (std::size_t slot = 0; slot < group.kinds.size(); ++slot) {
      pictures.push_back(layers.kind(group.kinds[slot]).texture);
      slotOfKind[static_cast<std::size_t>(group.kinds[slot])] = static_cast<int>(slot);
    }
    group.pictures->SetLayers(std::move(pictures));
    if (regrown) group.cells = std::make_unique<VegetationCells>(layers, slotOfKind);
  }
  p.generation = layers.generation();
  p.drawn = std::move(drawn);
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
  // The factor runs from 0.35 with the sun at the horizon to 1 overhead; a sun 30 degrees up has
  // height 0.5 and gives 0.675.
  const Vec3 sun = lighting.lightOn ? ToLinear(lighting.lightColor) * lighting.lightIntensity * (0.35f + 0.65f * height)
                                    : Vec3{};
  shader_.Set("uLight", sun);
  const AmbientLight& a = lighting.ambient;
  const Color sky = a.mode == AmbientMode::Flat ? a.sky : a.sky * 0.6f + a.equator * 0.4f;
  shader_.Set("uAmbient", ToLinear(sky) * a.intensity);
  // These states stay set on return; only the vertex array and the array buffer are unbound at the
  // end.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // The quads are seen from both sides, and cube-map faces wind the other way, so culling would
  // make plants vanish.
  glDisable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0 + kTextureUnit);
  for (VegetationLayers* layers : layers_) {
    const int layer = layers->object().layer();
    if (!(setup.cullingMask & (1u << layer))) continue;
    // The first draw creates the entry here, with a generation that no freshly grown object has.
    Plants& p = plants_[layers];
    Prepare(*layers, p);
    const Mat4 model = layers->transform().localToWorldMatrix();
    shader_.Set("uModel", model);
    shader_.Set("uWave", Vec3{layers->waveStrength, layers->waveSpeed, layers->waveAmount});
    for (Group& group : p.groups) {
      // Order appends, so without this the previous group's plants would be drawn again with this
      // group's pictures.
      order_.clear();
      group.cells->Order(model, viewProjection, kSwayReach * layers->waveStrength, order_);
      // Leaving before NextStream means that a group out of view takes no stream.
      if (order_.empty()) continue;
      std::vector<Color> healthy, dry;
      for (int k : group.kinds) {
        healthy.push_back(layers->kind(k).healthyColor);
        dry.push_back(layers->kind(k).dryColor);
      }
      // Reads the vector as packed floats, so Color must stay exactly four floats starting with r.
      // A group holds at least one kind, so element 0 exists, and the order of group.kinds matches
      // the slots in the instance data.
      glUniform4fv(shader_.Location("uHealthy"), static_cast<int>(healthy.size()), &healthy[0].r);
      glUniform4fv(shader_.Location("uDryColor"), static_cast<int>(dry.size()), &dry[0].r);
      glBindTexture(GL_TEXTURE_2D_ARRAY, group.pictures->Handle());
      const Stream& st = NextStream();
      glBindBuffer(GL_ARRAY_BUFFER, st.instances);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(order_.size() * sizeof(float)), order_.data(),
                   GL_STREAM_DRAW);
      glBindVertexArray(st.vao);
      glDrawElementsInstanced(GL_TRIANGLES, 12, GL_UNSIGNED_SHORT, nullptr,
                              static_cast<int>(order_.size()) / VegetationCells::kFloatsPerPlant);
    }
  }
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace engine
