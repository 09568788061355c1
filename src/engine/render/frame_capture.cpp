/*
 * Copies a rectangle of the bound read framebuffer into an image, flipping it because GL returns
 * the bottom row first.
 */
#include "engine/render/frame_capture.h"

#include <epoxy/gl.h>

#include <cstring>
#include <vector>

namespace engine {

Image FrameCapture::Read(int x, int y, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  Image image(width, height);
  std::vector<std::uint8_t> rows(image.rgba.size());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  // With height 3, GL row 0 lands in image row 2 and GL row 2 in image row 0.
  for (int row = 0; row < height; ++row)
    std::memcpy(image.Pixel(0, height - 1 - row), &rows[row * stride], stride);
  return image;
}

}  // namespace engine
