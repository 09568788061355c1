// Owner and team codes from the room's "own" and "eq": whatever reads joins
// back to text that reads the same, and adoption never takes a code outside
// its set.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "fuzz/fuzz_seeds.h"
#include "lobby/codes_salle.h"

std::vector<FuzzInput> FuzzSeeds() {
  std::vector<FuzzInput> seeds;
  for (std::string_view s : {"0|0|0|0|0|0", "1|-1|-2|-5|0|3", "0|1|2|2|1|0", "1|0|0|0|0", "-2147483648|0|0|0|0|9"})
    seeds.emplace_back(s.begin(), s.end());
  return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool kSilencieux = [] {  // every refusal is logged
    engine::Log::SetStderr(false);
    return true;
  }();
  (void)kSilencieux;
  const std::string texte(reinterpret_cast<const char*>(data), size);
  const auto codes = game::LireCodes(texte);
  if (codes && game::LireCodes(game::JoindreCodes(*codes)) != codes) std::abort();
  const auto owners = game::OwnersAdoptables(texte, {1, 2, 3});
  if (owners && std::any_of(owners->begin(), owners->end(), [](std::int32_t c) { return c < -5 || c > 3 || c == -3 || c == -4; }))
    std::abort();
  const auto equipes = game::EquipesAdoptables(texte);
  if (equipes && std::any_of(equipes->begin(), equipes->end(), [](std::int32_t c) { return c < 0 || c > 2; }))
    std::abort();
  if ((owners || equipes) && !codes) std::abort();
  return 0;
}
