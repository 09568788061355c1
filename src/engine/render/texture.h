// 2D textures. A texture made from pixels keeps them on the CPU side, so code
// can read and write them; changed rows go up to the GPU on the next use. A
// picture that is only drawn may let its CPU pixels go once on the GPU, and
// one that may never show may be painted only when first needed.
// Pixel coordinates are those of engine::Image (row 0 at the top); texture
// coordinate v = 0 is the picture's bottom row.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/image.h"

namespace engine {

enum class TextureWrap { Repeat, Clamp };

class Texture {
 public:
  // `color` textures hold display colours (decoded from sRGB when sampled);
  // data textures (normal maps, masks) are sampled as stored.
  explicit Texture(Image pixels, bool color = true);
  // A texture without CPU pixels whose storage is filled by rendering.
  static std::shared_ptr<Texture> RenderTarget(int width, int height);
  // A colour picture of width x height that `paint` makes the first time it
  // is drawn, read or written.
  static std::shared_ptr<Texture> Painted(int width, int height, std::function<Image()> paint);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  bool color() const { return color_; }

  TextureWrap wrap = TextureWrap::Repeat;
  bool mipmaps = true;
  bool filter = true;  // false: nearest pixel
  // Sharper at grazing angles (ground seen from a standing eye), at a cost
  // that is high on software drivers: 1 (off) to 16.
  float anisotropy = 1;
  // False: the CPU pixels are let go once they are on the GPU. The texture
  // then reads as empty, a write gives it blank pixels again around what is
  // written, and a new GL context gets it blank.
  bool keepPixels = true;

  bool renderTarget() const { return renderTarget_; }
  // CPU pixels (empty for render targets and let-go pixels).
  const Image& pixels() const;
  // Transparent black where there are no CPU pixels.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  // Writes `block` with its top-left corner at (x, y), clipped to the texture.
  void SetPixels(int x, int y, const Image& block);

  // How many times pixels were written.
  std::uint64_t changes() const { return changes_; }

  // GL texture name, uploading what changed. Needs a current context.
  unsigned Handle();
  // Gives the bound texture of `target` (GL_TEXTURE_2D or an array) these
  // sampling fields.
  static void ApplySampling(unsigned target, TextureWrap wrap, bool mipmaps, bool filter, float anisotropy);

 private:
  Texture(int width, int height);
  // Paints a Painted texture's pixels if that is still to do.
  void Paint() const;
  // CPU pixels to write into, blank ones again after a let-go.
  Image& Writable();
  void Touch(int x0, int y0, int x1, int y1);
  void Upload();
  void Release();

  mutable Image pixels_;
  mutable std::function<Image()> paint_;
  int width_ = 0, height_ = 0;
  bool color_ = true;
  bool renderTarget_ = false;
  // Dirty rows and columns [x0, x1) x [y0, y1) in image coordinates; empty when x0 >= x1.
  int dirtyX0_ = 0, dirtyY0_ = 0, dirtyX1_ = 0, dirtyY1_ = 0;
  std::uint64_t changes_ = 0;
  bool allocated_ = false;
  unsigned handle_ = 0;
  unsigned contextId_ = 0;
  // Sampler state last given to GL, so changing a field reaches the GPU.
  TextureWrap appliedWrap_ = TextureWrap::Repeat;
  bool appliedMipmaps_ = false, appliedFilter_ = false;
  float appliedAnisotropy_ = 1;
};

}  // namespace engine
