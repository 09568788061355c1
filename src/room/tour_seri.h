// Whose turn it is, sent by the master of an online match when the turn changes.
#pragma once

#include <array>
#include <cstdint>

#include "room/codec_seri.h"

namespace game {

struct TourSeri : SeriOps<TourSeri> {
  std::int32_t IndexListe = 0;
  std::int32_t NbBoules = 0;
  std::int32_t IndexBec = 0;
  std::int32_t IndexFirst = 0;
  std::int32_t ScoreMene = 0;

  bool operator==(const TourSeri&) const = default;
  static constexpr auto Entiers() {
    return std::array{&TourSeri::IndexListe, &TourSeri::NbBoules, &TourSeri::IndexBec, &TourSeri::IndexFirst,
                      &TourSeri::ScoreMene};
  }
};

}  // namespace game
