// A client's receive path in a running match: turns, scores, the scoring
// flight, the panel's calls and the poses from the master, and the same
// from anyone else.
#include "fuzz/fuzz_seeds.h"
#include "fuzz/multiplayer/reception_match.h"

std::vector<FuzzInput> FuzzSeeds() { return fuzz_match::Graines(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_match::Banc::De(fuzz_match::Role::Client).Joue(data, size);
  return 0;
}
