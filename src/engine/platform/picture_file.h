// The player's own pictures (PNG or JPEG) read into memory, and pictures
// reduced to a size. A missing, empty, damaged or oversized file is logged
// and gives no picture.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/image.h"

namespace engine {

class PictureFile {
 public:
  static constexpr int kMaxSide = 8192;

  // Whether the name ends in .png, .jpg or .jpeg, in any case.
  static bool HasPictureName(const std::filesystem::path& path);
  static std::optional<Image> Read(const std::filesystem::path& path);
  // The picture itself when its long side is at most longSide; else a copy
  // whose long side is longSide, proportions kept, each pixel the average of
  // the ones it covers.
  static Image Reduce(Image image, int longSide);
};

}  // namespace engine
