// The player's own pictures (PNG or JPEG) read into memory at most at a
// size. A missing, empty, damaged or oversized file is logged and gives no
// picture.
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
  // The picture itself when its long side is at most longSide; else reduced
  // as PictureReducer does. A PNG is reduced as its rows are decoded, so a
  // large one is never whole in memory.
  static std::optional<Image> Read(const std::filesystem::path& path, int longSide);
};

}  // namespace engine
