// Clients as processes of their own on one server process: members that
// leave, a client killed mid-room, and the server restarted under its clients.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/realtime/probe_process.h"
#include "support/realtime/server_process.h"
#include "support/temp_dir.h"

namespace engine::realtime {
namespace {

using testing_support::ProbeProcess;
using testing_support::ServerProcess;

class ProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server = std::make_unique<ServerProcess>(dir.path());
    port = server->Port();
    ASSERT_NE(port, 0);
  }
  std::string Address() const { return "127.0.0.1:" + std::to_string(port); }
  std::unique_ptr<ProbeProcess> Probe(const std::string& id, std::vector<std::string> steps) {
    return std::make_unique<ProbeProcess>(Address(), id, std::move(steps));
  }

  testing_support::TempDir dir;
  std::unique_ptr<ServerProcess> server;
  std::uint16_t port = 0;
};

TEST_F(ProcessTest, MembersLeaveInTurnAndTheSurvivorsSeeEachNewMaster) {
  auto a = Probe("a", {"create:r:4:1000", "until:player entered 3", "call:1", "until:call from 1", "leave"});
  ASSERT_TRUE(a->WaitFor("joined actor 1 master 1"));
  auto b = Probe("b", {"join:r", "until:player left 1 gone", "leave"});
  ASSERT_TRUE(b->WaitFor("joined actor 2 master 1"));
  auto c = Probe("c", {"join:r", "until:player left 2 gone", "stay:500"});
  ASSERT_TRUE(c->WaitFor("joined actor 3 master 1"));
  for (ProbeProcess* p : {b.get(), c.get()}) {
    EXPECT_TRUE(p->WaitFor("call from 1: 1"));
    EXPECT_TRUE(p->WaitFor("master switched 2"));
  }
  EXPECT_TRUE(c->WaitFor("player left 1 gone"));
  EXPECT_TRUE(c->WaitFor("master switched 3"));
  EXPECT_TRUE(c->WaitFor("player left 2 gone"));
}

TEST_F(ProcessTest, AClientKilledMidRoomTurnsInactiveAtTheTimeOutThenGoes) {
  auto a = Probe("a", {"create:r:4:2000", "stay:120000"});
  ASSERT_TRUE(a->WaitFor("joined actor 1 master 1"));
  auto b = Probe("b", {"join:r", "until:player left 1 gone", "publish:k:5", "until:property k 5"});
  ASSERT_TRUE(b->WaitFor("joined actor 2 master 1"));
  const auto killedAt = std::chrono::steady_clock::now();
  a->Kill();
  // The server notices the silence after its client time-out, at ENet's next
  // resend, which can come well after it on a busy machine.
  ASSERT_TRUE(b->WaitFor("player left 1 inactive", 40000));
  EXPECT_GE(std::chrono::steady_clock::now() - killedAt, std::chrono::seconds(8));
  EXPECT_TRUE(b->WaitFor("master switched 2"));
  EXPECT_TRUE(b->WaitFor("player left 1 gone", 5000));
  // The room goes on with its new master.
  EXPECT_TRUE(b->WaitFor("property k 5"));
}

TEST_F(ProcessTest, ClientsOfARestartedServerReconnectToAFreshLobbyOnTheSameClock) {
  auto a = Probe("a", {"time", "create:r:4:1000", "until:disconnected", "reconnect", "lobby", "time", "stay:500"});
  ASSERT_TRUE(a->WaitFor("joined actor 1"));
  auto b = Probe("b", {"join:r", "until:disconnected", "reconnect", "lobby", "stay:500"});
  ASSERT_TRUE(b->WaitFor("joined actor 2"));
  server->Terminate();
  EXPECT_EQ(server->Wait(), 0);
  for (ProbeProcess* p : {a.get(), b.get()}) EXPECT_TRUE(p->WaitFor("disconnected ServerShutdown"));
  server = std::make_unique<ServerProcess>(dir.path(), std::vector<std::string>{"--listen", Address()});
  ASSERT_EQ(server->Port(), port);
  for (ProbeProcess* p : {a.get(), b.get()}) {
    EXPECT_TRUE(p->WaitFor("connected", 25000, 2));
    EXPECT_TRUE(p->WaitFor("room list 0", 25000));  // the old room went with the old server
  }
  ASSERT_TRUE(a->WaitFor("time ", 10000, 2));
  // Server time and wall time, both in ms, moved on by the same amount.
  std::vector<std::pair<long long, long long>> times;
  for (const std::string& line : a->lines()) {
    long long clock = 0, wall = 0;
    if (std::sscanf(line.c_str(), "time %lld at %lld", &clock, &wall) == 2) times.emplace_back(clock, wall);
  }
  ASSERT_EQ(times.size(), 2u);
  auto wrapped = [](long long later, long long earlier) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(later) - static_cast<std::uint32_t>(earlier));
  };
  const std::int32_t serverMoved = wrapped(times[1].first, times[0].first);
  const std::int32_t wallMoved = wrapped(times[1].second, times[0].second);
  EXPECT_GT(wallMoved, 0);
  EXPECT_NEAR(serverMoved, wallMoved, 1000);
}

}  // namespace
}  // namespace engine::realtime
