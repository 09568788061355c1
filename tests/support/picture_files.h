// Pictures for tests of the player's picture folder: a picture whose corners
// tell its orientation, written as PNG or JPEG.
#pragma once

#include <stb_image_write.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/image.h"
#include "engine/platform/picture_reducer.h"
#include "engine/platform/png_file.h"

namespace testing_support {

// Red top left, green top right, blue bottom left, white bottom right, in
// quarters, so a flip or a turn shows even after a reduction or a JPEG.
inline engine::Image Quarters(int width, int height) {
  engine::Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool right = x >= width / 2, bottom = y >= height / 2;
      std::uint8_t* p = image.Pixel(x, y);
      p[0] = (!bottom && !right) || (bottom && right) ? 255 : 0;
      p[1] = (!bottom && right) || (bottom && right) ? 255 : 0;
      p[2] = bottom ? 255 : 0;
      p[3] = 255;
    }
  return image;
}

// The picture reduced as a reader reducing its rows as they come would.
inline engine::Image Reduced(const engine::Image& image, int longSide) {
  engine::PictureReducer reducer(image.width, image.height, longSide);
  for (int y = 0; y < image.height; ++y) reducer.AddRow(image.Pixel(0, y));
  return reducer.Take();
}

inline bool WritePng(const std::filesystem::path& path, const engine::Image& image) {
  return engine::PngFile::Write(path, image);
}

inline bool WriteJpeg(const std::filesystem::path& path, const engine::Image& image) {
  return stbi_write_jpg(path.c_str(), image.width, image.height, 4, image.rgba.data(), 95) != 0;
}

// Whether the picture shows Quarters' four colours in their corners (within
// a JPEG's error).
inline bool IsUprightQuarters(const engine::Image& image) {
  auto near = [&](int x, int y, int r, int g, int b) {
    const std::uint8_t* p = image.Pixel(x, y);
    return std::abs(p[0] - r) < 40 && std::abs(p[1] - g) < 40 && std::abs(p[2] - b) < 40;
  };
  const int w = image.width, h = image.height;
  if (w < 8 || h < 8) return false;
  return near(w / 8, h / 8, 255, 0, 0) && near(w - 1 - w / 8, h / 8, 0, 255, 0) &&
         near(w / 8, h - 1 - h / 8, 0, 0, 255) && near(w - 1 - w / 8, h - 1 - h / 8, 255, 255, 255);
}

}  // namespace testing_support
