// What every record decoder must hold for any bytes: it decodes exactly when
// the fixed part is there, encoding gives the fixed part back, and the text
// comes back as ASCII, unchanged when it was ASCII already.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "fuzz/fuzz_seeds.h"
#include "room/codec_seri.h"
#include "room/golden_seri.h"

namespace fuzz {

inline void Require(bool holds) {
  if (!holds) std::abort();
}

template <class R>
int DecodeAndCheck(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const auto record = R::Deserialie(bytes);
  constexpr std::size_t kFixed = 4 * R::Entiers().size();
  Require(record.has_value() == (size >= kFixed));
  if (!record) return 0;
  const game::Octets again = R::Serialize(*record);
  Require(again.size() >= kFixed && std::equal(again.begin(), again.begin() + kFixed, bytes.begin()));
  if constexpr (game::AvecTexte<R>) {
    auto ascii = [](std::uint8_t b) { return b < 0x80; };
    Require(std::all_of(again.begin() + kFixed, again.end(), ascii));
    if (std::all_of(bytes.begin() + kFixed, bytes.end(), ascii))
      Require(std::equal(again.begin(), again.end(), bytes.begin(), bytes.end()));
  } else {
    Require(again.size() == kFixed);
  }
  return 0;
}

}  // namespace fuzz

#define PETANQUE_RECORD_FUZZ_TARGET(R)                                                   \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
    return fuzz::DecodeAndCheck<R>(data, size);                                        \
  }                                                                                    \
  std::vector<FuzzInput> FuzzSeeds() { return game::golden::OctetsDe<R>(); }
