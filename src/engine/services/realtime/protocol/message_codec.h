// Turns messages into packets and back. A decode gives either the whole
// message or the reason it was refused, never a partial message.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/services/realtime/protocol/messages.h"

namespace engine::realtime {

struct Decoded {
  std::optional<Message> message;
  std::string error;  // set when message is absent
};

class MessageCodec {
 public:
  static Bytes Encode(const Message& message);
  static Decoded Decode(std::span<const std::uint8_t> packet);
  static const char* Name(const Message& message);
  // Whether a client may send this message; the others come from the server.
  static bool FromClient(const Message& message);
};

}  // namespace engine::realtime
