// Under libFuzzer, writes the target's seeds into the corpus folder that
// tools/fuzz.sh names in PETANQUE_FUZZ_SEED_DIR; libFuzzer reads its corpus
// folders after this hook.
#include <cstdlib>
#include <fstream>
#include <string>

#include "fuzz/fuzz_seeds.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* dir = std::getenv("PETANQUE_FUZZ_SEED_DIR");
  if (dir == nullptr || !FuzzSeeds) return 0;
  int n = 0;
  for (const FuzzInput& seed : FuzzSeeds()) {
    std::ofstream out(std::string(dir) + "/seed-" + std::to_string(n++), std::ios::binary);
    out.write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
  }
  return 0;
}
