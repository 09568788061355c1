/*
 * Checks how a command line becomes an `Options` value and what a launch then does with it.
 * ParseOptions fills the structure, ServerAddress weighs it against the environment, and
 * ApplyOptions carries the seed and the language to the random source and the device before a
 * scene is loaded. The help text is also compared with the scenes really registered and with the
 * README. Several tests touch state shared by the whole process (an environment variable, the
 * random source, the fader and translation statics), so they set it themselves before relying on
 * it.
 */
#include <gtest/gtest.h>

#include "app/camera_check_scene.h"
#include "app/court_picture_scene.h"
#include "app/court_viewer_scene.h"
#include "app/options.h"

#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/scene_table.h"
#include "app/text_browser_scene.h"
#include "app/ui_test_scene.h"
#include "app/viewer_scene.h"
#include "engine/core/random.h"
#include "engine/platform/app_data.h"
#include "match/scene_solo.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "profile/progression.h"
#include "profile/traductions.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace app {
namespace {

TEST(Options, ParsesEveryOption) {
  Options o;
  auto err = ParseOptions({"--scene", "3", "--lang", "th", "--windowed", "800x600", "--fullscreen", "--data-dir",
                           "/tmp/x", "--headless", "--screenshot", "shot.png", "--after", "2.5", "--simulate-gyro", "--seed", "18446744073709551615",
                           "--server", "127.0.0.1:5055", "--camera", "pictures", "--pictures-dir", "/tmp/p",
                           "--input-script", "master.txt"},
                          o);
  ASSERT_FALSE(err);
  EXPECT_EQ(o.scene, 3);
  EXPECT_EQ(o.lang, "th");
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 600);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.dataDir, "/tmp/x");
  EXPECT_EQ(o.screenshot, "shot.png");
  EXPECT_DOUBLE_EQ(o.after, 2.5);
  EXPECT_TRUE(o.simulateGyro);
  // This is 2^64 - 1, the largest seed that fits; one more is among the refused values below.
  EXPECT_EQ(o.seed, 18446744073709551615u);
  EXPECT_EQ(o.server, "127.0.0.1:5055");
  EXPECT_EQ(o.camera, engine::CameraMode::Pictures);
  EXPECT_EQ(o.picturesDir, "/tmp/p");
  EXPECT_EQ(o.inputScript, "master.txt");
}

TEST(Options, TheServerComesFromTheOptionThenTheEnvironmentElseIsLocal) {
  Options o;
  // The shell running the tests may already define the variable, so it is cleared before the local
  // case is checked. It is cleared again at the end because later tests in the same process would
  // see it.
  unsetenv("PETANQUE_SERVER");
  EXPECT_EQ(ServerAddress(o), "");
  setenv("PETANQUE_SERVER", "127.0.0.1:6000", 1);
  EXPECT_EQ(ServerAddress(o), "127.0.0.1:6000");
  // A malformed variable gives the same empty address as no variable at all, and the option still
  // wins over it.
  setenv("PETANQUE_SERVER", "not an address", 1);
  EXPECT_EQ(ServerAddress(o), "");
  o.server = "127.0.0.1:7000";
  EXPECT_EQ(ServerAddress(o), "127.0.0.1:7000");
  unsetenv("PETANQUE_SERVER");
}

TEST(Options, RefusesMalformedValues) {
  // Besides missing and non-numeric values, the list holds the edges: a zero width, a port above
  // 65535, a negative seed, digits followed by a letter, and 2^64, one past the largest seed.
  const std::vector<std::vector<std::string>> bad = {
      {"--scene"}, {"--scene", "x"}, {"--lang", "de"}, {"--windowed", "800"},
      {"--windowed", "0x600"}, {"--data-dir"}, {"--frobnicate"}, {"--screenshot"},
      {"--after", "-1"}, {"--after", "soon"}, {"--seed"}, {"--seed", "-1"}, {"--seed", "12a"},
      {"--seed", ""}, {"--seed", "18446744073709551616"}, {"--server"}, {"--server", "127.0.0.1"},
      {"--server", "host:99999"}, {"--camera"}, {"--camera", "phone"}, {"--pictures-dir"},
      {"--pictures-dir", ""},
  };
  for (const auto& args : bad) {
    Options o;
    EXPECT_TRUE(ParseOptions(args, o)) << args[0];
  }
}

}  // namespace
}  // namespace app

namespace app {
namespace {

// These numbers are what the "lang" key of the store holds, so changing one would give another
// meaning to choices already saved.
TEST(Options, LanguageCodesMapToStoredNumbers) {
  const std::pair<const char*, int> cases[] = {{"fr", 0}, {"en", 1}, {"th", 2}, {"es", 3}};
  for (const auto& [code, number] : cases) EXPECT_EQ(LanguageNumber(code), number) << code;
}

}  // namespace
}  // namespace app

namespace app {
namespace {

// Every scene a launch can start with, as main registers them.
std::set<int> RegisteredScenes() {
  testing_support::TestEngine te;
  RegisterScenes(te.engine());
  RegisterViewerScene(te.engine());
  RegisterUiTestScene(te.engine());
  RegisterTextBrowserScene(te.engine());
  RegisterCourtViewerScene(te.engine());
  RegisterCameraCheckScene(te.engine());
  RegisterCourtPictureScene(te.engine());
  std::set<int> numbers;
  for (const auto& [number, entry] : te->scenes().all()) numbers.insert(number);
  return numbers;
}

// The numbers the --scene paragraph of a usage text names.
std::set<int> ListedScenes(const std::string& usage) {
  const std::size_t from = usage.find("--scene N"), to = usage.find("--lang");
  if (from == std::string::npos || to == std::string::npos) return {};
  // The 9 is the length of "--scene N", skipped on both counts. The paragraph ends at the first
  // "--lang" in the text, so that option must not be mentioned earlier.
  const std::string paragraph = usage.substr(from + 9, to - from - 9);
  std::set<int> numbers;
  // The word boundaries keep only numbers standing alone: "800x600" yields none. Any other lone
  // number written in this paragraph would be taken for a scene.
  const std::regex number("\\b[0-9]+\\b");
  for (std::sregex_iterator it(paragraph.begin(), paragraph.end(), number), end; it != end; ++it)
    numbers.insert(std::stoi(it->str()));
  return numbers;
}

TEST(Options, HelpAndTheReadmeListTheScenesThatExist) {
  const std::set<int> scenes = RegisteredScenes();
  // The sets must be equal, so the test fails both for a registered scene the help leaves out and
  // for a listed one that does not exist.
  EXPECT_EQ(ListedScenes(UsageText()), scenes);
  std::ifstream in(std::string(PETANQUE_SOURCE_DIR) + "/README.md");
  std::stringstream readme;
  readme << in.rdbuf();
  // The README shows the option lines as a block indented by four spaces.
  std::stringstream usage(UsageText());
  std::string line;
  std::getline(usage, line);  // "Usage: ./play [options]"
  // Each usage line loses its first two characters and gains four spaces, so "  --lang" is sought
  // as "    --lang". The line break at the end makes the whole line match, not just its beginning.
  // A usage line needs at least two characters, since substr throws on a shorter one.
  while (std::getline(usage, line))
    EXPECT_NE(readme.str().find("    " + line.substr(2) + "\n"), std::string::npos) << line;
}

TEST(Options, TheSeedReplaysTheRandomSource) {
  // Declared before the engine so that it is destroyed after it: the folder still exists while the
  // device services shut down.
  testing_support::TempDir dir;
  testing_support::TestEngine te;
  auto& device = te->AddSystem<game::DeviceServices>(engine::AppData(dir.path() / "data", dir.path() / "state"));
  Options o;
  o.seed = 77;
  auto draws = [&] {
    ApplyOptions(o, device);
    return std::vector<float>{engine::Random::Value(), engine::Random::Value(), engine::Random::Value()};
  };
  const std::vector<float> first = draws();
  // Moves the generator elsewhere between the two draws, so the equal values can only come from
  // ApplyOptions seeding it again.
  engine::Random::Seed(1);
  EXPECT_EQ(draws(), first);
}

// A launch that starts with the solo match speaks the language the start-up
// scene would have chosen.
TEST(Options, AFirstLaunchTakesTheSystemLanguageWhicheverSceneItStartsWith) {
  struct Case {
    const char* what;
    int stored;  // -1: none
    const char* option;
    int expected;
  };
  // The option beats the stored choice, which beats the system language. With the system set to
  // English (1), a stored 3 stays 3, and "th" replaces that 3 with 2.
  const Case cases[] = {
      {"first launch", -1, "", 1},
      {"a stored choice", 3, "", 3},
      {"the option", 3, "th", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempDir dir;
    testing_support::TestEngine te;
    auto& device = te->AddSystem<game::DeviceServices>(engine::AppData(dir.path() / "data", dir.path() / "state"));
    device.language().Set("en");
    if (c.stored >= 0) device.store().SetInt("lang", c.stored);
    // The fader and the translations are static and would otherwise carry the previous case's
    // state into this one.
    game::Fader::Fading = false;
    game::Traductions::Reset();
    Options o;
    o.scene = game::SceneSolo::kNumero;
    o.lang = c.option;
    // The options are applied before the scene loads, as the match must find its language settled.
    // Both the stored number and the language in use are then checked, since either could be right
    // without the other.
    ApplyOptions(o, device);
    RegisterScenes(te.engine());
    te->LoadSceneNow(o.scene);
    te.Step(2);
    EXPECT_EQ(device.store().GetInt("lang"), c.expected);
    EXPECT_EQ(game::Traductions::Langue(), c.expected);
  }
}

}  // namespace
}  // namespace app
