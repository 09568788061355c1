/*
 * Pins the message encoding from both sides: sample messages must survive Encode then Decode, and
 * damaged packets must be refused with an exact error text. A Decoded holds either a message or
 * the cause of the refusal, so the tests look at its message first and print its error when that
 * is absent. The last test covers the server clock, whose 32-bit milliseconds wrap around.
 */
#include "engine/services/realtime/protocol/message_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/realtime/protocol/protocol_limits.h"
#include "engine/services/realtime/protocol/server_time.h"
#include "support/realtime/sample_messages.h"

namespace engine::realtime {
namespace {

using testing_support::EveryMessage;
using testing_support::SomeProperties;

// Equality through the bytes: two messages that encode alike are alike.
TEST(MessageCodec, EveryMessageComesBackWhole) {
  std::vector<Message> all = EveryMessage();
  // Comparing the count with the variant's alternatives makes a type added to Message without a
  // sample fail here instead of going untested.
  ASSERT_EQ(all.size(), std::variant_size_v<Message>);
  for (const Message& m : all) {
    Bytes packet = MessageCodec::Encode(m);
    Decoded back = MessageCodec::Decode(packet);
    ASSERT_TRUE(back.message) << MessageCodec::Name(m) << ": " << back.error;
    // The index is checked first, so that a message decoded as another type is reported as such
    // and not as a difference in bytes.
    EXPECT_EQ(back.message->index(), m.index()) << MessageCodec::Name(m);
    EXPECT_EQ(MessageCodec::Encode(*back.message), packet) << MessageCodec::Name(m);
  }
}

TEST(MessageCodec, ValuesKeepTheirTypes) {
  Decoded back = MessageCodec::Decode(MessageCodec::Encode(SetRoomProperties{.properties = SomeProperties()}));
  ASSERT_TRUE(back.message) << back.error;
  const Properties& p = std::get<SetRoomProperties>(*back.message).properties;
  EXPECT_EQ(p, SomeProperties());
  EXPECT_TRUE(std::holds_alternative<PlayerRef>(p.at("p")));
  EXPECT_TRUE(std::holds_alternative<std::int32_t>(p.at("i")));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(p.at("none")));
}

// The exact bytes of one message pin the wire format: big-endian, length first.
TEST(MessageCodec, WireFormatOfAHello) {
  Bytes packet = MessageCodec::Encode(
      Hello{.protocolVersion = 1, .gameVersion = "v", .nickname = "", .userId = "id", .secret = "s", .fixedRegion = ""});
  // Type 1, version 1 in two bytes, then each text after its two-byte length: "v", the empty
  // nickname, "id", "s" and the empty region. An empty text still takes its two length bytes.
  Bytes expected{1, 0, 1, 0, 1, 'v', 0, 0, 0, 2, 'i', 'd', 0, 1, 's', 0, 0};
  EXPECT_EQ(packet, expected);
}

TEST(MessageCodec, ClientAndServerMessagesAreTold) {
  EXPECT_TRUE(MessageCodec::FromClient(Hello{}));
  EXPECT_TRUE(MessageCodec::FromClient(LoadScene{}));
  EXPECT_FALSE(MessageCodec::FromClient(Welcome{}));
  EXPECT_FALSE(MessageCodec::FromClient(SceneLoad{}));
}

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// One packet to refuse. The error is compared whole, so rewording a message in the decoder or
// renaming a field there means changing its row here.
struct BadCase {
  const char* label;
  Bytes packet;
  const char* error;
};

TEST(MessageCodec, MalformedMessagesAreRefusedWithTheirCause) {
  Bytes hello = MessageCodec::Encode(
      Hello{.protocolVersion = 1, .gameVersion = "v", .nickname = "", .userId = "id", .secret = "s", .fixedRegion = ""});
  Bytes tooLongText{0x10, 0x01};  // 4097 bytes announced
  Bytes manyEntries{0x04, 0x01};  // 1025 entries
  // Several rows announce a size without supplying the data, which shows that limits are checked
  // before the bytes are looked for: {4, 0x10, 0x01} is "too long (4097 bytes)", not "truncated".
  // In the same way 0, 0, 0x80, 1 is a four-byte length of 32769, and 0x7FC00000 is a NaN.
  std::vector<BadCase> cases = {
      {"empty", {}, "empty message"},
      {"unknown type", {200}, "unknown message type 200"},
      {"truncated hello", Bytes(hello.begin(), hello.end() - 1), "hello: truncated fixed region"},
      {"trailing bytes", Cat({hello, {0}}), "hello: 1 bytes after the message"},
      {"oversized", Bytes(kMaxMessageBytes + 1, 2), "message too long (65537 bytes)"},
      {"text too long", Cat({{4}, tooLongText}), "join room: room name too long (4097 bytes)"},
      {"text past the end", {4, 0, 3, 'a', 'b'}, "join room: truncated room name"},
      {"bad UTF-8", {4, 0, 2, 0xC3, 0x28}, "join room: room name is not valid UTF-8"},
      {"overlong UTF-8", {4, 0, 2, 0xC0, 0xAF}, "join room: room name is not valid UTF-8"},
      {"bool out of range", {6, 2}, "leave room: as inactive out of range (2)"},
      {"enum out of range", {10, 1, 3, 0, 0}, "raise event: receivers out of range (3)"},
      {"too many entries", Cat({{14}, manyEntries}), "friends lookup: user ids: too many entries (1025)"},
      {"count past the end", {14, 0, 2, 0, 1, 'a'}, "friends lookup: truncated user ids"},
      {"bytes too long", {10, 1, 0, 0, 1, 0, 0, 0x80, 1}, "raise event: event data too long (32769 bytes)"},
      {"unknown value type", {7, 0, 1, 0, 1, 'k', 9}, "set room properties: room properties: unknown value type 9"},
      {"duplicate key", {7, 0, 2, 0, 1, 'k', 0, 0, 1, 'k', 0}, "set room properties: room properties: duplicate key"},
      {"float not finite", {7, 0, 1, 0, 1, 'k', 3, 0x7F, 0xC0, 0, 0}, "set room properties: room properties: float is not finite"},
      {"actor zero", {12, 0, 0, 0, 0}, "close connection: actor out of range (0)"},
      {"player value zero", {7, 0, 1, 0, 1, 'k', 6, 0, 0, 0, 0}, "set room properties: room properties out of range (0)"},
      {"negative time-to-live", Cat({{3, 0, 1, 'r', 2}, {0xFF, 0xFF, 0xFF, 0xFF}}), "create room: player time-to-live out of range (-1)"},
      {"optional flag out of range", {9, 3, 0}, "set room flags: open out of range (3)"},
  };
  for (const BadCase& c : cases) {
    Decoded d = MessageCodec::Decode(c.packet);
    EXPECT_FALSE(d.message) << c.label;
    EXPECT_EQ(d.error, c.error) << c.label;
  }
}

// Every prefix of every message is refused cleanly: nothing reads past the end.
TEST(MessageCodec, EveryTruncationIsRefused) {
  for (const Message& m : EveryMessage()) {
    Bytes packet = MessageCodec::Encode(m);
    // The loop starts at the empty packet and stops one byte short of the whole one, which is
    // valid.
    for (std::size_t n = 0; n < packet.size(); ++n) {
      Decoded d = MessageCodec::Decode(std::span(packet.data(), n));
      EXPECT_FALSE(d.message) << MessageCodec::Name(m) << " cut at " << n;
      EXPECT_FALSE(d.error.empty());
    }
  }
}

TEST(ServerTime, WrappingDifferenceHoldsAcrossTheWrap) {
  struct Case {
    std::int32_t a, b, diff;
  };
  // INT32_MIN directly follows INT32_MAX on this clock, so from INT32_MAX - 4 to INT32_MIN + 5 is
  // 5 steps up to the wrap and 5 after it: 10, where a plain subtraction would overflow.
  for (Case c : {Case{100, 40, 60}, Case{40, 100, -60}, Case{INT32_MIN + 5, INT32_MAX - 4, 10},
                 Case{INT32_MAX - 4, INT32_MIN + 5, -10}, Case{0, -1, 1}}) {
    EXPECT_EQ(WrappingDiff(c.a, c.b), c.diff) << c.a << " - " << c.b;
  }
  // The low 32 bits are kept and read as signed: 0x80000000 becomes INT32_MIN, and one millisecond
  // earlier 0x7FFFFFFF is INT32_MAX.
  EXPECT_EQ(ClockFromMs(0x1'8000'0000LL), INT32_MIN);
  EXPECT_EQ(ClockFromMs(0x1'7FFF'FFFFLL), INT32_MAX);
}

}  // namespace
}  // namespace engine::realtime
