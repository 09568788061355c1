// The room filter as the profile stores it: six integers joined by "|" (the
// minimum level, the minimum multiplayer points, then one flag per match
// format, 1 shown and 0 hidden).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "room/codes_sieges.h"

namespace game {

class CodeFiltre {
 public:
  CodeFiltre() = delete;

  using Champs = CodesSieges;
  static constexpr const char* kDefaut = "-1|-1|1|1|1|1";
  static constexpr int kNiveau = 0, kPoints = 1, kPremierFormat = 2;

  // Exactly six integers; none for any other text.
  static std::optional<Champs> Lire(std::string_view code);
  // The code itself when it reads, else the default.
  static std::string Repare(std::string_view code);
  // Field `place` replaced by `val`; a code that does not read stays as it is.
  static std::string AvecChamp(std::string_view code, int place, int val);
};

}  // namespace game
