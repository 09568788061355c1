// What the commentator says after a mène and at the end of a match, in each
// of the game's languages (named as the speech voices are: "fr", "en",
// "th", "es"). Short exclamations, as heard at a match.
#pragma once

#include <span>
#include <string_view>

#include "engine/audio/commentary_lines.h"

namespace game {

class Commentaires {
 public:
  Commentaires() = delete;

  // Empty for a language the game does not speak.
  static std::span<const std::string_view> Lignes(std::string_view langue, engine::Commentary kind);
};

}  // namespace game
