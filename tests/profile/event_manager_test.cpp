/*
 * Checks when usage events are sent and what reaches their file. The manager tests set the network
 * reach and the level first, because the start event goes out inside StartOne, and then compare
 * the whole file. The sink tests call UsageEventSink directly for escaping, a path that cannot be
 * opened, a full disk and a pipe.
 */
#include "profile/event_manager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/platform/reachability.h"
#include "profile/progression.h"
#include "profile/usage_event_sink.h"
#include "profile_fixture.h"
#include "support/files.h"
#include "support/isolated_child.h"

namespace game_test {
namespace {

using engine::NetworkReach;

class EventManagerTest : public ProfileFixture {
 protected:
  // A file that was never created reads as an empty string, so "nothing sent" needs no separate
  // case.
  std::string Recorded() {
    std::ifstream in(device.usageEvents().file());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // With mobile data set, the start event is already recorded when this returns. The engine owns
  // the component behind the reference.
  game::EventManager& StartOne() {
    auto& events = eng().CreateObject("Events").AddComponent<game::EventManager>();
    te.Step(1);
    return events;
  }
};

TEST_F(EventManagerTest, EventsLeaveOnlyOverMobileData) {
  game::Progression::Level = 7;
  for (NetworkReach reach : {NetworkReach::None, NetworkReach::LocalNetwork}) {
    device.reachability().Set(reach);
    // Both the start and the complete event are tried under each reach, and neither may leave a
    // line.
    StartOne().PostComplete();
  }
  EXPECT_EQ(Recorded(), "");

  device.reachability().Set(NetworkReach::MobileData);
  StartOne();
  EXPECT_EQ(Recorded(), "{\"event\":\"V2level_start\",\"params\":{\"V2level_index\":\"7\"}}\n");
}

TEST_F(EventManagerTest, CompleteReportsTheLevelRecordedAtStart) {
  device.reachability().Set(NetworkReach::MobileData);
  game::Progression::Level = 4;
  game::EventManager& events = StartOne();
  // The level moves on during play; the complete event must still carry 4, the value kept at the
  // start.
  game::Progression::Level = 9;
  events.PostComplete();
  EXPECT_EQ(Recorded(),
            "{\"event\":\"V2level_start\",\"params\":{\"V2level_index\":\"4\"}}\n"
            "{\"event\":\"V2level_complete\",\"params\":{\"V2level_index\":\"4\"}}\n");
}

TEST(UsageEventSink, ValuesAreEscapedIntoValidJson) {
  const std::string line = game::UsageEventSink::Line(
      "e", {{"quote\"back\\slash", "line\nfeed\ttab\x01"}, {"thai", "ผู้เล่น"}, {"bad", "a\xff" "b\xc3"}});
  EXPECT_EQ(line,
            "{\"event\":\"e\",\"params\":{\"quote\\\"back\\\\slash\":\"line\\nfeed\\ttab\\u0001\","
            "\"thai\":\"ผู้เล่น\",\"bad\":\"a\\ufffdb\\ufffd\"}}\n");
}

TEST(UsageEventSink, AnUnwritableFileIsLoggedNotFatal) {
  testing_support::LogCapture log;
  game::UsageEventSink("/nonexistent-folder/events.jsonl").Send("e", {});
  EXPECT_TRUE(log.Contains("usage event e not recorded"));
}

// A line cut short by a full disk is taken back, with the real cause, so the
// file keeps one valid line per event; a pipe in its place never blocks.
TEST(UsageEventSink, LinesAreWholeOrNotThere) {
  testing_support::TempDir dir;
  chmod(dir.path().c_str(), 0755);
  const std::filesystem::path folder = dir.path() / "state";
  std::filesystem::create_directory(folder);
  std::string why;
  const auto result = testing_support::IsolatedChild::Run({true, -1}, [&] {
    // A file system of 64 KiB is quickly filled and leaves the real disk alone.
    if (!testing_support::IsolatedChild::MountTmpfs(folder, 64 * 1024)) return std::string("no tmpfs mount");
    const game::UsageEventSink sink(folder / "events.jsonl");
    sink.Send("first", {});
    const std::filesystem::path filler = testing_support::IsolatedChild::FillDisk(folder);
    testing_support::LogCapture log;
    // With pages of 4096 bytes, the start of this line still fits behind the first one while the
    // rest needs a page the full disk cannot give. That produces the partial write that has to be
    // undone.
    sink.Send("long", {{"text", std::string(6000, 'x')}});  // more than the free end of the file's page
    EXPECT_TRUE(log.Contains("usage event long not recorded"));
    EXPECT_TRUE(log.Contains("No space left on device"));
    EXPECT_EQ(testing_support::ReadAll(folder / "events.jsonl"), game::UsageEventSink::Line("first", {}));
    std::filesystem::remove(filler);
    sink.Send("next", {});
    // The next line follows the first directly, with no fragment of the long one between them.
    EXPECT_EQ(testing_support::ReadAll(folder / "events.jsonl"),
              game::UsageEventSink::Line("first", {}) + game::UsageEventSink::Line("next", {}));
    return std::string();
  }, why);
  if (result == testing_support::IsolatedChild::Result::Skipped) GTEST_SKIP() << why;
  EXPECT_EQ(result, testing_support::IsolatedChild::Result::Passed) << why;

  const std::filesystem::path pipe = dir.path() / "pipe.jsonl";
  // Nobody reads this pipe, so a plain blocking open for writing would wait for ever.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  testing_support::LogCapture log;
  game::UsageEventSink(pipe).Send("e", {});
  EXPECT_TRUE(log.Contains("usage event e not recorded in " + pipe.string() + ": not a regular file"));
}

}  // namespace
}  // namespace game_test
