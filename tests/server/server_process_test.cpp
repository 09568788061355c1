/*
 * Runs the server as a separate process and checks what shows only from outside: the published
 * port, the exit status, the files it leaves and the redirect between two servers. ServerProcess
 * starts it in a temporary directory; Port gives the number clients connect to, and Wait gives the
 * exit status. Most clients here need no pump, since the server runs by itself. The redirect test
 * combines both kinds, a server inside the test that sends its client on to a separate process.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "server_fixture.h"
#include "support/files.h"
#include "support/realtime/server_process.h"

namespace game::server {
namespace {

using testing_support::ServerProcess;

TEST(ServerProcessTest, WritesItsPortAndStopsCleanlyOnSigterm) {
  testing_support::TempDir dir;
  ServerProcess process(dir.path());
  std::uint16_t port = process.Port();
  ASSERT_NE(port, 0);
  RawClient client;
  ASSERT_TRUE(client.Login({"127.0.0.1", port}, MakeHello("p")));
  process.Terminate();
  // The client must be told of the shutdown before the connection closes, so a server that simply
  // died would fail here.
  auto bye = client.Wait<rt::Disconnect>();
  ASSERT_TRUE(bye);
  EXPECT_EQ(bye->cause, rt::DisconnectCause::ServerShutdown);
  EXPECT_EQ(bye->message, "server shutdown");
  EXPECT_TRUE(client.WaitClosed());
  EXPECT_EQ(process.Wait(), 0);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / "identities.db"));
}

TEST(ServerProcessTest, TheIdentityBindingSurvivesARestart) {
  testing_support::TempDir dir;
  {
    ServerProcess process(dir.path());
    RawClient client;
    ASSERT_TRUE(client.Login({"127.0.0.1", process.Port()}, MakeHello("id", "first")));
    process.Terminate();
    // The first process must have ended before the second starts in the same directory.
    EXPECT_EQ(process.Wait(), 0);
  }
  // Removes the first run's port file, so that its old number cannot be taken for the new
  // server's.
  std::filesystem::remove(dir.path() / "port");
  ServerProcess process(dir.path());
  std::uint16_t port = process.Port();
  RawClient wrong;
  EXPECT_FALSE(wrong.Login({"127.0.0.1", port}, MakeHello("id", "second")));
  auto bye = wrong.Wait<rt::Disconnect>();
  ASSERT_TRUE(bye);
  EXPECT_EQ(bye->cause, rt::DisconnectCause::IdentityRefused);
  RawClient right;
  EXPECT_TRUE(right.Login({"127.0.0.1", port}, MakeHello("id", "first")));
}

TEST(ServerProcessTest, BadOptionsAreRefused) {
  testing_support::TempDir dir;
  testing_support::WriteAll(dir.path() / "regions", "eu\neu\n");
  // A bad address, a region listed twice, a missing file, a value that is no number and an unknown
  // option must each end the process with status 2.
  for (std::vector<std::string> extra : {std::vector<std::string>{"--listen", "nowhere"},
                                         std::vector<std::string>{"--regions", (dir.path() / "regions").string()},
                                         std::vector<std::string>{"--regions", (dir.path() / "missing").string()},
                                         std::vector<std::string>{"--idle-exit", "soon"},
                                         std::vector<std::string>{"--bogus", "1"}}) {
    ServerProcess process(dir.path(), extra);
    EXPECT_EQ(process.Wait(), 2) << extra[0] << " " << extra[1];
  }
}

TEST(ServerProcessTest, LeavesWhenIdle) {
  testing_support::TempDir dir;
  ServerProcess process(dir.path(), {"--idle-exit", "1"});
  // Shows that the server did start; the status 0 below then stands for leaving when idle.
  ASSERT_NE(process.Port(), 0);
  EXPECT_EQ(process.Wait(4000), 0);
}

// A fixed region that the table gives to another endpoint is answered with a
// redirect; the client follows it to the second server, which serves it.
class RedirectTest : public ServerFixture {
 protected:
  // Starts nothing: the test must fill in config.regions first, and it also sets the data
  // directory this skips.
  void SetUp() override {}
};

TEST_F(RedirectTest, ARegionServedElsewhereIsRedirected) {
  testing_support::TempDir otherDir;
  testing_support::WriteAll(otherDir.path() / "regions", "asia\n");
  // This server goes first because its port is written into the other one's table.
  ServerProcess asia(otherDir.path(), {"--regions", (otherDir.path() / "regions").string()});
  std::uint16_t asiaPort = asia.Port();
  ASSERT_NE(asiaPort, 0);
  std::string error;
  // A region alone on its line is served here; one followed by an endpoint is served there.
  auto table = RegionTable::Parse("eu\nasia 127.0.0.1:" + std::to_string(asiaPort) + "\n", error);
  ASSERT_TRUE(table) << error;
  config.regions = *table;
  config.dataDir = dir.path();
  StartServer();

  RawClient& c = NewClient();
  EXPECT_FALSE(c.Login(Here(), MakeHello("traveller", "", "asia")));
  auto redirect = c.Wait<rt::Redirect>();
  ASSERT_TRUE(redirect);
  EXPECT_EQ(redirect->region, "asia");
  auto bye = c.Wait<rt::Disconnect>();
  ASSERT_TRUE(bye);
  EXPECT_EQ(bye->cause, rt::DisconnectCause::Redirected);
  auto endpoint = rt::Endpoint::Parse(redirect->endpoint);
  ASSERT_TRUE(endpoint);
  RawClient& followed = NewClient();
  auto welcome = followed.Login(*endpoint, MakeHello("traveller", "", "asia"));
  ASSERT_TRUE(welcome);
  EXPECT_EQ(welcome->region, "asia");
  EXPECT_TRUE(Create(followed, "far away"));
  // The second server serves only its own region.
  RawClient& lost = NewClient();
  EXPECT_FALSE(lost.Login(*endpoint, MakeHello("lost", "", "eu")));
  auto refused = lost.Wait<rt::Disconnect>();
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->cause, rt::DisconnectCause::InvalidRegion);
}

}  // namespace
}  // namespace game::server
