// Seed inputs a fuzz target builds in code, so that binary seeds stay out of
// the tree and golden tables are shared with the tests. Declared weak: a
// target without seeds simply does not define it.
#pragma once

#include <cstdint>
#include <vector>

using FuzzInput = std::vector<std::uint8_t>;

__attribute__((weak)) std::vector<FuzzInput> FuzzSeeds();
