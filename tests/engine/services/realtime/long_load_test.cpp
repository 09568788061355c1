// A slow device whose match load holds its frame longer than the server's
// silent-client limit: it must stay in the room, and what the others sent
// meanwhile reaches its game only after the load, in order.
#include <atomic>
#include <chrono>
#include <thread>

#include "client_fixture.h"

namespace engine::realtime {
namespace {

using Clock = std::chrono::steady_clock;
using Lines = std::vector<std::string>;

// The server's limit is shortened for the test; the load lasts three times as long.
constexpr std::uint32_t kSilenceLimitMs = 2000;
constexpr auto kPicture = std::chrono::milliseconds(500);  // one picture drawn in code
constexpr int kDrawnOneByOne = 8;
constexpr int kDrawnTogether = 8;  // on two threads

struct SaysStarted : Component {
  Lines* lines = nullptr;
  void Start() override { lines->push_back("match started"); }
};

// Pictures made at their first use, one after the other, then a batch made
// side by side, the way a court's textures are painted when it loads.
void SlowMatch(Game& g, Clock::duration& took, bool& heardDuringLoad) {
  for (int i = 0; i < kDrawnOneByOne + kDrawnTogether; ++i)
    g.engine->resources().Register<int>("picture" + std::to_string(i), [](Engine&) {
      std::this_thread::sleep_for(kPicture);
      return std::make_shared<int>(0);
    });
  g.engine->scenes().Register(7, "match", [&g, &took, &heardDuringLoad](Engine& e) {
    const Clock::time_point start = Clock::now();
    const std::size_t heard = g.recorder.lines.size();
    for (int i = 0; i < kDrawnOneByOne; ++i) e.resources().Load<int>(e, "picture" + std::to_string(i));
    std::vector<std::string> batch;
    for (int i = kDrawnOneByOne; i < kDrawnOneByOne + kDrawnTogether; ++i) batch.push_back("picture" + std::to_string(i));
    e.resources().Prepare(e, batch, 2);
    took = Clock::now() - start;
    heardDuringLoad = g.recorder.lines.size() != heard;
    g.recorder.lines.push_back("match built");
    e.CreateObject("match").AddComponent<SaysStarted>().lines = &g.recorder.lines;
  });
}

TEST_F(ClientFixture, ADeviceWhoseMatchLoadOutlastsTheSilenceLimitStaysInTheRoom) {
  server = std::make_unique<ServerThread>(game::server::ServerConfig{.dataDir = dir.path(), .clientTimeoutMs = kSilenceLimitMs});
  ASSERT_TRUE(server->started());
  auto g = Room(2);
  Game& master = *g[0];
  Game& slow = *g[1];
  master.engine->scenes().Register(7, "match", [](Engine&) {});
  Clock::duration took{};
  bool heardDuringLoad = false;
  SlowMatch(slow, took, heardDuringLoad);
  master.recorder.lines.clear();
  slow.recorder.lines.clear();

  ASSERT_TRUE(master.client.LoadScene(7));
  master.client.RaiseEvent(9, {}, Receivers::Others);
  // The master's device goes on at its own pace while the other loads.
  std::atomic<bool> done = false;
  std::thread masterDevice([&] {
    while (!done) {
      master.engine.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  const Clock::time_point until = Clock::now() + std::chrono::seconds(60);
  while (!slow.recorder.Saw("event 9 from 1") && !slow.recorder.Saw("disconnected ConnectionLost") &&
         Clock::now() < until) {
    slow.engine.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A few more frames on both sides: a drop would show by now.
  for (int i = 0; i < 30; ++i) {
    slow.engine.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  done = true;
  masterDevice.join();

  EXPECT_GT(took, std::chrono::milliseconds(3 * kSilenceLimitMs - 500));
  EXPECT_FALSE(heardDuringLoad);
  EXPECT_EQ(slow.recorder.lines, (Lines{"match built", "match started", "event 9 from 1"}));
  EXPECT_TRUE(slow.client.InRoom());
  EXPECT_EQ(slow.engine->activeScene().number, 7);
  EXPECT_EQ(master.recorder.lines, Lines{});
  EXPECT_TRUE(master.client.Player(2));
}

}  // namespace
}  // namespace engine::realtime
