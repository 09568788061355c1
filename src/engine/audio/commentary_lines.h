// What the commentator says after a mène and at the end of a match, in each
// of the game's languages (named as the speech voices are: "fr", "en",
// "th", "es"). Short exclamations, as heard at a match.
#pragma once

#include <span>
#include <string_view>

namespace engine {

enum class Commentary { Good, Bad, Victory, Defeat };

class CommentaryLines {
 public:
  // Empty for a language the game does not speak.
  static std::span<const std::string_view> Lines(std::string_view language, Commentary kind);
};

}  // namespace engine
