// Commentary lines for the engine's own tests: a few counted words in three
// languages (the game's lines are tested with the game).
#pragma once

#include <algorithm>
#include <span>
#include <string_view>

#include "engine/audio/commentary_lines.h"

namespace audio_test {

inline std::span<const std::string_view> TestLines(std::string_view language, engine::Commentary kind) {
  static constexpr std::string_view fr[] = {"un", "deux", "trois", "quatre", "cinq", "six", "sept"};
  static constexpr std::string_view en[] = {"one", "two", "three", "four", "five", "six", "seven"};
  static constexpr std::string_view es[] = {"uno", "dos", "tres", "cuatro", "cinco", "seis", "siete"};
  std::span<const std::string_view> all = language == "fr"   ? fr
                                          : language == "en" ? en
                                          : language == "es" ? es
                                                             : std::span<const std::string_view>{};
  // Seven good lines, five of each other kind, as the game has.
  return kind == engine::Commentary::Good ? all : all.first(std::min<std::size_t>(all.size(), 5));
}

}  // namespace audio_test
