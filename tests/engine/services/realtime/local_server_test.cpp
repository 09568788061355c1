/*
 * Checks that clients given no server address share a server process on this machine, and what
 * they report when it dies or cannot be started. The process leaves its pid in a server.pid file,
 * which the tests use to kill it, tell it from a successor and clean up. The field shared names
 * the folder of that file and must be right when TearDown runs. The last test uses the fixture's
 * server thread instead.
 */
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sys/wait.h>

#include "client_fixture.h"
#include "engine/services/realtime/local_server.h"

namespace engine::realtime {
namespace {

// Gives 0 when the file is missing or does not start with a number.
long PidIn(const std::filesystem::path& folder) {
  std::ifstream in(folder / "server.pid");
  long pid = 0;
  in >> pid;
  return pid;
}

void Stop(long pid) {
  // kill reads 0 and negative numbers as process groups, so a missing pid file would otherwise
  // signal the test itself.
  if (pid <= 0) return;
  kill(static_cast<pid_t>(pid), SIGTERM);
  waitpid(static_cast<pid_t>(pid), nullptr, 0);
}

// Two games with data folders of their own and no server configured.
class LocalServerTest : public ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    // Must be set before LocalGame runs, because LocalServer::Folder reads it.
    setenv("XDG_RUNTIME_DIR", (dir.path() / "run").c_str(), 1);
  }
  void TearDown() override {
    ClientFixture::TearDown();
    Stop(PidIn(shared));
    unsetenv("XDG_RUNTIME_DIR");
  }
  Game& LocalGame(const std::string& data) {
    // With the runtime folder set, both data folders lead to the same shared folder, which is how
    // two games find one server.
    RealtimeConfig config{.server = "",
                          .localServerFolder = LocalServer::Folder(dir.path() / data),
                          .serverBinary = PETANQUE_SERVER_PATH};
    return *games.emplace_back(std::make_unique<Game>(std::move(config)));
  }
  ConnectSettings Local(const std::string& userId) {
    ConnectSettings s = Settings(userId);
    // Settings fills in the address of the fixture's thread; an empty one makes the client use the
    // local server.
    s.server.clear();
    return s;
  }
  std::filesystem::path shared = dir.path() / "run" / "petanque";
};

TEST_F(LocalServerTest, TwoGamesMeetOnOneLocalServerAndLoseItWhenItIsKilled) {
  Game& a = LocalGame("data a");
  Game& b = LocalGame("data b");
  // Both connects are requested before either game is stepped, so neither finds a server the other
  // has long had running.
  a.client.Connect(Local("a"));
  b.client.Connect(Local("b"));
  ASSERT_TRUE(RunUntil([&] { return a.client.IsConnected() && b.client.IsConnected(); }));
  a.client.CreateRoom("r", Options());
  ASSERT_TRUE(RunUntil([&] { return a.client.InRoom(); }));
  b.client.JoinRoom("r");
  ASSERT_TRUE(RunUntil([&] { return b.client.InRoom(); }));
  long first = PidIn(shared);
  ASSERT_GT(first, 0);
  EXPECT_TRUE(std::filesystem::exists(shared / "server.port"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "data a" / "server.pid"));

  // SIGKILL cannot be handled, so the server says no goodbye and the clients must notice the loss
  // themselves, hence the longer wait.
  kill(static_cast<pid_t>(first), SIGKILL);
  ASSERT_TRUE(RunUntil([&] { return !a.recorder.lines.empty() && a.recorder.lines.back().starts_with("disconnected") &&
                                    !b.recorder.lines.empty() && b.recorder.lines.back().starts_with("disconnected"); },
                       20000));
  EXPECT_EQ(a.recorder.cause, ClientCause::ConnectionLost);
  EXPECT_EQ(b.recorder.cause, ClientCause::ConnectionLost);

  a.client.Connect(Local("a"));
  ASSERT_TRUE(RunUntil([&] { return a.client.IsConnected(); }));
  EXPECT_NE(PidIn(shared), first);
}

TEST_F(LocalServerTest, WithoutARuntimeFolderTheDataFolderHoldsTheFiles) {
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(LocalServer::Folder(dir.path() / "data"), dir.path() / "data");
  // An empty variable counts the same as an unset one.
  setenv("XDG_RUNTIME_DIR", "", 1);
  EXPECT_EQ(LocalServer::Folder(dir.path() / "data"), dir.path() / "data");
  Game& a = LocalGame("data");
  a.client.Connect(Local("a"));
  ASSERT_TRUE(RunUntil([&] { return a.client.IsConnected(); }));
  shared = dir.path() / "data";  // stopped by TearDown
  EXPECT_GT(PidIn(shared), 0);
}

TEST_F(LocalServerTest, AMissingServerProgramEndsTheConnectWithItsCause) {
  RealtimeConfig config{.server = "", .localServerFolder = shared, .serverBinary = dir.path() / "no-such-server"};
  Game& a = *games.emplace_back(std::make_unique<Game>(std::move(config)));
  a.client.Connect(Local("a"));
  ASSERT_TRUE(RunUntil([&] { return !a.recorder.lines.empty(); }, kConnectTimeoutMs + 2000));
  // Comparing the whole record also rules out a "connected to master" line or a second disconnect.
  EXPECT_EQ(a.recorder.lines, (std::vector<std::string>{"disconnected CannotConnect"}));
}

TEST_F(ClientFixture, AGameEndingRightAfterSendingStillDeliversWhatItSent) {
  auto g = Room(2);
  g[0]->client.SetRoomFlags(false, false);
  g[0]->client.RaiseEvent(4, {{9}}, Receivers::Others);
  // Frees the game behind g[0]; g[1] stays valid, since erasing moves only the owning pointers.
  games.erase(games.begin());  // the master's game ends with no further frame
  ASSERT_TRUE(RunUntil([&] { return g[1]->recorder.Saw("event 4 from 1"); }));
  // The flags were sent before the event, so they must be recorded by the time the event is.
  EXPECT_TRUE(g[1]->recorder.Saw("room flags"));
}

}  // namespace
}  // namespace engine::realtime
