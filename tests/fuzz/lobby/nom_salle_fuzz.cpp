// Room names from the room list: any text either reads as five fields or
// not at all, and what reads writes back to a name that reads the same.
#include <cstdlib>
#include <string_view>

#include "fuzz/fuzz_seeds.h"
#include "lobby/nom_salle.h"

std::vector<FuzzInput> FuzzSeeds() {
  std::vector<FuzzInput> seeds;
  for (std::string_view s : {"Partie 1000|2|3|7|120", "|0|0|0|0", "a|1|2|3|4|5", "Léa|0|-1|2147483647|-2147483648"})
    seeds.emplace_back(s.begin(), s.end());
  return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto nom = game::LireNomSalle({reinterpret_cast<const char*>(data), size});
  if (nom && game::LireNomSalle(game::TexteNomSalle(*nom)) != nom) std::abort();
  return 0;
}
