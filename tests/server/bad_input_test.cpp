/*
 * Sends hand-made packets from raw clients to a running server, then checks the answer to the
 * sender, the logged cause and what the rest of the room sees. Malformed input, a missing hello
 * and a flood each end the sender's connection with a Disconnect message. A message on the wrong
 * channel is only dropped, and its sender stays connected. In the rooms made by Members, the first
 * client is the master.
 */
#include <gtest/gtest.h>

#include "server_fixture.h"

namespace game::server {
namespace {

using BadInputTest = ServerFixture;

// Gives the bytes of a well-formed message, which the cases then cut, extend or send at the wrong
// moment.
rt::Bytes Encoded(const rt::Message& m) { return rt::MessageCodec::Encode(m); }

rt::Bytes Cat(std::initializer_list<rt::Bytes> parts) {
  rt::Bytes out;
  for (const rt::Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Each malformed message disconnects its sender with the logged cause, while
// the members of a room go on.
TEST_F(BadInputTest, MalformedMessagesDisconnectTheirSenderOnly) {
  auto room = Members(2);
  rt::Bytes hello = Encoded(MakeHello("again"));
  rt::Bytes create = Encoded(rt::CreateRoom{.name = "x", .options = Options()});
  struct Case {
    const char* label;
    rt::Bytes packet;
    const char* cause;
  };
  // Each cause is compared in full, so the wording is part of the contract. The truncated packet
  // loses the last 3 bytes of a valid message, and the oversized one counts 3 + 70000 = 70003
  // bytes.
  std::vector<Case> cases = {
      {"truncated", rt::Bytes(create.begin(), create.end() - 3),
       "malformed message: create room: truncated initial properties"},
      {"oversized", Cat({{4, 0xFF, 0xFF}, rt::Bytes(70000, 'a')}), "malformed message: message too long (70003 bytes)"},
      {"wrong count", {14, 0, 3, 0, 1, 'a'}, "malformed message: friends lookup: truncated user ids"},
      {"too many entries", {14, 0x27, 0x10}, "malformed message: friends lookup: user ids: too many entries (10000)"},
      {"bad UTF-8", {4, 0, 3, 'a', 0xFF, 'b'}, "malformed message: join room: room name is not valid UTF-8"},
      {"unknown type", {99, 1, 2}, "malformed message: unknown message type 99"},
      {"unknown value type", {7, 0, 1, 0, 1, 'k', 42}, "malformed message: set room properties: room properties: unknown value type 42"},
      {"enum out of range", {11, 0, 0, 0, 1, 0, 1, 'm', 9, 0, 0}, "malformed message: remote call: call target out of range (9)"},
      {"trailing bytes", Cat({Encoded(rt::JoinLobby{}), {0}}), "malformed message: join lobby: 1 bytes after the message"},
      {"empty", {}, "malformed message: empty message"},
      {"second hello", hello, "a second hello"},
      {"server's message", Encoded(rt::Welcome{.userId = "u", .region = "eu"}), "not a client message: welcome"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Every case ends its connection, so each one logs in a new client under a new id: bad0, bad1
    // and so on.
    RawClient& bad = LoggedIn("bad" + std::to_string(n++));
    bad.SendBytes(c.packet);
    auto bye = bad.Wait<rt::Disconnect>();
    ASSERT_TRUE(bye) << c.label;
    EXPECT_EQ(bye->cause, rt::DisconnectCause::MalformedMessage) << c.label;
    EXPECT_EQ(bye->message, c.cause) << c.label;
    EXPECT_TRUE(bad.WaitClosed()) << c.label;
    EXPECT_TRUE(log.Contains(std::string(c.cause) + ": disconnected")) << c.label;
    // The room goes on.
    room[0]->Send(rt::SetRoomProperties{.properties = {{"n", std::int32_t{n}}}});
    // n has already been incremented, so the first case writes 1, the next 2. An echo left from an
    // earlier case could not pass for this one.
    auto echo = room[1]->Wait<rt::RoomPropertiesChanged>();
    ASSERT_TRUE(echo) << c.label;
    EXPECT_EQ(echo->properties.at("n"), rt::Value(std::int32_t{n}));
  }
  for (RawClient* member : room) EXPECT_TRUE(member->decodeErrors().empty());
}

TEST_F(BadInputTest, TheFirstMessageMustBeAHello) {
  // Connected but not logged in, unlike the clients from LoggedIn, so the lobby request is the
  // first message the server gets.
  RawClient& c = NewClient();
  ASSERT_TRUE(c.Connect(Here()));
  c.Send(rt::JoinLobby{});
  auto bye = c.Wait<rt::Disconnect>();
  ASSERT_TRUE(bye);
  EXPECT_EQ(bye->message, "the first message is not a hello");
  EXPECT_TRUE(c.WaitClosed());
}

TEST_F(BadInputTest, AFloodOfMessagesDisconnectsItsSender) {
  auto room = Members(2);
  // 250 is past the limit of 200 in a second, as long as the loop itself takes less than a second.
  for (int i = 0; i < 250; ++i) room[1]->Send(rt::ServerTimeRequest{});
  auto bye = room[1]->Wait<rt::Disconnect>();
  ASSERT_TRUE(bye);
  EXPECT_EQ(bye->cause, rt::DisconnectCause::TooManyMessages);
  EXPECT_TRUE(log.Contains("more than 200 messages in a second: disconnected"));
  auto left = room[0]->Wait<rt::PlayerLeft>();
  ASSERT_TRUE(left);
  // The flooding member is reported as inactive, and not as gone for good.
  EXPECT_TRUE(left->inactive);
}

// The sequenced channel carries the master's observations and nothing else;
// they travel there only, and only the master's are passed on.
TEST_F(BadInputTest, TheSequencedChannelCarriesOnlyTheMastersObservations) {
  auto room = Members(3);
  const rt::Observe sample{.samples = {{0, 0, 0, 100, 1, 2, 3, 4}}};
  // Three messages that must go nowhere: a leave on the observation channel, an observation from a
  // member who is not the master, and the master's own observation on the reliable channel.
  room[1]->SendBytes(Encoded(rt::LeaveRoom{.asInactive = false}), rt::kSequencedChannel);
  room[1]->SendBytes(Encoded(sample), rt::kSequencedChannel);
  room[0]->SendBytes(Encoded(sample), rt::kReliableChannel);
  // Silence at the third member covers all three: no observation arrived, and the leave was not
  // carried out either, or a PlayerLeft would have come.
  EXPECT_TRUE(room[2]->Collect(200).empty());
  EXPECT_TRUE(log.Contains("leave room on channel 1 dropped (observations only, and only on channel 1)"));
  EXPECT_TRUE(log.Contains("observe on channel 0 dropped"));
  EXPECT_TRUE(room[1]->connected());

  // The same sample on the right channel from the master gets through, so the silence above was
  // not due to its content.
  room[0]->SendBytes(Encoded(sample), rt::kSequencedChannel);
  auto got = room[2]->Wait<rt::ObservationReceived>();
  ASSERT_TRUE(got);
  EXPECT_EQ(got->sender, 1);
  EXPECT_EQ(got->samples, sample.samples);
  EXPECT_TRUE(room[1]->Wait<rt::ObservationReceived>());
  // The master does not get its own observation back.
  EXPECT_TRUE(room[0]->Collect(200).empty());
}

}  // namespace
}  // namespace game::server
