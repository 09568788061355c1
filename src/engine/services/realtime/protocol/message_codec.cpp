/*
 * Writes a message as one type byte followed by its fields, and reads such a packet back into the
 * variant. Both directions go through the type's own Fields, given a WireWriter or a WireReader,
 * so they share one field order. Reading errors gather in the WireReader and are looked at after
 * all the fields, and a failed Decode hands back a reason without the message.
 */
#include "engine/services/realtime/protocol/message_codec.h"

#include <utility>

#include "engine/services/realtime/protocol/protocol_limits.h"
#include "engine/services/realtime/protocol/wire_reader.h"
#include "engine/services/realtime/protocol/wire_writer.h"

namespace engine::realtime {

namespace {
// The fold over || stops at the first alternative whose kType equals the byte; false means none
// has it, and out is then untouched.
template <std::size_t... I>
bool DecodeAs(std::uint8_t type, WireReader& in, Message& out, std::index_sequence<I...>) {
  auto tryOne = [&]<std::size_t K>(std::integral_constant<std::size_t, K>) {
    using T = std::variant_alternative_t<K, Message>;
    if (type != static_cast<std::uint8_t>(T::kType)) return false;
    // emplace makes T the active alternative before its fields are read, so message.index() names
    // the right type even when reading fails.
    T::Fields(in, out.emplace<K>());
    return true;
  };
  return (tryOne(std::integral_constant<std::size_t, I>{}) || ...);
}

// Indexed by the variant's index, so the order must be that of Message; the assertion below checks
// the count, not the order.
constexpr const char* kNames[] = {
    "hello", "join lobby", "create room", "join room", "rejoin room", "leave room", "set room properties",
    "set player properties", "set room flags", "raise event", "remote call", "close connection",
    "server time request", "friends lookup", "load scene", "observe", "welcome", "region table", "redirect", "disconnect",
    "lobby joined", "room list", "room joined", "operation result", "player entered", "player left",
    "master switched", "room properties changed", "player properties changed", "room flags changed",
    "event received", "remote call received", "left room", "server time", "friends answer", "scene load",
    "observation received"};
static_assert(std::size(kNames) == std::variant_size_v<Message>);
}  // namespace

Bytes MessageCodec::Encode(const Message& message) {
  WireWriter out;
  std::visit(
      [&](const auto& m) {
        using T = std::decay_t<decltype(m)>;
        out.U8(static_cast<std::uint8_t>(T::kType));
        T::Fields(out, m);
      },
      message);
  return out.bytes();
}

Decoded MessageCodec::Decode(std::span<const std::uint8_t> packet) {
  if (packet.empty()) return {std::nullopt, "empty message"};
  if (packet.size() > kMaxMessageBytes)
    return {std::nullopt, "message too long (" + std::to_string(packet.size()) + " bytes)"};
  WireReader in(packet.subspan(1));
  Message message;
  if (!DecodeAs(packet[0], in, message, std::make_index_sequence<std::variant_size_v<Message>>{}))
    return {std::nullopt, "unknown message type " + std::to_string(packet[0])};
  // Looked at only when the fields were read well, so a field's own error is the one reported.
  if (in.ok() && in.remaining() > 0) in.Fail(std::to_string(in.remaining()) + " bytes after the message");
  if (!in.ok()) return {std::nullopt, std::string(kNames[message.index()]) + ": " + in.error()};
  return {std::move(message), {}};
}

const char* MessageCodec::Name(const Message& message) { return kNames[message.index()]; }

bool MessageCodec::FromClient(const Message& message) {
  // Rests on the numbering: Observe, the last client message, is 16 and Welcome is 64.
  return std::visit([](const auto& m) { return std::decay_t<decltype(m)>::kType < MessageType::Welcome; }, message);
}

}  // namespace engine::realtime
