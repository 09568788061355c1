// The realtime protocol's message decoder: any bytes give a whole message or an
// error, and a decoded message survives its own encoding.
#include <cstdlib>

#include "engine/services/realtime/protocol/message_codec.h"
#include "fuzz/fuzz_seeds.h"
#include "support/realtime/sample_messages.h"

using engine::realtime::MessageCodec;

std::vector<FuzzInput> FuzzSeeds() {
  std::vector<FuzzInput> seeds;
  for (const auto& m : testing_support::EveryMessage()) seeds.push_back(MessageCodec::Encode(m));
  return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::realtime::Decoded decoded = MessageCodec::Decode({data, size});
  if (!decoded.message) {
    if (decoded.error.empty()) std::abort();
    return 0;
  }
  FuzzInput encoded = MessageCodec::Encode(*decoded.message);
  engine::realtime::Decoded again = MessageCodec::Decode(encoded);
  if (!again.message || MessageCodec::Encode(*again.message) != encoded) std::abort();
  return 0;
}
