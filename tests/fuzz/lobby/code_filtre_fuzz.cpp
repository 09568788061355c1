// The stored room filter: whatever is stored, the repaired code reads, a
// field written into it reads back, and a code that reads joins back to the same fields.
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_seeds.h"
#include "lobby/code_filtre.h"
#include "room/codes_sieges.h"

std::vector<FuzzInput> FuzzSeeds() {
  std::vector<FuzzInput> seeds;
  for (std::string_view s : {"-1|-1|1|1|1|1", "5|12|0|1|0|1", "-1|-1|1|1|1", "|||||", "-2147483648|2147483647|0|0|0|0"})
    seeds.emplace_back(s.begin(), s.end());
  return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using game::CodeFiltre;
  const std::string texte(reinterpret_cast<const char*>(data), size);
  const std::string repare = CodeFiltre::Repare(texte);
  if (!CodeFiltre::Lire(repare)) std::abort();
  const auto lu = CodeFiltre::Lire(texte);
  if (lu && CodeFiltre::Lire(game::JoindreCodes(*lu)) != lu) std::abort();
  const int place = size > 0 ? data[0] % 8 - 1 : 0;
  const std::string ecrit = CodeFiltre::AvecChamp(repare, place, static_cast<int>(size) - 3);
  const auto relu = CodeFiltre::Lire(ecrit);
  if (!relu) std::abort();
  if (place >= 0 && place < game::kSiegesMax && (*relu)[static_cast<std::size_t>(place)] != static_cast<int>(size) - 3)
    std::abort();
  return 0;
}
