// The seating of a match started directly (scene 7 from the command line):
// owner codes in seat order, filled as the lobby's offline set-up would,
// teams alternating white and black.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class SiegesDirects {
 public:
  SiegesDirects() = delete;

  // "1,-1,-2,-2": 2, 4 or 6 codes, each 1 (this device's owner, once at
  // most), -1 (another person here) or -2 (the computer). None otherwise.
  static std::optional<std::vector<int>> Lit(std::string_view codes);
  // The seating for those codes, offline, from the profile as it is stored.
  static void Remplit(const std::vector<int>& owners);
};

}  // namespace game
