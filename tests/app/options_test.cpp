#include <gtest/gtest.h>

#include "app/options.h"

namespace app {
namespace {

TEST(Options, ParsesEveryOption) {
  Options o;
  auto err = ParseOptions({"--scene", "3", "--lang", "th", "--windowed", "800x600", "--fullscreen", "--data-dir",
                           "/tmp/x", "--headless"},
                          o);
  ASSERT_FALSE(err);
  EXPECT_EQ(o.scene, 3);
  EXPECT_EQ(o.lang, "th");
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 600);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.dataDir, "/tmp/x");
}

TEST(Options, RefusesMalformedValues) {
  const std::vector<std::vector<std::string>> bad = {
      {"--scene"}, {"--scene", "x"}, {"--lang", "de"}, {"--windowed", "800"},
      {"--windowed", "0x600"}, {"--data-dir"}, {"--frobnicate"},
  };
  for (const auto& args : bad) {
    Options o;
    EXPECT_TRUE(ParseOptions(args, o)) << args[0];
  }
}

}  // namespace
}  // namespace app
