#include <gtest/gtest.h>

#include "app/options.h"

namespace app {
namespace {

TEST(Options, ParsesEveryOption) {
  Options o;
  auto err = ParseOptions({"--scene", "3", "--lang", "th", "--windowed", "800x600", "--fullscreen", "--data-dir",
                           "/tmp/x", "--headless", "--screenshot", "shot.png", "--after", "2.5", "--simulate-gyro"},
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
}

TEST(Options, RefusesMalformedValues) {
  const std::vector<std::vector<std::string>> bad = {
      {"--scene"}, {"--scene", "x"}, {"--lang", "de"}, {"--windowed", "800"},
      {"--windowed", "0x600"}, {"--data-dir"}, {"--frobnicate"}, {"--screenshot"},
      {"--after", "-1"}, {"--after", "soon"},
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

TEST(Options, LanguageCodesMapToStoredNumbers) {
  const std::pair<const char*, int> cases[] = {{"fr", 0}, {"en", 1}, {"th", 2}, {"es", 3}};
  for (const auto& [code, number] : cases) EXPECT_EQ(LanguageNumber(code), number) << code;
}

}  // namespace
}  // namespace app
