// The match score of both sides.
#pragma once

#include <array>
#include <cstdint>

#include "room/codec_seri.h"

namespace game {

struct ScoreSeri : SeriOps<ScoreSeri> {
  std::int32_t ScoreBlanc = 0;
  std::int32_t ScoreNoir = 0;

  bool operator==(const ScoreSeri&) const = default;
  static constexpr auto Entiers() { return std::array{&ScoreSeri::ScoreBlanc, &ScoreSeri::ScoreNoir}; }
};

}  // namespace game
