// The master's receive path in a running match: throws and spins from the
// devices whose players throw, everything else from anyone.
#include "fuzz/fuzz_seeds.h"
#include "fuzz/multiplayer/reception_match.h"

std::vector<FuzzInput> FuzzSeeds() { return fuzz_match::Graines(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_match::Banc::De(fuzz_match::Role::Maitre).Joue(data, size);
  return 0;
}
