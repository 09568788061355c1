/*
 * Draws the UI's vertex list over the frame with OpenGL. DrawOverlay is the path to the screen: it
 * prepares the GL objects, uploads the vertices and issues one indexed draw per batch. Fingerprint
 * may run before it; it builds the same list and hashes what that would show, and listBuilt_ lets
 * the draw reuse the list. Both share a cache of text pictures, which holds their textures and
 * hashes. Drawing needs a current GL context.
 */
#include "engine/ui/ui_renderer.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/frame_fingerprint.h"
#include "engine/render/window.h"
#include "engine/ui/text_rasterizer.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {
// Maps screen pixels from the bottom-left to clip space: on a screen 1920 wide, x = 480 becomes
// -0.5.
const char* const kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// UI colours are display colours. A colour texture comes back decoded from
// sRGB and is encoded again; text pictures and rendered frames hold
// display values already.
const char* const kFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uAsStored;
out vec4 fragColor;
vec3 encode(vec3 c) {
  return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(vec3(0.0031308), c));
}
void main() {
  vec4 t = texture(uTexture, vUv);
  if (uAsStored == 0) t.rgb = encode(t.rgb);
  fragColor = t * vColor;
}
)";
}  // namespace

UiRenderer::~UiRenderer() {
  // GL names belong to the context that made them; in another, the same numbers could name
  // unrelated objects.
  if (vao_ && contextId_ == Window::ContextId()) {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
  }
}

// Builds the GL objects on first use and again when the context changes. A shader failure is
// remembered, so it is logged once and not retried.
bool UiRenderer::Prepare() {
  if (failed_) return false;
  if (vao_ && contextId_ == Window::ContextId()) return true;
  shader_ = std::make_unique<Shader>("ui", kVertex, kFragment);
  if (!shader_->Ok()) {
    failed_ = true;
    Log::Error("UI: its shader did not build; the UI is not drawn");
    return false;
  }
  Image white(1, 1);
  white.SetPixel(0, 0, {1, 1, 1, 1});
  white_ = std::make_shared<Texture>(std::move(white), false);
  white_->mipmaps = false;
  contextId_ = Window::ContextId();
  // The new index buffer is empty; a count left from an old context would make Upload skip filling
  // it.
  indexedQuads_ = 0;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The vertex array records this binding too, so Upload, called with the array bound, fills the
  // right index buffer.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  const GLsizei stride = sizeof(UiDrawVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiDrawVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiDrawVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiDrawVertex, color)));
  glBindVertexArray(0);
  return true;
}

void UiRenderer::Upload(std::size_t quads) {
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list_.vertices().size() * sizeof(UiDrawVertex)),
               list_.vertices().data(), GL_STREAM_DRAW);
  if (quads <= indexedQuads_) return;
  // Two triangles a quad; the index list only grows.
  indexedQuads_ = std::max(quads, indexedQuads_ * 2);
  std::vector<std::uint32_t> indices;
  indices.reserve(indexedQuads_ * 6);
  for (std::uint32_t q = 0; q < indexedQuads_; ++q)
    for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + k);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), GL_STATIC_DRAW);
}

// Returns true when the texels are display values that the shader must use as stored, false when
// it has to encode them.
bool UiRenderer::Bind(const UiTexture& t) {
  if (t.text) {
    TextTexture& entry = texts_[t.text.get()];
    // The cache is keyed by address, which a new bitmap may reuse after an old one is freed, so
    // the weak pointer decides. An entry made by TextHash has a hash but no texture yet; that hash
    // is kept.
    if (!entry.texture || entry.bitmap.lock() != t.text) {
      if (entry.bitmap.lock() != t.text) entry.hash.reset();
      entry.bitmap = t.text;
      entry.texture = std::make_shared<Texture>(t.text->image, false);
      entry.texture->mipmaps = false;
      entry.texture->wrap = TextureWrap::Clamp;
    }
    entry.texture->Handle();
    return true;
  }
  if (t.texture) {
    t.texture->Handle();
    // A texture without CPU pixels is a render target: rendered display colours.
    return t.texture->renderTarget();
  }
  white_->Handle();
  return true;
}

void UiRenderer::BuildList() {
  // Laid out again: what the frame placed or rebuilt since its start is
  // drawn where it now stands.
  ui_.UpdateLayout();
  list_.Build(ui_);
}

bool UiRenderer::Fingerprint(int width, int height, FrameFingerprint& f) {
  BuildList();
  listBuilt_ = true;
  f.Add(width);
  f.Add(height);
  for (const UiDrawVertex& v : list_.vertices()) {
    f.Add(v.position);
    f.Add(v.uv);
    f.Add(v.color);
  }
  for (const UiDrawBatch& b : list_.batches()) {
    // A text picture by what it shows (one text can come back as another
    // picture of the same pixels); a texture by its writes.
    if (b.texture.text) f.Add(TextHash(b.texture.text));
    f.Add(b.texture.texture);
    if (const Texture* t = b.texture.texture.get()) {
      f.Add(t->changes());
      f.Add(t->wrap == TextureWrap::Repeat);
      f.Add(t->filter);
      f.Add(t->mipmaps);
    }
    f.Add(b.clipped);
    f.Add(b.clip);
    f.Add(static_cast<std::uint64_t>(b.firstVertex));
    f.Add(static_cast<std::uint64_t>(b.vertexCount));
  }
  return true;
}

std::uint64_t UiRenderer::TextHash(const std::shared_ptr<const TextBitmap>& bitmap) {
  TextTexture& entry = texts_[bitmap.get()];
  if (entry.bitmap.lock() != bitmap) entry = TextTexture{bitmap, nullptr, std::nullopt};
  if (!entry.hash) {
    FrameFingerprint f;
    f.Add(bitmap->image.width);
    f.Add(bitmap->image.height);
    f.Add(bitmap->top);
    f.Add(std::string_view(reinterpret_cast<const char*>(bitmap->image.rgba.data()), bitmap->image.rgba.size()));
    entry.hash = f.value();
  }
  return *entry.hash;
}

void UiRenderer::DrawOverlay(int width, int height) {
  if (width <= 0 || height <= 0) return;
  if (!listBuilt_) BuildList();
  listBuilt_ = false;
  // Pictures of texts no longer drawn anywhere go.
  for (auto it = texts_.begin(); it != texts_.end();)
    it = it->second.bitmap.expired() ? texts_.erase(it) : std::next(it);
  if (list_.vertices().empty() || !Prepare()) return;

  glBindVertexArray(vao_);
  Upload(list_.vertices().size() / 4);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.75, where the colour
  // factors would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  shader_->Use();
  shader_->Set("uScreen", Vec2{static_cast<float>(width), static_cast<float>(height)});
  shader_->Set("uTexture", 0);
  glActiveTexture(GL_TEXTURE0);
  // Matches neither 0 nor 1, so the first batch sets the uniform.
  int asStored = -1;
  for (const UiDrawBatch& b : list_.batches()) {
    if (const int stored = Bind(b.texture) ? 1 : 0; stored != asStored) {
      asStored = stored;
      shader_->Set("uAsStored", asStored);
    }
    if (b.clipped) {
      // Rounded outward so that partly covered pixels stay in: x from 10.4 to 30.6 becomes 10 to
      // 31. A negative size would be a GL error, hence the max with 0.
      const int x0 = static_cast<int>(std::floor(b.clip.x)), y0 = static_cast<int>(std::floor(b.clip.y));
      const int x1 = static_cast<int>(std::ceil(b.clip.x + b.clip.width));
      const int y1 = static_cast<int>(std::ceil(b.clip.y + b.clip.height));
      glEnable(GL_SCISSOR_TEST);
      glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    // A byte offset: vertex 8 starts quad 2, whose indices start at 12, which is 48 bytes in.
    const auto first = static_cast<std::uintptr_t>(b.firstVertex / 4 * 6 * sizeof(std::uint32_t));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.vertexCount / 4 * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first));
  }
  // The last batch may have left the scissor on, which would cut later drawing and clears.
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

}  // namespace engine
