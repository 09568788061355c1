/*
 * Keeps a picture's CPU pixels and its GL texture in step. Writes go through Writable() and
 * Touch(), which grow one dirty rectangle; Handle() binds the texture, paints a pending picture,
 * uploads the rectangle and applies changed sampling fields. Storage is allocated on first use and
 * again in a new GL context, when the whole picture counts as dirty. Render targets take the same
 * path but get storage only.
 */
#include "engine/render/texture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include "engine/render/window.h"

namespace engine {

Texture::Texture(Image pixels, bool color) : pixels_(std::move(pixels)), color_(color) {
  width_ = pixels_.width;
  height_ = pixels_.height;
  Touch(0, 0, width_, height_);
}

Texture::Texture(int width, int height) : width_(width), height_(height), renderTarget_(true) {
  wrap = TextureWrap::Clamp;
  mipmaps = false;
}

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height) {
  return std::shared_ptr<Texture>(new Texture(width, height));
}

// The size is known before painting, so width() and height() answer without running `paint`.
std::shared_ptr<Texture> Texture::Painted(int width, int height, std::function<Image()> paint) {
  auto texture = std::make_shared<Texture>(Image());
  texture->width_ = width;
  texture->height_ = height;
  texture->paint_ = std::move(paint);
  texture->Touch(0, 0, width, height);
  return texture;
}

Texture::~Texture() { Release(); }

// Runs at most one successful paint, since the function is dropped afterwards. It is const because
// reading pixels may trigger it, hence the mutable members. A picture of the wrong size is
// replaced by a blank one, as the upload relies on width_ and height_.
void Texture::Paint() const {
  if (!paint_) return;
  pixels_ = paint_();
  paint_ = nullptr;
  if (pixels_.width != width_ || pixels_.height != height_) pixels_ = Image(width_, height_);
}

const Image& Texture::pixels() const {
  Paint();
  return pixels_;
}

Color Texture::GetPixel(int x, int y) const {
  const Image& p = pixels();
  return p.Empty() ? Color{0, 0, 0, 0} : p.GetPixel(x, y);
}

Image& Texture::Writable() {
  Paint();
  if (pixels_.Empty()) pixels_ = Image(width_, height_);
  return pixels_;
}

void Texture::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || renderTarget_) return;
  Writable().SetPixel(x, y, c);
  Touch(x, y, x + 1, y + 1);
}

void Texture::SetPixels(int x, int y, const Image& block) {
  if (renderTarget_) return;
  // Clips the block to the texture. A block 8 wide placed at x = -3 starts at x0 = 0, reading from
  // its own column 3.
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = std::min(x + block.width, width_), y1 = std::min(y + block.height, height_);
  if (x0 >= x1 || y0 >= y1) return;
  Image& pixels = Writable();
  for (int row = y0; row < y1; ++row)
    std::memcpy(pixels.Pixel(x0, row), block.Pixel(x0 - x, row - y), static_cast<std::size_t>(x1 - x0) * 4);
  Touch(x0, y0, x1, y1);
}

// Grows the dirty rectangle to cover the new one and counts the write, which TextureArray compares
// to find stale layers. Two far corners therefore dirty everything between them.
void Texture::Touch(int x0, int y0, int x1, int y1) {
  ++changes_;
  if (dirtyX0_ >= dirtyX1_) {
    dirtyX0_ = x0, dirtyY0_ = y0, dirtyX1_ = x1, dirtyY1_ = y1;
    return;
  }
  dirtyX0_ = std::min(dirtyX0_, x0);
  dirtyY0_ = std::min(dirtyY0_, y0);
  dirtyX1_ = std::max(dirtyX1_, x1);
  dirtyY1_ = std::max(dirtyY1_, y1);
}

unsigned Texture::Handle() {
  // The old name belongs to another context, so it is forgotten rather than deleted.
  if (contextId_ != Window::ContextId()) {
    handle_ = 0;
    allocated_ = false;
  }
  if (handle_ == 0) {
    contextId_ = Window::ContextId();
    glGenTextures(1, &handle_);
    allocated_ = false;
  }
  glBindTexture(GL_TEXTURE_2D, handle_);
  Paint();
  if (!allocated_ || dirtyX0_ < dirtyX1_) Upload();
  // Must follow the upload, which reads these pixels.
  if (!keepPixels && !renderTarget_) pixels_ = Image();
  if (wrap != appliedWrap_ || mipmaps != appliedMipmaps_ || filter != appliedFilter_ ||
      anisotropy != appliedAnisotropy_) {
    bool mip = mipmaps && !renderTarget_;
    ApplySampling(GL_TEXTURE_2D, wrap, mip, filter, anisotropy);
    // Mipmaps just switched on have no levels yet; later writes refresh them in Upload().
    if (mip && !appliedMipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
    appliedWrap_ = wrap;
    appliedMipmaps_ = mipmaps;
    appliedFilter_ = filter;
    appliedAnisotropy_ = anisotropy;
  }
  return handle_;
}

void Texture::ApplySampling(unsigned target, TextureWrap wrap, bool mipmaps, bool filter, float anisotropy) {
  GLint w = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(target, GL_TEXTURE_WRAP_S, w);
  glTexParameteri(target, GL_TEXTURE_WRAP_T, w);
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER,
                  filter ? (mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR)
                         : (mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST));
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, filter ? GL_LINEAR : GL_NEAREST);
  // Anisotropy is an extension in GL ES 3.0, and on a software rasteriser it is held at 1.
  if (mipmaps && epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic"))
    glTexParameterf(target, GL_TEXTURE_MAX_ANISOTROPY_EXT,
                    std::clamp(anisotropy, 1.0f, Window::SoftwareRaster() ? 1.0f : 16.0f));
}

// Works on the texture bound by Handle(), first giving it storage if it has none.
void Texture::Upload() {
  GLint internal = color_ ? GL_SRGB8_ALPHA8 : GL_RGBA8;
  if (renderTarget_) internal = GL_RGBA8;
  if (!allocated_) {
    glTexImage2D(GL_TEXTURE_2D, 0, internal, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    allocated_ = true;
    appliedFilter_ = !filter;  // forces the sampler state to be set
    if (renderTarget_) return;
    // New storage has undefined contents, so the whole picture must go up, whatever was dirty
    // before.
    Touch(0, 0, width_, height_);
  }
  if (pixels_.Empty()) {  // let go: blank in a new context
    dirtyX0_ = dirtyX1_ = 0;
    return;
  }
  // GL rows run bottom up: the dirty block goes up flipped, a band of rows
  // at a time, so a large picture never has a second whole copy.
  constexpr int kBandRows = 32;
  const int w = dirtyX1_ - dirtyX0_;
  // Sized for the tallest band; the last one may use less.
  std::vector<std::uint8_t> band(static_cast<std::size_t>(w) * std::min(kBandRows, dirtyY1_ - dirtyY0_) * 4);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int top = dirtyY0_; top < dirtyY1_; top += kBandRows) {
    const int rows = std::min(kBandRows, dirtyY1_ - top);
    for (int row = 0; row < rows; ++row)
      std::memcpy(&band[static_cast<std::size_t>(rows - 1 - row) * w * 4], pixels_.Pixel(dirtyX0_, top + row),
                  static_cast<std::size_t>(w) * 4);
    // The band's lowest image row becomes its first GL row: with height 100, image rows 0 to 31 go
    // to y = 100 - 0 - 32 = 68.
    glTexSubImage2D(GL_TEXTURE_2D, 0, dirtyX0_, height_ - top - rows, w, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
  }
  dirtyX0_ = dirtyX1_ = 0;
  // On the first upload appliedMipmaps_ is still false, and Handle() builds the levels instead.
  if (mipmaps && appliedMipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Release() {
  if (handle_ && contextId_ == Window::ContextId()) glDeleteTextures(1, &handle_);
  handle_ = 0;
}

}  // namespace engine
