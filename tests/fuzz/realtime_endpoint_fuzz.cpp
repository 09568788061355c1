// Server addresses from command lines, region tables and redirects.
#include <cstdlib>
#include <string_view>

#include "engine/services/realtime/protocol/endpoint.h"
#include "fuzz/fuzz_seeds.h"

// The ports 0 and 65535 are the ends of the 16-bit range, and the last seed has nothing after its
// colon.
std::vector<FuzzInput> FuzzSeeds() {
  std::vector<FuzzInput> seeds;
  for (std::string_view s : {"127.0.0.1:0", "localhost:5055", "play.example.org:65535", "host:"})
    seeds.emplace_back(s.begin(), s.end());
  return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using engine::realtime::Endpoint;
  // The view need not end in a zero byte, so size alone bounds the read.
  auto endpoint = Endpoint::Parse({reinterpret_cast<const char*>(data), size});
  if (!endpoint) return 0;
  auto again = Endpoint::Parse(endpoint->ToString());
  // The test on again comes first, so a failed second parse aborts before its host is read.
  if (!again || again->host != endpoint->host || again->port != endpoint->port) std::abort();
  return 0;
}
