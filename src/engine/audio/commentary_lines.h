// The commentary the sound bank speaks: after a mène and at the end of a
// match. The lines are the game's; the bank asks for them by language (a
// speech voice name: "fr", "en", "th", "es") and kind.
#pragma once

#include <functional>
#include <span>
#include <string_view>

namespace engine {

enum class Commentary { Good, Bad, Victory, Defeat };

// Empty for a language that has no commentary.
using CommentaryLines = std::function<std::span<const std::string_view>(std::string_view language, Commentary kind)>;

}  // namespace engine
