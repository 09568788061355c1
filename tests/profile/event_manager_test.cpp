#include "profile/event_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/platform/reachability.h"
#include "profile/progression.h"
#include "profile/usage_event_sink.h"
#include "profile_fixture.h"

namespace game_test {
namespace {

using engine::NetworkReach;

class EventManagerTest : public ProfileFixture {
 protected:
  std::string Recorded() {
    std::ifstream in(device.usageEvents().file());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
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

}  // namespace
}  // namespace game_test
