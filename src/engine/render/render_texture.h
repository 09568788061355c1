// An offscreen render target: a colour texture (sampleable, holding display
// colours) and a depth buffer of 24 bits, or 16 when asked.
#pragma once

#include <memory>

#include "engine/core/image.h"
#include "engine/render/texture.h"

namespace engine {

class RenderTexture {
 public:
  RenderTexture(int width, int height, int depthBits = 24);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  int depthBits() const { return depthBits_; }
  // Changes the size; the contents are lost.
  void Resize(int width, int height);
  const std::shared_ptr<Texture>& color() const { return color_; }

  // Makes this the draw target. Needs a current context.
  void Bind();
  // Reads the colour buffer back (row 0 at the top).
  Image ReadPixels();

 private:
  void Release();

  int width_, height_, depthBits_;
  std::shared_ptr<Texture> color_;
  unsigned fbo_ = 0, depth_ = 0;
  unsigned contextId_ = 0;
};

}  // namespace engine
