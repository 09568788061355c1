// Many game clients in one process against one server process, each room
// running a lobby-like exchange: full publishes of about 1 KB, events and
// remote calls from every member. Nothing may be lost, reordered per sender
// or dropped, and the server's memory stays flat. A small size runs in every
// ./test, the full size (200 clients in 50 rooms) when CI is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "client_fixture.h"
#include "support/realtime/server_process.h"

namespace engine::realtime {
namespace {

constexpr std::int32_t kIdentity = 9;
constexpr std::uint8_t kEventCode = 7;
constexpr int kMembers = 4;
// Each round every member sends an event and a call, its master a publish
// too: 40 ms a round keeps every client far below the server's message rate.
constexpr auto kRound = std::chrono::milliseconds(40);

Bytes Seq(std::int32_t n) { return {std::uint8_t(n >> 24), std::uint8_t(n >> 16), std::uint8_t(n >> 8), std::uint8_t(n)}; }
std::int32_t Seq(const Bytes& b) {
  return b.size() == 4 ? std::int32_t(std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | b[3]) : -1;
}

// What one client received, by sender, in arrival order.
struct Tally : RealtimeListener {
  std::map<std::int32_t, std::vector<std::int32_t>> events, calls;
  std::vector<std::int32_t> publishes;
  bool disconnected = false;
  void OnEvent(std::uint8_t code, const std::vector<Bytes>& data, std::int32_t sender) override {
    if (code == kEventCode && data.size() == 1) events[sender].push_back(Seq(data[0]));
  }
  void OnRoomPropertiesUpdate(const Properties& changed) override {
    auto it = changed.find("seq");
    if (it != changed.end() && std::holds_alternative<std::int32_t>(it->second))
      publishes.push_back(std::get<std::int32_t>(it->second));
  }
  void OnDisconnected(ClientCause, const std::string&) override { disconnected = true; }
};

struct Player {
  Game game;
  Tally tally;
  Player() { game.client.AddListener(&tally); }
  ~Player() { game.client.RemoveListener(&tally); }
};

// A lobby-sized full publish: the sequence number and ten values of 100 bytes.
Properties Publish(std::int32_t seq) {
  Properties p{{"seq", seq}};
  for (int k = 0; k < 10; ++k) p["blob" + std::to_string(k)] = std::string(100, char('a' + (seq + k) % 26));
  return p;
}

// Only the clients' network passes run: the frames of 200 engines would
// starve them on a loaded machine.
class LoadTest : public ::testing::Test {
 protected:
  void Pump(const std::function<bool()>& done, int ms) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done() && std::chrono::steady_clock::now() < until) {
      for (auto& p : players) p->game.client.BeginFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  std::vector<std::unique_ptr<Player>> players;
};

TEST_F(LoadTest, EveryRoomExchangesWithoutLossReorderOrDrop) {
  const bool full = std::getenv("CI") != nullptr;
  const int rooms = full ? 50 : 5;
  const int rounds = full ? 60 : 24;
  testing_support::TempDir dir;
  // Freed memory goes back to use at once, so a leak shows as growth.
  setenv("ASAN_OPTIONS", "quarantine_size_mb=0:detect_leaks=0", 1);
  testing_support::ServerProcess server(dir.path());
  unsetenv("ASAN_OPTIONS");
  const std::uint16_t port = server.Port();
  ASSERT_NE(port, 0);

  for (int i = 0; i < rooms * kMembers; ++i) {
    players.push_back(std::make_unique<Player>());
    const std::string id = "load" + std::to_string(i);
    players.back()->game.client.Connect({.server = "127.0.0.1:" + std::to_string(port), .fixedRegion = "",
                                         .nickname = id, .userId = id, .secret = "s" + id, .gameVersion = "6.6.4",
                                         .syncedSceneLoad = true});
  }
  auto all = [&](auto pred) {
    return [&, pred] {
      for (auto& p : players)
        if (!pred(*p)) return false;
      return true;
    };
  };
  Pump(all([](Player& p) { return p.game.client.IsConnected(); }), 30000);
  ASSERT_TRUE(all([](Player& p) { return p.game.client.IsConnected(); })());

  auto member = [&](int room, int k) -> RealtimeClient& { return players[room * kMembers + k]->game.client; };
  for (int r = 0; r < rooms; ++r)
    member(r, 0).CreateRoom("load" + std::to_string(r),
                            {.maxPlayers = kMembers, .playerTtlMs = 1000, .publishUserId = true, .broadcastToAll = true,
                             .isOpen = true, .isVisible = true, .lobbyKeys = {}, .initialProperties = {}});
  Pump([&] {
    for (int r = 0; r < rooms; ++r)
      if (!member(r, 0).InRoom()) return false;
    return true;
  }, 30000);
  for (int r = 0; r < rooms; ++r)
    for (int k = 1; k < kMembers; ++k) member(r, k).JoinRoom("load" + std::to_string(r));
  auto seated = all([](Player& p) { return p.game.client.InRoom() && p.game.client.CurrentRoom()->players.size() == kMembers; });
  Pump(seated, 30000);
  ASSERT_TRUE(seated());
  for (auto& p : players) {
    Tally* t = &p->tally;
    p->game.client.RegisterCalls(kIdentity, {{"Note", [t](const CallContext& c) {
                                                const auto* n = c.args.empty() ? nullptr : std::get_if<std::int32_t>(&c.args[0]);
                                                t->calls[c.sender ? c.sender->actor : 0].push_back(n ? *n : -1);
                                              }}});
  }

  long warmKiB = 0;
  for (std::int32_t seq = 1; seq <= rounds; ++seq) {
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < rooms; ++r) {
      member(r, 0).SetRoomProperties(Publish(seq));
      for (int k = 0; k < kMembers; ++k) {
        member(r, k).RaiseEvent(kEventCode, {Seq(seq)});
        member(r, k).Call(kIdentity, "Note", CallTarget::AllViaServer, {seq});
      }
    }
    do {
      for (auto& p : players) p->game.client.BeginFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() - start < kRound);
    if (seq == rounds / 3) warmKiB = server.ResidentKiB();
  }

  std::vector<std::int32_t> expected(rounds);
  for (int i = 0; i < rounds; ++i) expected[i] = i + 1;
  auto received = all([&](Player& p) {
    if (p.tally.publishes.size() < expected.size()) return false;
    for (std::int32_t actor = 1; actor <= kMembers; ++actor) {
      if (actor != p.game.client.LocalActor() && p.tally.events[actor].size() < expected.size()) return false;
      if (p.tally.calls[actor].size() < expected.size()) return false;
    }
    return true;
  });
  Pump(received, 60000);
  const long endKiB = server.ResidentKiB();
  for (auto& p : players) {
    const auto& t = p->tally;
    const std::int32_t self = p->game.client.LocalActor();
    EXPECT_FALSE(t.disconnected);
    EXPECT_TRUE(p->game.client.InRoom());
    EXPECT_EQ(t.publishes, expected) << self;  // every echo, the writer's own included
    for (std::int32_t actor = 1; actor <= kMembers; ++actor) {
      if (actor != self) {
        EXPECT_EQ(t.events.at(actor), expected) << self << " from " << actor;
      }
      EXPECT_EQ(t.calls.at(actor), expected) << self << " from " << actor;
    }
    if (::testing::Test::HasFailure()) break;
  }
  ASSERT_GT(warmKiB, 0);
  std::printf("server resident memory: %ld KiB after round %d, %ld KiB at the end (%d rounds, %zu clients)\n", warmKiB,
              rounds / 3, endKiB, rounds, players.size());
  EXPECT_LT(endKiB - warmKiB, 4096);
  players.clear();  // while the server is there to answer their goodbyes
}

}  // namespace
}  // namespace engine::realtime
