/*
 * Starts a RoomServer inside the test process and talks to it through raw protocol clients,
 * checking both the messages that come back and the lines that get logged. Each test asks the
 * fixture for logged-in clients or a filled room "r", sends requests, then waits; the waiting
 * itself drives the server and the clients, so nothing moves between two waits. Wait takes the
 * next message of one type and leaves the others in the inbox, where a later Collect finds them.
 * Tests that need another configuration change config and call StartServer again before they make
 * clients.
 */
#include "server/room_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "engine/services/realtime/protocol/server_time.h"
#include "server_fixture.h"

namespace game::server {
namespace {

using Clock = std::chrono::steady_clock;

// Keeps the messages of type T in the order they arrived and drops the rest. get_if gives null for
// another alternative, so a mixed inbox does not throw.
template <typename T> std::vector<T> Only(const std::vector<rt::Message>& messages) {
  std::vector<T> out;
  for (const rt::Message& m : messages)
    if (auto* t = std::get_if<T>(&m)) out.push_back(*t);
  return out;
}

using RoomServerTest = ServerFixture;

// The numbers follow the joins: a gets 1, b gets 2, b leaves for good, and c gets 3 although 2 is
// no longer in use.
TEST_F(RoomServerTest, ActorNumbersGrowAndAreNeverGivenTwice) {
  RawClient& a = LoggedIn("a");
  auto created = Create(a, "r");
  ASSERT_TRUE(created);
  EXPECT_EQ(created->ownActor, 1);
  EXPECT_EQ(created->masterActor, 1);
  RawClient& b = LoggedIn("b");
  auto joined = Join(b, "r");
  ASSERT_TRUE(joined);
  EXPECT_EQ(joined->ownActor, 2);
  ASSERT_EQ(joined->players.size(), 2u);
  // The joiner is told the room's properties inside options; f0 = 1 comes from the fixture's
  // default Options.
  EXPECT_EQ(joined->options.initialProperties.at("f0"), rt::Value(std::int32_t{1}));
  auto entered = a.Wait<rt::PlayerEntered>();
  ASSERT_TRUE(entered);
  EXPECT_EQ(entered->player.actor, 2);
  EXPECT_EQ(entered->player.userId, "b");  // the room publishes user ids
  EXPECT_EQ(entered->player.nickname, "nick-b");

  // With asInactive false no place is kept, so the master's notice must say inactive = false.
  b.Send(rt::LeaveRoom{.asInactive = false});
  EXPECT_TRUE(b.Wait<rt::LeftRoom>());
  auto left = a.Wait<rt::PlayerLeft>();
  ASSERT_TRUE(left);
  EXPECT_EQ(left->actor, 2);
  EXPECT_FALSE(left->inactive);

  RawClient& c = LoggedIn("c");
  auto third = Join(c, "r");
  ASSERT_TRUE(third);
  EXPECT_EQ(third->ownActor, 3);
}

// The newcomer's player list includes itself, so the loop also checks that its own id comes back
// empty.
TEST_F(RoomServerTest, UserIdsStayHiddenUnlessPublished) {
  rt::RoomOptions options = Options();
  options.publishUserId = false;
  auto members = Members(2, options);
  RawClient& c = LoggedIn("c");
  auto joined = Join(c, "r");
  ASSERT_TRUE(joined);
  for (const rt::PlayerInfo& p : joined->players) EXPECT_EQ(p.userId, "") << p.actor;
}

// The first list is whole; later ones carry only changed rooms, at most one a
// second, with the lobby-listed properties, and a room that goes is sent once
// as removed. Room members get no list.
TEST_F(RoomServerTest, RoomListIsFullFirstThenDeltasAtMostOneASecond) {
  RawClient& a = LoggedIn("a");
  // Both rooms exist before the lobby client joins, so the first list has to name "shown" and
  // leave out "hidden".
  ASSERT_TRUE(Create(a, "shown"));
  rt::RoomOptions hidden = Options();
  hidden.isVisible = false;
  RawClient& h = LoggedIn("h");
  ASSERT_TRUE(Create(h, "hidden", hidden));

  RawClient& lobby = LoggedIn("l");
  lobby.Send(rt::JoinLobby{});
  ASSERT_TRUE(lobby.Wait<rt::LobbyJoined>());
  auto full = lobby.Wait<rt::RoomList>();
  // Taken when the list arrives, not when it was sent. The checks below therefore ask for 950 ms
  // rather than a full second, leaving 50 ms for uneven delivery.
  auto fullAt = Clock::now();
  ASSERT_TRUE(full);
  EXPECT_TRUE(full->full);
  ASSERT_EQ(full->rooms.size(), 1u);
  EXPECT_EQ(full->rooms[0].name, "shown");
  EXPECT_EQ(full->rooms[0].playerCount, 1);
  EXPECT_EQ(full->rooms[0].maxPlayers, 4);

  RawClient& n = LoggedIn("n");
  ASSERT_TRUE(Create(n, "new"));
  // Only f0 is among the room's lobbyKeys, so the entry must show f0 = 7 without "secret-key". The
  // creation and this write fall into the same second and are expected as one entry with the
  // latest value.
  n.Send(rt::SetRoomProperties{.properties = {{"f0", std::int32_t{7}}, {"secret-key", std::int32_t{1}}}});
  ASSERT_TRUE(n.Wait<rt::RoomPropertiesChanged>());
  auto delta = lobby.Wait<rt::RoomList>();
  auto deltaAt = Clock::now();
  ASSERT_TRUE(delta);
  EXPECT_FALSE(delta->full);
  ASSERT_EQ(delta->rooms.size(), 1u);
  EXPECT_EQ(delta->rooms[0].name, "new");
  EXPECT_FALSE(delta->rooms[0].removed);
  EXPECT_EQ(delta->rooms[0].properties, (rt::Properties{{"f0", std::int32_t{7}}}));
  EXPECT_GE(deltaAt - fullAt, std::chrono::milliseconds(950));

  // Two ways for a room to go: "new" is hidden while its member stays, and "shown" loses its only
  // member. Both are expected in one list, marked removed.
  n.Send(rt::SetRoomFlags{.isOpen = std::nullopt, .isVisible = false});
  a.Send(rt::LeaveRoom{.asInactive = false});
  auto removed = lobby.Wait<rt::RoomList>();
  auto removedAt = Clock::now();
  ASSERT_TRUE(removed);
  ASSERT_EQ(removed->rooms.size(), 2u);
  for (const rt::RoomListEntry& e : removed->rooms) EXPECT_TRUE(e.removed) << e.name;
  EXPECT_GE(removedAt - deltaAt, std::chrono::milliseconds(950));
  // A room already sent as removed is not sent again.
  n.Send(rt::SetRoomProperties{.properties = {{"f0", std::int32_t{8}}}});
  // 1300 ms is longer than the one-second spacing, so a list caused by the last write would have
  // arrived by now.
  EXPECT_TRUE(Only<rt::RoomList>(lobby.Collect(1300)).empty());
  // h and n are still in their rooms; a is not checked because it has left its own.
  for (RawClient* member : {&h, &n}) EXPECT_TRUE(Only<rt::RoomList>(member->Collect(0)).empty());
}

// Every member, the writer too, sees the changes in the one order the server applied them.
TEST_F(RoomServerTest, PropertyChangesAreEchoedInServerOrder) {
  auto m = Members(3);
  m[0]->Send(rt::SetRoomProperties{.properties = {{"k", std::int32_t{1}}}});
  m[1]->Send(rt::SetPlayerProperties{.actor = 2, .properties = {{"name", std::string("B")}}});
  // A monostate value deletes its key: the late joiner below finds k = 2 and no f0.
  m[0]->Send(rt::SetRoomProperties{.properties = {{"k", std::int32_t{2}}, {"f0", std::monostate{}}}});
  m[2]->Send(rt::SetPlayerProperties{.actor = 3, .properties = {{"name", std::string("C")}}});
  std::vector<std::vector<rt::Message>> seen;
  for (RawClient* c : m) {
    std::vector<rt::Message> got;
    // Stops as soon as four messages are there, or after three seconds. Collect(0) then empties
    // the inbox without waiting for more.
    c->RunUntil(3000, [&] { return c->inbox().size() >= 4; });
    for (auto& msg : c->Collect(0)) got.push_back(msg);
    seen.push_back(got);
  }
  for (std::size_t i = 0; i < m.size(); ++i) {
    ASSERT_EQ(seen[i].size(), 4u) << "member " << i;
    // Compares the encoded bytes with those of member 0, so a difference in any encoded field
    // shows, not only in the type or the order.
    for (std::size_t k = 0; k < 4; ++k)
      EXPECT_EQ(rt::MessageCodec::Encode(seen[i][k]), rt::MessageCodec::Encode(seen[0][k])) << i << " " << k;
  }
  // Room writes reach the members in the order the master sent them.
  auto roomChanges = Only<rt::RoomPropertiesChanged>(seen[1]);
  // Writes from different connections may reach the server in any order, so only the two from the
  // master have a known one: k = 1, then k = 2.
  ASSERT_EQ(roomChanges.size(), 2u);
  EXPECT_EQ(roomChanges[0].properties.at("k"), rt::Value(std::int32_t{1}));
  EXPECT_EQ(roomChanges[1].properties.at("k"), rt::Value(std::int32_t{2}));
  EXPECT_EQ(roomChanges[1].sender, 1);
  // A newcomer gets the outcome of the changes, not their history. players[1] is actor 2, who
  // wrote "B".
  RawClient& late = LoggedIn("late");
  auto joined = Join(late, "r");
  ASSERT_TRUE(joined);
  EXPECT_EQ(joined->options.initialProperties, (rt::Properties{{"k", std::int32_t{2}}}));
  EXPECT_EQ(joined->players[1].properties.at("name"), rt::Value(std::string("B")));
}

TEST_F(RoomServerTest, WritesOutsideTheirRightsAreRefusedAndLogged) {
  auto m = Members(2);
  // b is actor 2 and not the master. It may write its own properties, but each request below needs
  // the master's rights or touches player 1.
  RawClient& b = *m[1];
  struct Case {
    rt::Message message;
    rt::Operation operation;
    const char* logged;
  };
  std::vector<Case> cases = {
      {rt::SetRoomProperties{.properties = {{"k", true}}}, rt::Operation::SetRoomProperties,
       "set room properties refused: only the master may write room properties"},
      {rt::SetRoomFlags{.isOpen = false, .isVisible = std::nullopt}, rt::Operation::SetRoomFlags,
       "set room flags refused: only the master may change the open and visible flags"},
      {rt::CloseConnection{.actor = 1}, rt::Operation::CloseConnection,
       "close connection refused: only the master may close a connection"},
      {rt::SetPlayerProperties{.actor = 1, .properties = {{"name", std::string("x")}}},
       rt::Operation::SetPlayerProperties,
       "set player properties refused: player 2 may not write the properties of player 1"},
      {rt::LoadScene{.scene = 7}, rt::Operation::LoadScene, "load scene refused: only the master may load a scene"},
  };
  // Waiting for each answer before the next send ties every refusal to its own case.
  for (const Case& c : cases) {
    b.Send(c.message);
    auto answer = b.Wait<rt::OperationResult>();
    ASSERT_TRUE(answer) << c.logged;
    EXPECT_EQ(answer->operation, c.operation);
    EXPECT_EQ(answer->code, rt::result::kNotAllowed);
    EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
  }
  // Nothing reached the master, and b is still in the room.
  auto toMaster = m[0]->Collect(200);
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(toMaster.empty()) << rt::MessageCodec::Name(toMaster.front());
  // The same kind of request is accepted once it names b's own actor, which shows that the
  // refusals did not cost b its place.
  b.Send(rt::SetPlayerProperties{.actor = 2, .properties = {{"ok", true}}});
  EXPECT_TRUE(m[0]->Wait<rt::PlayerPropertiesChanged>());
}

TEST_F(RoomServerTest, MasterSwitchedComesBeforeTheOldMastersLeave) {
  auto m = Members(3);
  // Leaving as inactive keeps the place but still gives up the master role, which goes to actor 2.
  m[0]->Send(rt::LeaveRoom{.asInactive = true});
  for (RawClient* c : {m[1], m[2]}) {
    // Both messages must be in the inbox before it is read, since the order between them is what
    // is tested.
    c->RunUntil(3000, [&] { return c->inbox().size() >= 2; });
    auto got = c->Collect(0);
    ASSERT_EQ(got.size(), 2u);
    auto* switched = std::get_if<rt::MasterSwitched>(&got[0]);
    auto* left = std::get_if<rt::PlayerLeft>(&got[1]);
    // get_if gives null for the wrong type, so swapped messages fail here instead of being
    // dereferenced below.
    ASSERT_TRUE(switched && left);
    EXPECT_EQ(switched->masterActor, 2);
    EXPECT_EQ(left->actor, 1);
    EXPECT_TRUE(left->inactive);
  }
  // The new master writes.
  m[1]->Send(rt::SetRoomProperties{.properties = {{"k", true}}});
  EXPECT_TRUE(m[2]->Wait<rt::RoomPropertiesChanged>());
}

TEST_F(RoomServerTest, ADroppedMemberTurnsInactiveAtOnceAndKeepsItsActorOnARejoin) {
  // Four places and a time-to-live of 1500 ms: long enough to rejoin in the first half, short
  // enough to wait out in the second.
  auto m = Members(2, Options(4, 1500));
  m[1]->DropNow();
  auto droppedAt = Clock::now();
  auto left = m[0]->Wait<rt::PlayerLeft>();
  ASSERT_TRUE(left);
  EXPECT_EQ(left->actor, 2);
  EXPECT_TRUE(left->inactive);
  // 500 ms is far below the 1500 ms time-to-live, so the notice must come from the drop itself and
  // not from the place running out.
  EXPECT_LT(Clock::now() - droppedAt, std::chrono::milliseconds(500));

  // Members names its users "user1", "user2" and so on, so this is the dropped member logging in
  // again.
  RawClient& back = LoggedIn("user2");
  // A plain join is refused while the user still has an inactive place; RejoinRoom is the request
  // that takes it back, with actor 2.
  back.Send(rt::JoinRoom{.name = "r"});
  auto refused = back.Wait<rt::OperationResult>();
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->code, rt::result::kInactiveMember);
  back.Send(rt::RejoinRoom{.name = "r"});
  auto rejoined = back.Wait<rt::RoomJoined>();
  ASSERT_TRUE(rejoined);
  EXPECT_EQ(rejoined->ownActor, 2);
  EXPECT_EQ(rejoined->operation, rt::Operation::RejoinRoom);
  auto entered = m[0]->Wait<rt::PlayerEntered>();
  ASSERT_TRUE(entered);
  EXPECT_EQ(entered->player.actor, 2);
  EXPECT_FALSE(entered->player.inactive);

  // Past the time-to-live the place has gone: a rejoin is an ordinary join.
  back.DropNow();
  ASSERT_TRUE(m[0]->Wait<rt::PlayerLeft>());
  // 1700 ms outlasts the time-to-live of 1500 ms.
  m[0]->Collect(1700);
  RawClient& late = LoggedIn("user2");
  late.Send(rt::RejoinRoom{.name = "r"});
  auto again = late.Wait<rt::RoomJoined>();
  ASSERT_TRUE(again);
  // The old place and its number 2 are gone, so the user gets the next unused number.
  EXPECT_EQ(again->ownActor, 3);
}

TEST_F(RoomServerTest, TheOthersAreToldWhenAnInactiveMemberHasGoneForGood) {
  auto m = Members(3, Options(4, 600));
  // The others hear of this member twice: at once with inactive = true, and with inactive = false
  // when its 600 ms are over.
  m[2]->DropNow();
  auto droppedAt = Clock::now();
  for (RawClient* c : {m[0], m[1]}) {
    auto inactive = c->Wait<rt::PlayerLeft>();
    ASSERT_TRUE(inactive);
    EXPECT_TRUE(inactive->inactive);
  }
  for (RawClient* c : {m[0], m[1]}) {
    auto gone = c->Wait<rt::PlayerLeft>(3000);
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->actor, 3);
    EXPECT_FALSE(gone->inactive);
  }
  // Measured from the drop, so the second notice cannot have been sent together with the first; 50
  // ms are left for timing error.
  EXPECT_GE(Clock::now() - droppedAt, std::chrono::milliseconds(550));
}

TEST_F(RoomServerTest, ASilentConnectionIsTakenAsDroppedAfterAboutTenSeconds) {
  auto m = Members(2);
  m[1]->GoSilent();
  auto start = Clock::now();
  // ENet notices the silence at its next resend, whose spacing doubles from the
  // measured round trip: on a busy machine that can come well after ten seconds.
  auto left = m[0]->Wait<rt::PlayerLeft>(40000);
  auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
  ASSERT_TRUE(left);
  EXPECT_TRUE(left->inactive);
  std::printf("silent client dropped after %lld ms\n", static_cast<long long>(waited));
  // Only a drop that comes too early fails here. The upper limit is the 40 second wait above.
  EXPECT_GE(waited, 8000);
}

TEST_F(RoomServerTest, TheRoomEndsWhenNoActiveMemberIsLeftAfterTheTimeToLive) {
  // A time-to-live of 300 ms gives b time to join while the place of the inactive member still
  // holds the room open.
  auto m = Members(1, Options(4, 300));
  m[0]->Send(rt::LeaveRoom{.asInactive = true});
  ASSERT_TRUE(m[0]->Wait<rt::LeftRoom>());
  RawClient& b = LoggedIn("b");
  EXPECT_TRUE(Join(b, "r"));  // still there, with its inactive member counted
  b.Send(rt::LeaveRoom{.asInactive = false});
  ASSERT_TRUE(b.Wait<rt::LeftRoom>());
  // b has left for good, so only the inactive place remains. 500 ms lets its 300 ms run out, and
  // the room ends with it.
  b.Collect(500);
  b.Send(rt::JoinRoom{.name = "r"});
  auto gone = b.Wait<rt::OperationResult>();
  ASSERT_TRUE(gone);
  EXPECT_EQ(gone->code, rt::result::kNoSuchRoom);
  EXPECT_TRUE(log.Contains("room \"r\" ends"));
}

TEST_F(RoomServerTest, JoinsAndCreationsFailWithTheirCodes) {
  RawClient& a = LoggedIn("a");
  // Room for two, filled by a and b, so that c is the one too many.
  ASSERT_TRUE(Create(a, "pair", Options(2)));
  RawClient& b = LoggedIn("b");
  ASSERT_TRUE(Join(b, "pair"));
  RawClient& c = LoggedIn("c");
  struct Case {
    rt::Message message;
    std::int32_t code;
    const char* text;
  };
  // c is in no room and a refusal does not put it in one, so the same client can try every case.
  // The last two lie just outside the limits: an empty name, and 17 players where 16 is the most.
  std::vector<Case> cases = {
      {rt::JoinRoom{.name = "nowhere"}, rt::result::kNoSuchRoom, "no room named \"nowhere\""},
      {rt::RejoinRoom{.name = "nowhere"}, rt::result::kNoSuchRoom, "no room named \"nowhere\""},
      {rt::JoinRoom{.name = "pair"}, rt::result::kRoomFull, "room \"pair\" is full"},
      {rt::CreateRoom{.name = "pair", .options = Options()}, rt::result::kNameClash,
       "a room named \"pair\" already exists"},
      {rt::CreateRoom{.name = "", .options = Options()}, rt::result::kInvalidArgument, "a room name is 1 to 64 bytes"},
      {rt::CreateRoom{.name = "big", .options = Options(17)}, rt::result::kInvalidArgument,
       "a room holds 1 to 16 players"},
  };
  for (const Case& k : cases) {
    c.Send(k.message);
    auto answer = c.Wait<rt::OperationResult>();
    ASSERT_TRUE(answer) << k.text;
    EXPECT_EQ(answer->code, k.code) << k.text;
    EXPECT_EQ(answer->message, k.text);
  }
  RawClient& d = LoggedIn("d");
  ASSERT_TRUE(Create(d, "shut"));
  d.Send(rt::SetRoomFlags{.isOpen = false, .isVisible = std::nullopt});
  // The master must see the change before c tries to join: the two use separate connections, and
  // c's request could otherwise reach the server while the room is still open.
  auto flags = d.Wait<rt::RoomFlagsChanged>();
  ASSERT_TRUE(flags);
  EXPECT_FALSE(flags->isOpen);
  c.Send(rt::JoinRoom{.name = "shut"});
  auto closed = c.Wait<rt::OperationResult>();
  ASSERT_TRUE(closed);
  EXPECT_EQ(closed->code, rt::result::kRoomClosed);
}

// The master's call sent before the close reaches its target first; the
// target is out of the room at once and stays connected.
TEST_F(RoomServerTest, ClosingAConnectionRemovesThePlayerAtOnce) {
  auto m = Members(3);
  m[0]->Send(rt::RemoteCall{.viewId = 1, .method = "ClientKill", .target = rt::CallTarget::AllViaServer,
                            .args = {rt::PlayerRef{2}}});
  m[0]->Send(rt::CloseConnection{.actor = 2});
  RawClient& b = *m[1];
  // b should get exactly two messages, the call and then LeftRoom; the indexes below rest on that
  // order.
  b.RunUntil(3000, [&] { return b.inbox().size() >= 2; });
  auto got = b.Collect(0);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_TRUE(std::holds_alternative<rt::RemoteCallReceived>(got[0]));
  EXPECT_TRUE(std::holds_alternative<rt::LeftRoom>(got[1]));
  for (RawClient* c : {m[0], m[2]}) {
    auto left = c->Wait<rt::PlayerLeft>();
    ASSERT_TRUE(left);
    EXPECT_EQ(left->actor, 2);
    EXPECT_FALSE(left->inactive);
  }
  EXPECT_TRUE(b.connected());
  b.Send(rt::JoinLobby{});
  EXPECT_TRUE(b.Wait<rt::LobbyJoined>());
  // No inactive place is kept: joining again gives a new actor.
  auto again = Join(b, "r");
  ASSERT_TRUE(again);
  // Numbers 1 to 3 were given to the first members. Had an inactive place been kept, the plain
  // join would have been refused.
  EXPECT_EQ(again->ownActor, 4);
}

TEST_F(RoomServerTest, CallsAndEventsReachTheirTargetsWithTheSender) {
  auto m = Members(3);
  struct Case {
    rt::CallTarget target;
    int from;  // member index
    // Indexes into m, not actor numbers; the member at index i is actor i + 1.
    std::vector<int> reached;
  };
  // The server does not send a call for All back to its sender, while AllViaServer includes the
  // sender. A call for MasterClient sent by the master itself reaches nobody.
  std::vector<Case> cases = {
      {rt::CallTarget::All, 1, {0, 2}},          {rt::CallTarget::Others, 1, {0, 2}},
      {rt::CallTarget::MasterClient, 1, {0}},    {rt::CallTarget::AllViaServer, 1, {0, 1, 2}},
      {rt::CallTarget::MasterClient, 0, {}},     {rt::CallTarget::AllViaServer, 0, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    rt::RemoteCall call{.viewId = 9, .method = "Ping", .target = c.target,
                        .args = {std::int32_t{-1}, 2.5f, std::string(), false, rt::Bytes{}, rt::PlayerRef{3}}};
    m[c.from]->Send(call);
    // Sent after the call on the same connection and delivered to all three. Once a member has the
    // marker, a call meant for it is already in its inbox, so a missing call is proved without
    // waiting for a timeout.
    m[c.from]->Send(rt::RaiseEvent{.code = 0, .receivers = rt::Receivers::All, .data = {}});  // a marker
    for (int i = 0; i < 3; ++i) {
      RawClient& r = *m[i];
      auto marker = r.Wait<rt::EventReceived>();
      ASSERT_TRUE(marker);
      auto calls = Only<rt::RemoteCallReceived>(r.Collect(0));
      bool expected = std::find(c.reached.begin(), c.reached.end(), i) != c.reached.end();
      ASSERT_EQ(calls.size(), expected ? 1u : 0u) << "target " << int(c.target) << " member " << i;
      if (!expected) continue;
      EXPECT_EQ(calls[0].sender, c.from + 1);
      // Compares the whole call in encoded form, so the view, the method, the target and each
      // argument must arrive unchanged, the empty string and empty bytes included.
      EXPECT_EQ(rt::MessageCodec::Encode(calls[0].call), rt::MessageCodec::Encode(call));
    }
  }
  struct EventCase {
    rt::Receivers receivers;
    std::vector<int> reached;
  };
  // For events, All does include the sender, unlike the call target of that name.
  for (const EventCase& e : {EventCase{rt::Receivers::Others, {0, 2}}, EventCase{rt::Receivers::All, {0, 1, 2}},
                             EventCase{rt::Receivers::MasterClient, {0}}}) {
    m[1]->Send(rt::RaiseEvent{.code = 5, .receivers = e.receivers, .data = {{}, {1, 2, 3}}});
    for (int i = 0; i < 3; ++i) {
      // There is no marker in this loop, so a member that should get nothing is given 150 ms to
      // show otherwise.
      auto got = Only<rt::EventReceived>(m[i]->Collect(150));
      bool expected = std::find(e.reached.begin(), e.reached.end(), i) != e.reached.end();
      ASSERT_EQ(got.size(), expected ? 1u : 0u) << "receivers " << int(e.receivers) << " member " << i;
      if (!expected) continue;
      EXPECT_EQ(got[0].sender, 2);
      EXPECT_EQ(got[0].code, 5);
      EXPECT_EQ(got[0].data, (std::vector<rt::Bytes>{{}, {1, 2, 3}}));
    }
  }
}

TEST_F(RoomServerTest, SceneLoadGoesFromTheMasterToTheOthers) {
  auto m = Members(2);
  m[0]->Send(rt::LoadScene{.scene = 7});
  auto load = m[1]->Wait<rt::SceneLoad>();
  ASSERT_TRUE(load);
  EXPECT_EQ(load->scene, 7);
  EXPECT_EQ(load->sender, 1);
  // The master gets no copy of its own scene load.
  EXPECT_TRUE(Only<rt::SceneLoad>(m[0]->Collect(100)).empty());
}

TEST_F(RoomServerTest, FriendsLookupAnswersEveryId) {
  auto m = Members(1);
  RawClient& b = LoggedIn("b");
  // Logs in and closes again, so "gone" is an id the server has met. It must be answered just like
  // "never", which it has not.
  RawClient& gone = LoggedIn("gone");
  gone.Close();
  b.Send(rt::FriendsLookup{.userIds = {"user1", "b", "gone", "never", "user1"}});
  auto answer = b.Wait<rt::FriendsAnswer>();
  ASSERT_TRUE(answer);
  ASSERT_EQ(answer->friends.size(), 5u);
  struct Expect {
    const char* id;
    bool online, inRoom;
    const char* room;
  };
  // The answers keep the order of the question, and an id asked twice is answered twice: five ids
  // in, five entries out.
  Expect expected[] = {{"user1", true, true, "r"}, {"b", true, false, ""}, {"gone", false, false, ""},
                       {"never", false, false, ""}, {"user1", true, true, "r"}};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(answer->friends[i].userId, expected[i].id);
    EXPECT_EQ(answer->friends[i].online, expected[i].online) << expected[i].id;
    EXPECT_EQ(answer->friends[i].inRoom, expected[i].inRoom) << expected[i].id;
    EXPECT_EQ(answer->friends[i].roomName, expected[i].room) << expected[i].id;
  }
}

// A client's estimate of the server clock as an offset from its own steady
// clock: the reading plus half the round trip, from the quickest of a few
// exchanges (its error is at most half that round trip).
std::int64_t ClockOffset(RawClient& c) {
  // Goes through microseconds to keep the fraction: 1234567 us becomes 1234.567 ms, where a cast
  // to milliseconds would cut it to 1234.
  auto ms = [](Clock::time_point p) {
    return std::chrono::duration_cast<std::chrono::microseconds>(p.time_since_epoch()).count() / 1000.0;
  };
  double bestRoundTrip = 1e9, offset = 0;
  for (int i = 0; i < 8; ++i) {
    auto sent = Clock::now();
    c.Send(rt::ServerTimeRequest{});
    auto t = c.Wait<rt::ServerTime>();
    auto back = Clock::now();
    // An ASSERT cannot be used in a function that returns a value, so a missing answer is recorded
    // here and skipped on the next line.
    EXPECT_TRUE(t);
    if (!t || ms(back) - ms(sent) >= bestRoundTrip) continue;
    bestRoundTrip = ms(back) - ms(sent);
    // Takes the reading as made halfway through the exchange. Sent at 1000, back at 1004 and a
    // reading of 5003 give 5003 - 1002 = 4001.
    offset = static_cast<double>(t->time) - (ms(sent) + ms(back)) / 2;
  }
  return static_cast<std::int64_t>(std::llround(offset));
}

TEST_F(RoomServerTest, TwoClientsAgreeOnTheServerClock) {
  RawClient& a = LoggedIn("a");
  RawClient& b = LoggedIn("b");
  // Both clients measure against the same steady clock of this process, so their offsets can be
  // compared directly.
  std::int64_t apart = std::abs(ClockOffset(a) - ClockOffset(b));
  std::printf("clock: two clients within %lld ms\n", static_cast<long long>(apart));
  EXPECT_LE(apart, 5);
}

TEST_F(RoomServerTest, ClockDifferencesHoldAcrossTheWrap) {
  using namespace std::chrono;
  std::int64_t nowMs = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  // Sets the server's clock 300 ms before INT32_MAX. If the low 32 bits of the time are
  // 1000000000, the offset is 2147483347 - 1000000000 = 1147483347.
  config.clockOffsetMs = (std::int64_t{INT32_MAX} - 300) - static_cast<std::uint32_t>(nowMs);
  // The server is built from config, so the one made in SetUp has to be replaced. Clients come
  // afterwards, because Here() gives the port of the current server.
  StartServer();
  RawClient& a = LoggedIn("a");
  a.Send(rt::ServerTimeRequest{});
  auto before = a.Wait<rt::ServerTime>();
  auto start = steady_clock::now();
  // 600 ms carries the clock over the limit, about 300 ms before it and 300 ms after.
  a.Collect(600);
  a.Send(rt::ServerTimeRequest{});
  auto after = a.Wait<rt::ServerTime>();
  auto elapsed = duration_cast<milliseconds>(steady_clock::now() - start).count();
  ASSERT_TRUE(before && after);
  EXPECT_GT(before->time, INT32_MAX - 400);
  EXPECT_LT(after->time, INT32_MIN + 400);  // wrapped
  // A plain subtraction would overflow. From INT32_MAX - 300 to INT32_MIN + 299 the wrapped
  // difference is 600.
  std::int32_t diff = rt::WrappingDiff(after->time, before->time);
  std::printf("clock: %d ms across the wrap for %lld ms elapsed\n", diff, static_cast<long long>(elapsed));
  EXPECT_GE(diff, 590);
  EXPECT_LE(diff, elapsed + 15);
}

TEST_F(RoomServerTest, RegionsVersionsAndIdentityAreCheckedAtHello) {
  struct Case {
    rt::Hello hello;
    rt::DisconnectCause cause;
    const char* message;
  };
  rt::Hello oldProtocol = MakeHello("v");
  oldProtocol.protocolVersion = 0;
  rt::Hello noSecret = MakeHello("s");
  noSecret.secret.clear();
  rt::Hello noId = MakeHello("");
  // Each hello has one flaw, and its message must reach the client as well as the log.
  std::vector<Case> cases = {
      {MakeHello("x", "", "xx"), rt::DisconnectCause::InvalidRegion, "no region \"xx\""},
      {oldProtocol, rt::DisconnectCause::InvalidVersion, "protocol version 0, this server speaks 1"},
      {noSecret, rt::DisconnectCause::IdentityRefused, "a user id needs its secret (1 to 256 bytes)"},
      {noId, rt::DisconnectCause::IdentityRefused, "the user id is 1 to 128 bytes"},
  };
  for (const Case& c : cases) {
    // A refused client is disconnected, so each case needs a new one.
    RawClient& client = NewClient();
    EXPECT_FALSE(client.Login(Here(), c.hello)) << c.message;
    auto bye = client.Wait<rt::Disconnect>();
    ASSERT_TRUE(bye) << c.message;
    EXPECT_EQ(bye->cause, c.cause);
    EXPECT_EQ(bye->message, c.message);
    EXPECT_TRUE(client.WaitClosed());
    EXPECT_TRUE(log.Contains(c.message));
  }
  RawClient& any = NewClient();
  auto fallback = any.Login(Here(), MakeHello("d"));
  ASSERT_TRUE(fallback);
  EXPECT_EQ(fallback->region, "eu/*");
  auto table = any.Wait<rt::RegionTable>();
  ASSERT_TRUE(table);
  EXPECT_EQ(table->regions.size(), 14u);
  RawClient& fixed = NewClient();
  auto japan = fixed.Login(Here(), MakeHello("j", "", "jp"));
  ASSERT_TRUE(japan);
  EXPECT_EQ(japan->region, "jp");
}

// Lobbies and room names are kept apart per game version and region.
TEST_F(RoomServerTest, RoomsAreKeptApartPerVersionAndRegion) {
  RawClient& eu = LoggedIn("a");
  ASSERT_TRUE(Create(eu, "same"));
  RawClient& jp = NewClient();
  ASSERT_TRUE(jp.Login(Here(), MakeHello("b", "", "jp")));
  // Within one region and version this would be a name clash.
  EXPECT_TRUE(Create(jp, "same"));
  rt::Hello other = MakeHello("c");
  other.gameVersion = "6.6.5";
  RawClient& newer = NewClient();
  ASSERT_TRUE(newer.Login(Here(), other));
  // Same name, but another game version: the room must not be found.
  newer.Send(rt::JoinRoom{.name = "same"});
  auto answer = newer.Wait<rt::OperationResult>();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->code, rt::result::kNoSuchRoom);
}

TEST_F(RoomServerTest, AWrongSecretIsRefusedAndTheBindingSurvivesARestart) {
  RawClient& owner = NewClient();
  // The first login binds the id to its secret.
  ASSERT_TRUE(owner.Login(Here(), MakeHello("known", "right")));
  RawClient& thief = NewClient();
  EXPECT_FALSE(thief.Login(Here(), MakeHello("known", "wrong")));
  auto bye = thief.Wait<rt::Disconnect>();
  ASSERT_TRUE(bye);
  EXPECT_EQ(bye->cause, rt::DisconnectCause::IdentityRefused);
  EXPECT_EQ(bye->message, "user id \"known\" is bound to another secret");
  // A failed login must not push out the connection that holds the id, as a successful one does.
  EXPECT_TRUE(owner.connected());
  // Neither secret may appear in the log, whether it was accepted or refused.
  EXPECT_FALSE(log.Contains("right"));
  EXPECT_FALSE(log.Contains("wrong"));

  // Clients go before the server, and the server before its successor: StartServer alone would
  // construct the new one while the old still exists. The references owner and thief are dangling
  // from here on.
  clients.clear();
  server.reset();
  StartServer();
  RawClient& again = NewClient();
  // The wrong secret is tried first. A server that had lost the binding would accept it and bind
  // the id anew.
  EXPECT_FALSE(again.Login(Here(), MakeHello("known", "wrong")));
  RawClient& back = NewClient();
  EXPECT_TRUE(back.Login(Here(), MakeHello("known", "right")));
}

TEST_F(RoomServerTest, ANewerLoginReplacesTheOlderConnection) {
  auto m = Members(2);
  // The same id and secret as m[1], so the login is accepted and the older connection has to go.
  RawClient& second = LoggedIn("user2");
  auto bye = m[1]->Wait<rt::Disconnect>();
  ASSERT_TRUE(bye);
  EXPECT_EQ(bye->cause, rt::DisconnectCause::ReplacedByNewLogin);
  EXPECT_TRUE(m[1]->WaitClosed());
  EXPECT_TRUE(log.Contains("user \"user2\" logged in again"));
  auto left = m[0]->Wait<rt::PlayerLeft>();
  ASSERT_TRUE(left);
  EXPECT_TRUE(left->inactive);
  second.Send(rt::RejoinRoom{.name = "r"});
  auto rejoined = second.Wait<rt::RoomJoined>();
  ASSERT_TRUE(rejoined);
  // The replaced connection left an inactive place behind, which the new one takes over with its
  // number.
  EXPECT_EQ(rejoined->ownActor, 2);
}

TEST_F(RoomServerTest, AClientPastTheServersMostIsToldWhy) {
  config.maxClients = 2;
  StartServer();
  LoggedIn("a");
  LoggedIn("b");
  RawClient& c = NewClient();
  // Connects without sending a hello: the server is expected to refuse before it knows who is
  // calling.
  ASSERT_TRUE(c.Connect(Here()));
  auto bye = c.Wait<rt::Disconnect>();
  ASSERT_TRUE(bye);
  EXPECT_EQ(bye->cause, rt::DisconnectCause::ServerFull);
  EXPECT_TRUE(c.WaitClosed());
  // The front client is a's; closing it frees the place that d then takes.
  clients.front()->Close();
  EXPECT_TRUE(LoggedIn("d").connected());
}

TEST_F(RoomServerTest, PastALimitTheServerRefusesClearly) {
  auto m = Members(2);
  rt::Properties many;
  // Keys k0 to k64 make 65, one more than allowed.
  for (int i = 0; i < 65; ++i) many["k" + std::to_string(i)] = std::int32_t{i};
  struct Case {
    rt::Message message;
    const char* text;
  };
  // The first four cases are one past their limit: 65 keys, 2049 bytes, a 65 byte key, 16385
  // bytes. The last has a name that is too long as well, but being in a room already is the answer
  // that must win.
  std::vector<Case> cases = {
      {rt::SetRoomProperties{.properties = many}, "more than 64 property keys"},
      {rt::SetRoomProperties{.properties = {{"big", std::string(2049, 'x')}}},
       "property \"big\" holds 2049 bytes, more than 2048"},
      {rt::SetRoomProperties{.properties = {{std::string(65, 'k'), true}}}, "a property key is 1 to 64 bytes"},
      {rt::RaiseEvent{.code = 1, .receivers = rt::Receivers::Others, .data = {rt::Bytes(16385)}},
       "an event carries at most 16384 bytes"},
      {rt::CreateRoom{.name = std::string(65, 'n'), .options = Options()}, "already in a room"},
  };
  for (const Case& c : cases) {
    m[0]->Send(c.message);
    auto answer = m[0]->Wait<rt::OperationResult>();
    ASSERT_TRUE(answer) << c.text;
    EXPECT_EQ(answer->message, c.text);
  }
  EXPECT_TRUE(Only<rt::EventReceived>(m[1]->Collect(100)).empty());
}

}  // namespace
}  // namespace game::server
