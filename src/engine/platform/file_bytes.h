// Whole small files read in one go, safely: never blocking on a pipe, never
// past a size bound.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileBytes {
 public:
  // The bytes of a regular, non-empty file of at most maxBytes; otherwise
  // nothing, with the reason in `problem`.
  static std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& path, std::size_t maxBytes,
                                                       std::string& problem);
};

}  // namespace engine
