#include "engine/platform/file_bytes.h"

#include "engine/platform/file_reader.h"

namespace engine {

std::optional<std::vector<std::uint8_t>> FileBytes::Read(const std::filesystem::path& path, std::size_t maxBytes,
                                                         std::string& problem) {
  FileReader file(path, maxBytes);
  problem = file.problem();
  if (!file.open()) return std::nullopt;
  std::vector<std::uint8_t> data(file.size());
  data.resize(file.Read(data.data(), data.size()));  // a file that shrank meanwhile is judged by its decoding
  problem = file.problem();
  if (!problem.empty()) return std::nullopt;
  return data;
}

}  // namespace engine
