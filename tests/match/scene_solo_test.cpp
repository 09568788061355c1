/*
 * Starts a solo level on a simulated wired link and then on a simulated mobile one, and compares
 * the usage event file with what each should leave. A small sys and proc tree is written for the
 * link, and a Reachability reading it replaces the device's own. This has to happen before the
 * scene is loaded, since the report is made during the start of the level.
 */
#include "match/scene_solo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/reachability.h"
#include "solo_fixture.h"
#include "support/files.h"

namespace game_test {
namespace {

namespace fs = std::filesystem;

class SceneSoloTest : public SoloFixture {
 protected:
  // A device whose only link is `link`, up, with the default route through it.
  engine::Reachability Network(const std::string& link) {
    // Each link has its own tree, so the second case finds no trace of the first interface.
    const fs::path sys = dir.path() / link / "sys", proc = dir.path() / link / "proc";
    const fs::path net = sys / "class/net" / link;
    fs::create_directories(net);
    fs::create_directories(proc / "net");
    testing_support::WriteAll(net / "operstate", "up\n");
    testing_support::WriteAll(net / "type", "1\n");
    testing_support::WriteAll(net / "uevent", "INTERFACE=" + link + "\n");
    // A destination and mask of zero make this the default route, and flags 0003 mean up and
    // through a gateway.
    testing_support::WriteAll(proc / "net/route",
                              "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n" +
                                  link + "\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n");
    return engine::Reachability(sys, proc);
  }
  std::string Events() { return testing_support::ReadAll(device.usageEvents().file()); }
};

TEST_F(SceneSoloTest, ALevelStartIsReportedOnlyOverMobileData) {
  store().SetInt("level", 6);
  struct Case {
    const char* link;
    engine::NetworkReach reach;
    const char* recorded;
  };
  const Case cases[] = {
      {"eth0", engine::NetworkReach::LocalNetwork, ""},
      {"wwan0", engine::NetworkReach::MobileData,
       "{\"event\":\"V2level_start\",\"params\":{\"V2level_index\":\"6\"}}\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    // Without this, a line left by an earlier case would be read again; a missing file has to read
    // as empty for the wired case.
    fs::remove(device.usageEvents().file());
    device.reachability() = Network(c.link);
    ASSERT_EQ(device.reachability().Current(), c.reach);
    game::Progression::Load();
    Demarre();
    te.Step(3);
    EXPECT_EQ(Events(), c.recorded);
  }
}

}  // namespace
}  // namespace game_test
