/*
 * Checks how PicturesSource lists a folder, turns a picked file into its current frame and finds
 * the default folder. Most tests fill a temporary folder with real, misnamed or damaged files and
 * point a source at it. Successive picks act on one frame, size and frame number, so the order of
 * picks within a test matters. The last test sets up environment variables and a user-dirs.dirs
 * file instead.
 */
#include "engine/services/pictures_source.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

#include "engine/platform/scoped_env.h"
#include "support/files.h"
#include "support/log_capture.h"
#include "support/picture_files.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::Quarters;
using testing_support::TempDir;

// Writes a small PNG whose modification time is `age` seconds in the past.
void Picture(const fs::path& path, int age) {
  // The bytes are PNG whatever extension the path has. A failed ASSERT leaves only this helper;
  // the calling test carries on.
  ASSERT_TRUE(testing_support::WritePng(path, Quarters(8, 8)));
  fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(age));
}

TEST(PicturesSource, ListsPicturesNewestFirstAndNothingElse) {
  TempDir dir;
  Picture(dir.path() / "old.png", 300);
  Picture(dir.path() / "new.jpg", 10);
  Picture(dir.path() / "middle.PNG", 100);
  // Real picture bytes and the newest time: were content the test, this file would come first in
  // the list.
  Picture(dir.path() / "notes.txt", 1);
  fs::create_directory(dir.path() / "folder.png");
  PicturesSource source(dir.path());
  const std::vector<fs::path> want = {dir.path() / "new.jpg", dir.path() / "middle.PNG", dir.path() / "old.png"};
  EXPECT_EQ(source.List(), want);
  EXPECT_TRUE(source.Available());
}

TEST(PicturesSource, ListsAtMostTwoHundredOfTheNewest) {
  TempDir dir;
  // Ages fall from 1000 s for p0 to 796 s for p204, so a higher number is newer. The 200 newest
  // are p204 down to p5, and p0 to p4 drop out.
  for (int i = 0; i < 205; ++i) Picture(dir.path() / ("p" + std::to_string(i) + ".png"), 1000 - i);
  const std::vector<fs::path> list = PicturesSource(dir.path()).List();
  ASSERT_EQ(list.size(), 200u);
  EXPECT_EQ(list.front(), dir.path() / "p204.png");
  EXPECT_EQ(list.back(), dir.path() / "p5.png");
}

TEST(PicturesSource, AnEmptyOrMissingFolderIsNotAvailable) {
  TempDir dir;
  testing_support::WriteAll(dir.path() / "readme.txt", "no pictures here");
  EXPECT_FALSE(PicturesSource(dir.path()).Available());
  EXPECT_FALSE(PicturesSource(dir.path() / "missing").Available());
  PicturesSource source(dir.path());
  EXPECT_FALSE(source.Start());
  EXPECT_FALSE(source.Playing());
}

TEST(PicturesSource, APickIsTheFrameReducedToTheLongSide) {
  TempDir dir;
  ASSERT_TRUE(testing_support::WritePng(dir.path() / "small.png", Quarters(640, 480)));
  ASSERT_TRUE(testing_support::WriteJpeg(dir.path() / "big.jpg", Quarters(4000, 3000)));
  PicturesSource source(dir.path());
  EXPECT_EQ(source.frameNumber(), 0u);
  ASSERT_TRUE(source.Pick(dir.path() / "small.png"));
  EXPECT_EQ(source.width(), 640);
  EXPECT_EQ(source.height(), 480);
  EXPECT_TRUE(testing_support::IsUprightQuarters(source.frame()));
  // 4000x3000 shrinks to a long side of 2048, and 3000 * 2048 / 4000 gives 1536. The 640x480
  // picture above is under that limit and keeps its size.
  ASSERT_TRUE(source.Pick(dir.path() / "big.jpg"));
  EXPECT_EQ(source.width(), 2048);
  EXPECT_EQ(source.height(), 1536);
  EXPECT_TRUE(testing_support::IsUprightQuarters(source.frame()));
  EXPECT_EQ(source.frameNumber(), 2u);
}

TEST(PicturesSource, AFailedPickKeepsTheFrameAndSaysWhy) {
  TempDir dir;
  ASSERT_TRUE(testing_support::WritePng(dir.path() / "good.png", Quarters(16, 8)));
  testing_support::WriteAll(dir.path() / "bad.png", "garbage");
  testing_support::WriteAll(dir.path() / "empty.jpg", "");
  Picture(dir.path() / "gone.png", 0);
  PicturesSource source(dir.path());
  // The listing does not look inside files, so the garbage and the empty file count too.
  ASSERT_EQ(source.List().size(), 4u);
  fs::remove(dir.path() / "gone.png");  // between the listing and the pick
  ASSERT_TRUE(source.Pick(dir.path() / "good.png"));
  for (const char* name : {"bad.png", "empty.jpg", "gone.png"}) {
    testing_support::LogCapture log;
    EXPECT_FALSE(source.Pick(dir.path() / name)) << name;
    EXPECT_TRUE(log.Contains(name)) << name;
    EXPECT_EQ(source.width(), 16);
    EXPECT_EQ(source.frameNumber(), 1u);
  }
}

TEST(PicturesSource, TheDefaultFolderFollowsTheUserDirsSetting) {
  TempDir home;
  testing_support::ScopedEnv env;
  env.Set("HOME", home.path().string());
  env.Set("XDG_CONFIG_HOME", std::nullopt);
  fs::create_directories(home.path() / ".config");
  struct Case {
    const char* line;
    fs::path want;
  };
  // A null line leaves the setting out. The bare home folder, a relative path and an unclosed
  // quote all fall back to Pictures under HOME.
  const Case cases[] = {
      {nullptr, home.path() / "Pictures"},
      {"XDG_PICTURES_DIR=\"$HOME/Images\"", home.path() / "Images"},
      {"XDG_PICTURES_DIR=\"/srv/photos\"", "/srv/photos"},
      {"XDG_PICTURES_DIR=\"$HOME/\"", home.path() / "Pictures"},  // turned off
      {"XDG_PICTURES_DIR=\"relative\"", home.path() / "Pictures"},
      {"XDG_PICTURES_DIR=\"$HOME/Unclosed", home.path() / "Pictures"},
  };
  for (const Case& c : cases) {
    // The unnamed stream closes at the end of the statement, so the file is complete before
    // DefaultFolder reads it. Opening it again truncates it, so no case sees the previous line.
    std::ofstream(home.path() / ".config/user-dirs.dirs")
        << "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n" << (c.line ? c.line : "") << "\n";
    EXPECT_EQ(PicturesSource::DefaultFolder(), c.want) << (c.line ? c.line : "none");
  }
  TempDir config;
  // The file in .config still exists, but the one in XDG_CONFIG_HOME now decides. $HOME inside it
  // still means the home folder.
  env.Set("XDG_CONFIG_HOME", config.path().string());
  std::ofstream(config.path() / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";
  EXPECT_EQ(PicturesSource::DefaultFolder(), home.path() / "Fotos");
  env.Set("HOME", std::nullopt);
  EXPECT_EQ(PicturesSource::DefaultFolder(), fs::path());
}

}  // namespace
}  // namespace engine
