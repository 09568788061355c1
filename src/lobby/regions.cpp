/*
 * Converts between region indexes and codes through one table whose order defines the index, so
 * moving an entry changes what existing indexes mean.
 */
#include "lobby/regions.h"

#include <array>

#include "lobby/can_region.h"

namespace game {

namespace {

constexpr std::array<std::string_view, CanRegion::kRegions> kCodes = {
    "eu", "asia", "us", "usw", "ru", "rue", "jp", "tr", "za", "cae", "kr", "sa", "in", "au"};

}  // namespace

std::string Regions::Code(int index) {
  if (index < 0 || index >= CanRegion::kRegions) return {};
  return std::string(kCodes[static_cast<std::size_t>(index)]);
}

std::optional<int> Regions::DuCode(std::string_view code) {
  if (code.ends_with("/*")) code.remove_suffix(2);
  for (std::size_t i = 0; i < kCodes.size(); ++i)
    if (kCodes[i] == code) return static_cast<int>(i);
  return std::nullopt;
}

}  // namespace game
