// The end-of-mène animation order. `typeMonte` 0: the mène is replayed
// ("0"); 1: scoring balls' pool indices, closest first, one blank apart;
// 2: the scoring side ("0" white, "1" black) and its ball count as one digit.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "room/codec_seri.h"

namespace game {

struct MonteeSeri : SeriOps<MonteeSeri> {
  std::string CodeMonte;
  std::int32_t typeMonte = 0;

  bool operator==(const MonteeSeri&) const = default;
  static constexpr auto Entiers() { return std::array{&MonteeSeri::typeMonte}; }
  static constexpr auto Texte() { return &MonteeSeri::CodeMonte; }
};

}  // namespace game
