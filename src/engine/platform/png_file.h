// PNG pictures in and out: files (written through AppData::WriteFileAtomic)
// and memory. A missing, empty, damaged or non-PNG input is logged and gives
// no picture.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/image.h"

namespace engine {

class PngFile {
 public:
  static std::optional<Image> Read(const std::filesystem::path& path);
  static bool Write(const std::filesystem::path& path, const Image& image);

  static std::optional<Image> Decode(std::span<const std::uint8_t> bytes);
  // Empty, with a log line, when the image is empty or inconsistent.
  static std::vector<std::uint8_t> Encode(const Image& image);
};

}  // namespace engine
