// Any bytes, read as each record: a decoded record encodes to bytes that
// decode to the same record and encode to the same bytes again. The first
// four bytes, read as a float, go through every scaling without undefined
// conversions, and a moderate integer comes back from the receiver's value.
#include <cmath>
#include <cstring>

#include "fuzz/room/decode_target.h"
#include "room/echelle_seri.h"

namespace {

template <class R>
void RoundTrip(std::span<const std::uint8_t> bytes) {
  const auto record = R::Deserialie(bytes);
  if (!record) return;
  const game::Octets once = R::Serialize(*record);
  const auto again = R::Deserialie(once);
  fuzz::Require(again.has_value() && R::Serialize(*again) == once);
  if constexpr (!game::AvecTexte<R>) fuzz::Require(*again == *record);
}

void Scales(float value) {
  for (game::EchelleSeri e : {game::kEchelleImpulsion, game::kEchelleAngle, game::kEchelleEffet, game::kEchelleJauge}) {
    const std::int32_t sent = game::VersEntier(value, e);
    if (std::isnan(value)) fuzz::Require(sent == 0);
    if (sent > -(1 << 20) && sent < (1 << 20))
      fuzz::Require(game::VersEntier(game::DepuisEntier(sent, e), e) == sent);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  RoundTrip<game::EquipeSeri>(bytes);
  RoundTrip<game::TourSeri>(bytes);
  RoundTrip<game::ScoreSeri>(bytes);
  RoundTrip<game::ShootSeri>(bytes);
  RoundTrip<game::SwooshSeri>(bytes);
  RoundTrip<game::MonteeSeri>(bytes);
  if (size >= sizeof(float)) {
    float value;
    std::memcpy(&value, data, sizeof value);
    Scales(value);
  }
  return 0;
}

std::vector<FuzzInput> FuzzSeeds() {
  std::vector<FuzzInput> seeds;
  for (const game::golden::Cas& c : game::golden::Table()) seeds.push_back(c.octets);
  return seeds;
}
