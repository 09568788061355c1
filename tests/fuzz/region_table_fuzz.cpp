// The room server's region table file.
#include <cstdlib>
#include <string_view>

#include "fuzz/fuzz_seeds.h"
#include "server/region_table.h"

std::vector<FuzzInput> FuzzSeeds() {
  std::vector<FuzzInput> seeds;
  for (std::string_view s : {"eu\n", "# regions\nasia 127.0.0.1:5056\r\n\neu\njp\n", "eu\neu\n", "eu\nasia host:1"})
    seeds.emplace_back(s.begin(), s.end());
  return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  auto table = game::server::RegionTable::Parse({reinterpret_cast<const char*>(data), size}, error);
  if (!table) {
    if (error.empty()) std::abort();
    return 0;
  }
  // The default region is one this server serves itself.
  const auto* home = table->Find(table->defaultCode());
  if (!home || !home->endpoint.empty()) std::abort();
  return 0;
}
