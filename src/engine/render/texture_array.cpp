/*
 * Copies the CPU pixels of several like textures into the layers of one GL array texture.
 * SetLayers() discards the array when the list or the sampling changes, and Handle() then
 * allocates it anew from the first texture's size, format and sampling. Otherwise Handle()
 * compares each texture's change count with the one noted at its last upload and sends only the
 * layers that differ.
 */
#include "engine/render/texture_array.h"

#include <epoxy/gl.h>

#include <cstring>

#include "engine/render/window.h"

namespace engine {

TextureArray::~TextureArray() { Release(); }

// Render targets and textures whose pixels were let go fail here, because layers are filled from
// CPU pixels. Asking for the pixels also paints a Painted texture that is still pending.
bool TextureArray::Alike(const Texture& first, const Texture& t) {
  return t.width() == first.width() && t.height() == first.height() && t.color() == first.color() &&
         t.wrap == first.wrap && t.mipmaps == first.mipmaps && t.filter == first.filter &&
         t.anisotropy == first.anisotropy && !t.pixels().Empty();
}

void TextureArray::SetLayers(std::vector<std::shared_ptr<Texture>> layers) {
  // Compares with the sampling last given to GL, so editing a field of the first texture rebuilds
  // the array even when the list is the same.
  const bool sampled = !layers.empty() && layers.front()->wrap == wrap_ && layers.front()->mipmaps == mipmaps_ &&
                       layers.front()->filter == filter_ && layers.front()->anisotropy == anisotropy_;
  if (layers == layers_ && sampled) return;
  layers_ = std::move(layers);
  Release();
}

void TextureArray::Release() {
  if (handle_ && contextId_ == Window::ContextId()) glDeleteTextures(1, &handle_);
  handle_ = 0;
  allocated_ = false;
}

void TextureArray::UploadLayer(int layer) {
  const Texture& t = *layers_[static_cast<std::size_t>(layer)];
  const Image& pixels = t.pixels();
  const int w = pixels.width, h = pixels.height;
  // GL rows run bottom up.
  std::vector<std::uint8_t> flipped(pixels.rgba.size());
  for (int row = 0; row < h; ++row)
    std::memcpy(&flipped[static_cast<std::size_t>(h - 1 - row) * w * 4], pixels.Pixel(0, row),
                static_cast<std::size_t>(w) * 4);
  glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, w, h, 1, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
  // Noted per layer so that Handle() can tell when the texture has been written since.
  uploaded_[static_cast<std::size_t>(layer)] = t.changes();
}

unsigned TextureArray::Handle() {
  // Zero is GL's name for no texture; with no layers there is nothing to allocate.
  if (layers_.empty()) return 0;
  if (contextId_ != Window::ContextId()) {
    // The name belonged to another context. Clearing allocated_ as well sends every layer up
    // again.
    handle_ = 0;
    allocated_ = false;
  }
  if (!handle_) {
    contextId_ = Window::ContextId();
    glGenTextures(1, &handle_);
  }
  glBindTexture(GL_TEXTURE_2D_ARRAY, handle_);
  const Texture& first = *layers_.front();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  bool changed = false;
  if (!allocated_) {
    wrap_ = first.wrap;
    mipmaps_ = first.mipmaps;
    filter_ = first.filter;
    anisotropy_ = first.anisotropy;
    // One size and format serves all layers, which is why they must be Alike the first.
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, first.color() ? GL_SRGB8_ALPHA8 : GL_RGBA8, first.width(), first.height(),
                 layerCount(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    Texture::ApplySampling(GL_TEXTURE_2D_ARRAY, wrap_, mipmaps_, filter_, anisotropy_);
    uploaded_.assign(layers_.size(), 0);
    for (int layer = 0; layer < layerCount(); ++layer) UploadLayer(layer);
    allocated_ = changed = true;
  } else {
    for (int layer = 0; layer < layerCount(); ++layer)
      if (uploaded_[static_cast<std::size_t>(layer)] != layers_[static_cast<std::size_t>(layer)]->changes()) {
        UploadLayer(layer);
        changed = true;
      }
  }
  // Rebuilds the levels of all layers at once, so it waits until the last layer is up.
  if (changed && mipmaps_) glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
  return handle_;
}

}  // namespace engine
