/*
 * Checks how Reachability tells local network, mobile data and no network apart. Build lays out
 * small imitations of the sys and proc trees in a temporary folder, from the links and routes of a
 * Case, and Reachability is pointed at these instead of the system's own. The last test checks
 * that an answer given through Set wins over the files.
 */
#include "engine/platform/reachability.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>
#include "support/temp_dir.h"


namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// What marks a link as a modem when its name and type do not: a control channel folder, a line in
// uevent, or the class its device belongs to.
enum class Mark { None, ControlChannel, DeviceType, WwanClass };

struct Link {
  std::string name;
  std::string operstate = "up";
  std::string type = "1";
  // Empty means that no carrier file is written, not an empty one.
  std::string carrier = "";
  Mark mark = Mark::None;
};

// One line of the route table, with tabs between its columns. The defaults describe a default
// route that is up: destination and mask are all zeros, and the lowest bit of the hexadecimal
// flags is set.
std::string Route(const std::string& name, int metric, const std::string& destination = "00000000",
                  const std::string& flags = "0003", const std::string& mask = "00000000") {
  return name + "\t" + destination + "\t0101A8C0\t" + flags + "\t0\t0\t" + std::to_string(metric) + "\t" + mask +
         "\t0\t0\t0";
}

struct Case {
  const char* what;
  std::vector<Link> links;
  std::vector<std::string> routes;  // none: no route file at all
  NetworkReach expected;
};

class ReachabilityTest : public ::testing::Test {
 protected:
  fs::path Sys() const { return root_.path() / "sys"; }
  fs::path Proc() const { return root_.path() / "proc"; }

  static void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  void Build(const Case& c) const {
    // Cases share one root, so the trees of the case before must go first, or its links and routes
    // would count in this one.
    fs::remove_all(Sys());
    fs::remove_all(Proc());
    fs::create_directories(Sys() / "class/net");
    for (const Link& link : c.links) {
      const fs::path dir = Sys() / "class/net" / link.name;
      Write(dir / "operstate", link.operstate + "\n");
      Write(dir / "type", link.type + "\n");
      if (!link.carrier.empty()) Write(dir / "carrier", link.carrier + "\n");
      Write(dir / "uevent", "INTERFACE=" + link.name + "\nIFINDEX=2\n" +
                                (link.mark == Mark::DeviceType ? "DEVTYPE=wwan\n" : ""));
      if (link.mark == Mark::ControlChannel) fs::create_directories(dir / "device/usbmisc/cdc-wdm0");
      if (link.mark == Mark::WwanClass) {
        fs::create_directories(Sys() / "class/wwan");
        fs::create_directories(dir / "device");
        fs::create_directory_symlink("../../../../wwan", dir / "device/subsystem");
      }
    }
    // Leaves the file out entirely, which differs from a table holding only its header.
    if (c.routes.empty()) return;
    std::string table = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
    for (const std::string& line : c.routes) table += line + "\n";
    Write(Proc() / "net/route", table);
  }

  TempDir root_;
};

TEST_F(ReachabilityTest, AnswerFollowsTheRouteAndTheLinks) {
  const Link lo{"lo", "unknown", "772", "1"};
  const Link eth{"eth0"};
  const Link wlan{"wlan0"};
  const Link wwan{"wwan0"};
  // Among usable default routes the lowest metric decides: Wi-Fi at 600 beats the modem at 700,
  // and the modem at 100 beats Wi-Fi at 600. A default route whose flags are 0000 does not count,
  // even at metric 0. The broken lines mostly name wwan0, so accepting one with a bad metric, mask
  // or flags would turn the answer into mobile data.
  const Case cases[] = {
      {"nothing at all", {}, {}, NetworkReach::None},
      {"only loopback", {lo, {"lo2", "up", "772"}}, {}, NetworkReach::None},
      {"wired with a default route", {lo, eth}, {Route("eth0", 100)}, NetworkReach::LocalNetwork},
      {"wi-fi without a route table", {wlan}, {}, NetworkReach::LocalNetwork},
      {"wired but down", {lo, {"eth0", "down"}}, {Route("eth0", 100)}, NetworkReach::None},
      {"tunnel of unknown state with carrier", {{"tun0", "unknown", "65534", "1"}}, {}, NetworkReach::LocalNetwork},
      {"modem route", {lo, wwan, {"eth0", "down"}}, {Route("wwan0", 100)}, NetworkReach::MobileData},
      {"modem with a control channel",
       {{"usb0", "up", "1", "", Mark::ControlChannel}},
       {Route("usb0", 100)},
       NetworkReach::MobileData},
      {"modem by device type",
       {{"enx0c5b8f279a64", "up", "1", "", Mark::DeviceType}},
       {Route("enx0c5b8f279a64", 100)},
       NetworkReach::MobileData},
      {"modem in the wwan class", {{"mhi0", "up", "1", "", Mark::WwanClass}}, {Route("mhi0", 100)},
       NetworkReach::MobileData},
      {"raw-IP link", {{"rmnet_data0", "up", "519"}}, {Route("rmnet_data0", 100)}, NetworkReach::MobileData},
      {"wi-fi has the lower metric", {wwan, wlan}, {Route("wwan0", 700), Route("wlan0", 600)},
       NetworkReach::LocalNetwork},
      {"modem has the lower metric", {wwan, wlan}, {Route("wlan0", 600), Route("wwan0", 100)},
       NetworkReach::MobileData},
      {"modem up without a default route",
       {lo, wwan},
       {Route("wwan0", 100, "0000A8C0", "0001", "00FFFFFF")},
       NetworkReach::None},
      {"modem default route not up", {wwan, eth}, {Route("wwan0", 0, "00000000", "0000")},
       NetworkReach::LocalNetwork},
      {"garbage in the route table",
       {eth},
       {"garbage", "wwan0 zz 0 0003 0 0 x 00000000", "wwan0\t00000000", std::string("\0\xff\x01", 3),
        Route("wwan0", -1), Route("wwan0", 5, "00000000", "0003", "0000000G"),
        Route("wwan0", 5, "00000000", "zz")},
       NetworkReach::LocalNetwork},
  };
  for (const Case& c : cases) {
    Build(c);
    // Built after the files are in place and new for each case, so no answer carries over.
    EXPECT_EQ(Reachability(Sys(), Proc()).Current(), c.expected) << c.what;
  }
}

TEST_F(ReachabilityTest, RouteNamesCannotReachOutsideTheInterfaces) {
  // Beside the interfaces, a raw-IP link type that a "../x" name would find.
  Build({"", {{"eth0"}}, {Route("../x", 1)}, NetworkReach::None});
  // Joined to the interface folder, "../x" would lead to this file and make the answer mobile
  // data. The name has to be refused, which leaves eth0, a link that is up, to decide.
  Write(Sys() / "class/x/type", "519\n");
  EXPECT_EQ(Reachability(Sys(), Proc()).Current(), NetworkReach::LocalNetwork);
}

TEST_F(ReachabilityTest, ASetAnswerHolds) {
  Build({"", {{"wwan0"}}, {Route("wwan0", 100)}, NetworkReach::MobileData});
  Reachability reachability(Sys(), Proc());
  // The files still describe a modem with a default route, so None can only come from this call.
  reachability.Set(NetworkReach::None);
  EXPECT_EQ(reachability.Current(), NetworkReach::None);
}

}  // namespace
}  // namespace engine
