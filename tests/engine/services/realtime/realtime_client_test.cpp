/*
 * Drives real clients against a server running in the test's own process and checks what each
 * client reports and holds. A request returns before its answer has come, so a test sends it, lets
 * RunUntil turn until the expected state or line shows, then compares. Each game's recorder keeps
 * its callbacks as lines of text in order; comparing the full list catches a missing, extra or
 * misplaced callback, and tests clear it first to leave out the set-up. In a room made by Room,
 * g[0] is the master with actor 1, and g[1] is actor 2.
 */
#include <chrono>
#include <cstdlib>

#include "client_fixture.h"
#include "engine/services/realtime/protocol/server_time.h"

namespace engine::realtime {
namespace {

using Lines = std::vector<std::string>;

TEST_F(ClientFixture, ACreationReportsCreatedThenJoinedAndTheRoomAsTheServerHasIt) {
  Game& a = Connected("a");
  EXPECT_EQ(a.client.CurrentRegion(), "eu/*");
  EXPECT_FALSE(a.client.InRoom());
  a.client.CreateRoom("r", Options(3));
  ASSERT_TRUE(RunUntil([&] { return a.client.InRoom(); }));
  EXPECT_EQ(a.recorder.lines, (Lines{"connected to master", "created", "joined"}));
  EXPECT_TRUE(a.client.IsMasterClient());
  EXPECT_EQ(a.client.LocalActor(), 1);
  const RoomView* room = a.client.CurrentRoom();
  ASSERT_TRUE(room);
  EXPECT_EQ(room->name, "r");
  EXPECT_EQ(room->options.maxPlayers, 3);
  EXPECT_TRUE(room->options.isOpen);
  // The test sets no property itself: f0 comes with the options the room was created with.
  EXPECT_EQ(room->properties().at("f0"), Value(std::int32_t{1}));
  ASSERT_TRUE(a.client.Player(1));
  EXPECT_TRUE(a.client.Player(1)->isLocal);
  EXPECT_EQ(a.client.Player(1)->nickname, "nick a");
}

TEST_F(ClientFixture, AJoinerSeesEveryPlayerAndTheOthersSeeItEnter) {
  auto g = Room(2);
  EXPECT_EQ(g[1]->recorder.lines, (Lines{"connected to master", "joined"}));
  // Nothing is waited for here, so this holds only if Room returns after the entry has reached the
  // first member.
  EXPECT_TRUE(g[0]->recorder.Saw("player entered 2"));
  EXPECT_FALSE(g[1]->client.IsMasterClient());
  EXPECT_EQ(g[1]->client.Player(1)->userId, "user1");
  EXPECT_FALSE(g[1]->client.Player(1)->isLocal);
}

TEST_F(ClientFixture, ALeaveIsOutOfTheRoomAtOnceThenLeftRoomThenConnectedToMaster) {
  auto g = Room(2);
  g[1]->recorder.lines.clear();
  ASSERT_TRUE(g[1]->client.LeaveRoom());
  // No messages have been run since the call: the client drops the room on its own side, before
  // the server answers.
  EXPECT_FALSE(g[1]->client.InRoom());
  EXPECT_FALSE(g[1]->client.CurrentRoom());
  ASSERT_TRUE(RunUntil([&] { return g[1]->recorder.Saw("connected to master"); }));
  EXPECT_EQ(g[1]->recorder.lines, (Lines{"left room", "connected to master"}));
  // The other member hears of it over its own connection, possibly later, hence a second wait.
  ASSERT_TRUE(RunUntil([&] { return g[0]->recorder.Saw("player left 2"); }));
  EXPECT_FALSE(g[0]->client.Player(2));
}

TEST_F(ClientFixture, TheOthersHearMasterSwitchedBeforeTheOldMastersPlayerLeft) {
  auto g = Room(3);
  g[1]->recorder.lines.clear();
  g[0]->client.LeaveRoom();
  ASSERT_TRUE(RunUntil([&] { return g[1]->recorder.Saw("player left 1"); }));
  // With this order, a handler of the departure already finds the new master in place.
  EXPECT_EQ(g[1]->recorder.lines, (Lines{"master switched 2", "player left 1"}));
  EXPECT_TRUE(g[1]->client.IsMasterClient());
}

TEST_F(ClientFixture, PropertiesChangeOnlyOnTheEchoWhichIsTheWritersOnlyUpdate) {
  auto g = Room(2);
  for (Game* game : g) game->recorder.lines.clear();
  // Writing a monostate removes the key: f0 is gone from the properties compared at the end.
  g[0]->client.SetRoomProperties({{"k", std::string("v")}, {"f0", std::monostate{}}});
  g[1]->client.SetLocalPlayerProperties({{"nom", std::string("Zoé")}});
  // Still the old values, as no message has been run since the writes.
  EXPECT_FALSE(g[0]->client.CurrentRoom()->properties().contains("k"));
  EXPECT_TRUE(g[1]->client.LocalProperties().empty());
  ASSERT_TRUE(RunUntil([&] {
    return g[0]->recorder.Saw("player properties 2") && g[1]->recorder.Saw("room properties") &&
           g[1]->recorder.Saw("player properties 2") && g[0]->recorder.Saw("room properties");
  }));
  // Leaves time for a surplus callback to arrive before the lines are counted.
  Run(100);
  for (Game* game : g) {
    // One line for the room's change and one for the player's, on the writer too. A client that
    // also reported its own write at once would have three.
    EXPECT_EQ(game->recorder.lines.size(), 2u);
    EXPECT_EQ(game->client.CurrentRoom()->properties(), (Properties{{"k", std::string("v")}}));
    EXPECT_EQ(game->client.Player(2)->properties.at("nom"), Value(std::string("Zoé")));
  }
  EXPECT_EQ(g[1]->client.LocalProperties().at("nom"), Value(std::string("Zoé")));
}

TEST_F(ClientFixture, FlagsEventsAndWritesOfTheMasterOnlyReachTheRoom) {
  auto g = Room(2);
  // The nullopt leaves visibility as it was, which is checked below.
  g[0]->client.SetRoomFlags(false, std::nullopt);
  g[0]->client.RaiseEvent(7, {{1, 2, 3}}, Receivers::Others);
  g[1]->client.SetRoomProperties({{"x", std::int32_t{1}}});  // not the master: refused
  ASSERT_TRUE(RunUntil([&] {
    return g[1]->recorder.Saw("event 7 from 1") && g[1]->recorder.Saw("failed " + std::to_string(result::kNotAllowed));
  }));
  // The flags were sent ahead of the event, so they need no wait of their own once the event has
  // been heard.
  EXPECT_FALSE(g[1]->client.CurrentRoom()->options.isOpen);
  EXPECT_TRUE(g[1]->client.CurrentRoom()->options.isVisible);
  EXPECT_EQ(g[1]->recorder.eventData, (std::vector<Bytes>{{1, 2, 3}}));
  EXPECT_FALSE(g[0]->recorder.Saw("event 7 from 1"));
  EXPECT_FALSE(g[1]->client.CurrentRoom()->properties().contains("x"));
}

TEST_F(ClientFixture, JoinFailuresAndARejoinAfterLeavingAsInactive) {
  Game& a = Connected("a");
  a.client.JoinRoom("nowhere");
  ASSERT_TRUE(RunUntil([&] { return a.recorder.Saw("join failed " + std::to_string(result::kNoSuchRoom)); }));
  a.client.CreateRoom("r", Options(4, 5000));
  ASSERT_TRUE(RunUntil([&] { return a.client.InRoom(); }));
  Game& b = Connected("b");
  b.client.JoinRoom("r");
  ASSERT_TRUE(RunUntil([&] { return b.client.InRoom() && a.client.Player(2); }));
  // Leaving as inactive keeps the seat: the others hear "player left 2" but still find player 2,
  // marked inactive, whereas after a plain leave it is gone.
  b.client.LeaveRoom(true);
  ASSERT_TRUE(RunUntil([&] { return a.recorder.Saw("player left 2") && !b.client.InRoom(); }));
  ASSERT_TRUE(a.client.Player(2));
  EXPECT_TRUE(a.client.Player(2)->inactive);
  // A plain join is refused while the user's inactive seat exists. RejoinRoom takes that seat
  // back, with the same actor number 2.
  b.client.JoinRoom("r");
  ASSERT_TRUE(RunUntil([&] { return b.recorder.Saw("join failed " + std::to_string(result::kInactiveMember)); }));
  b.client.RejoinRoom("r");
  ASSERT_TRUE(RunUntil([&] { return b.client.InRoom(); }));
  EXPECT_EQ(b.client.LocalActor(), 2);
  // The master learns of the return separately from the client that rejoined.
  ASSERT_TRUE(RunUntil([&] { return !a.client.Player(2)->inactive; }));
}

TEST_F(ClientFixture, TheMasterClosesAConnectionTheTargetLandsOnTheMasterServer) {
  auto g = Room(2);
  g[1]->recorder.lines.clear();
  g[0]->client.CloseConnection(2);
  ASSERT_TRUE(RunUntil([&] { return g[1]->recorder.Saw("connected to master"); }));
  // The target sees the same two callbacks as if it had left by itself, and keeps its connection.
  EXPECT_EQ(g[1]->recorder.lines, (Lines{"left room", "connected to master"}));
  EXPECT_TRUE(g[1]->client.IsConnected());
}

TEST_F(ClientFixture, TheLobbyListsRoomsAndFriendsAreLookedUp) {
  auto g = Room(1);
  Game& b = Connected("b");
  b.client.JoinLobby();
  ASSERT_TRUE(RunUntil([&] { return b.recorder.Saw("room list"); }));
  EXPECT_TRUE(b.client.InLobby());
  ASSERT_EQ(b.recorder.rooms.size(), 1u);
  EXPECT_EQ(b.recorder.rooms[0].name, "r");
  b.client.FindFriends({"user1", "nobody"});
  ASSERT_TRUE(RunUntil([&] { return b.recorder.Saw("friends"); }));
  ASSERT_EQ(b.recorder.friends.size(), 2u);
  // Answers stand in the order of the ids asked for, and an unknown id is answered as offline, not
  // left out.
  EXPECT_TRUE(b.recorder.friends[0].online);
  EXPECT_EQ(b.recorder.friends[0].roomName, "r");
  EXPECT_FALSE(b.recorder.friends[1].online);
}

TEST_F(ClientFixture, TheServerClockRunsFromTheFirstAnswerAndPingIsMeasured) {
  Game& a = NewGame();
  // Zero means that no server answer has set the clock yet.
  EXPECT_EQ(a.client.ServerTime(), 0);
  a.client.Connect(Settings("a"));
  ASSERT_TRUE(RunUntil([&] { return a.client.ServerTime() != 0; }));
  using namespace std::chrono;
  auto unixMs = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  // Server time is the Unix time in milliseconds cut to 32 bits, so the local time is cut the same
  // way and the two are compared with WrappingDiff, which holds across a wrap.
  std::int32_t local = static_cast<std::int32_t>(static_cast<std::uint32_t>(unixMs));
  EXPECT_LT(std::abs(WrappingDiff(a.client.ServerTime(), local)), 1000);
  std::int32_t before = a.client.ServerTime();
  Run(50);
  EXPECT_GT(WrappingDiff(a.client.ServerTime(), before), 0);
  EXPECT_GE(a.client.Ping(), 0);
}

TEST_F(ClientFixture, AConnectWhereNothingListensEndsDisconnectedWithinBoundedTime) {
  std::string deadAddress;
  {
    // This server is started just to obtain a local address; it is gone at the end of the block,
    // so nothing answers there.
    ServerThread gone(dir.path() / "gone");
    ASSERT_TRUE(gone.started());
    deadAddress = gone.address();
  }
  Game& a = NewGame();
  ConnectSettings s = Settings("a");
  s.server = deadAddress;
  a.client.Connect(s);
  EXPECT_TRUE(a.client.IsConnecting());
  auto start = std::chrono::steady_clock::now();
  // The wait runs 2 seconds past the bound checked below, so a slightly late answer fails on its
  // measured time and not on the wait.
  ASSERT_TRUE(RunUntil([&] { return !a.recorder.lines.empty(); }, kConnectTimeoutMs + 3000));
  auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(a.recorder.lines, (Lines{"disconnected CannotConnect"}));
  EXPECT_LE(took, std::chrono::milliseconds(kConnectTimeoutMs + 1000));
  EXPECT_FALSE(a.client.IsConnected());
}

TEST_F(ClientFixture, DisconnectIsAnsweredLaterAndAConnectWhileConnectingStartsOver) {
  Game& a = Connected("a");
  a.client.Disconnect();
  EXPECT_FALSE(a.client.IsConnected());
  // The callback does not run inside Disconnect; it comes while messages are run, after the state
  // has already changed.
  EXPECT_FALSE(a.recorder.Saw("disconnected DisconnectByClient"));
  ASSERT_TRUE(RunUntil([&] { return a.recorder.Saw("disconnected DisconnectByClient"); }));
  a.recorder.lines.clear();
  a.client.Connect(Settings("a"));
  a.client.Connect(Settings("a"));
  ASSERT_TRUE(RunUntil([&] { return a.client.IsConnected(); }));
  // Gives the abandoned first attempt time to report something; the single line below shows that
  // it does not.
  Run(100);
  EXPECT_EQ(a.recorder.lines, (Lines{"connected to master"}));
  Game& b = NewGame();
  ConnectSettings bad = Settings("b");
  bad.server = "not an address";
  b.client.Connect(bad);
  // An unusable address is reported through the same callback as a lost connection.
  ASSERT_TRUE(RunUntil([&] { return !b.recorder.lines.empty(); }));
  EXPECT_EQ(b.recorder.lines, (Lines{"disconnected InvalidSettings"}));
}

TEST_F(ClientFixture, ARefusedHelloEndsWithTheServersCause) {
  Game& a = Connected("a");
  a.client.Disconnect();
  ASSERT_TRUE(RunUntil([&] { return !a.client.IsConnected() && a.recorder.Saw("disconnected DisconnectByClient"); }));
  Game& thief = NewGame();
  // The server still ties user "a" to its first secret after that client has gone, so another
  // secret is refused even with nobody connected under the id.
  ConnectSettings s = Settings("a");
  s.secret = "another secret";
  thief.client.Connect(s);
  ASSERT_TRUE(RunUntil([&] { return !thief.recorder.lines.empty(); }));
  EXPECT_EQ(thief.recorder.lines, (Lines{"disconnected IdentityRefused"}));
  Game& lost = NewGame();
  s = Settings("c");
  s.fixedRegion = "nowhere";
  lost.client.Connect(s);
  ASSERT_TRUE(RunUntil([&] { return !lost.recorder.lines.empty(); }));
  EXPECT_EQ(lost.recorder.lines, (Lines{"disconnected InvalidRegion"}));
}

TEST_F(ClientFixture, AFixedRegionServedElsewhereIsFollowedThere) {
  std::string error;
  // The front server's table serves "eu" itself, as that line has no address, and sends "us" to
  // the fixture's server.
  auto table = game::server::RegionTable::Parse("eu\nus " + server->address() + "\n", error);
  ASSERT_TRUE(table) << error;
  ServerThread front(game::server::ServerConfig{.regions = *table, .dataDir = dir.path() / "front"});
  ASSERT_TRUE(front.started());
  Game& a = NewGame();
  ConnectSettings s = Settings("a");
  s.server = front.address();
  s.fixedRegion = "us";
  a.client.Connect(s);
  ASSERT_TRUE(RunUntil([&] { return a.client.IsConnected(); }));
  EXPECT_EQ(a.client.CurrentRegion(), "us");
  // The move from one server to the other brings no callback of its own: the game hears of one
  // connection.
  EXPECT_EQ(a.recorder.lines, (Lines{"connected to master"}));
}

}  // namespace
}  // namespace engine::realtime
