/*
 * Tests where the game keeps its files and how it writes them. The folder tests set environment
 * variables and compare the paths that FromEnvironment picks, including the case of a user without
 * a home. The others work in temporary folders: file names are resolved or refused, files are
 * replaced atomically, and leftovers of interrupted writes are cleared. Refusals, failed writes
 * and removals must also show up in the log, which LogCapture counts.
 */
#include "engine/platform/app_data.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/scoped_env.h"
#include "support/files.h"
#include "support/isolated_child.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::LogCapture;
using testing_support::ReadAll;
using testing_support::ScopedEnv;
using testing_support::TempDir;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Counts folders and hidden files as well but does not descend, so a stray temporary file next to
// the target shows up in the number.
int FilesIn(const fs::path& folder) {
  int n = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++n;
  return n;
}

TEST(AppDataTest, FoldersFollowTheEnvironment) {
  TempDir home;
  ScopedEnv env;
  env.Set("HOME", home.path().string());
  env.Set("XDG_DATA_HOME", std::nullopt);
  // A relative path is treated as if the variable were not set, so the state folder falls back to
  // the one under HOME.
  env.Set("XDG_STATE_HOME", "relative/is/ignored");
  AppData fallback = *AppData::FromEnvironment();
  EXPECT_EQ(fallback.DataFolder(), home.path() / ".local/share/petanque");
  EXPECT_EQ(fallback.StateFolder(), home.path() / ".local/state/petanque");
  // FromEnvironment also creates the folder; nothing else in this test does.
  EXPECT_TRUE(fs::is_directory(home.path() / ".local/share/petanque"));

  env.Set("XDG_DATA_HOME", (home.path() / "data").string());
  env.Set("XDG_STATE_HOME", (home.path() / "state").string());
  AppData xdg = *AppData::FromEnvironment();
  EXPECT_EQ(xdg.DataFolder(), home.path() / "data/petanque");
  EXPECT_EQ(xdg.StateFolder(), home.path() / "state/petanque");

  // The first argument replaces the data folder as it stands, with no petanque part added, and
  // leaves the state folder to the environment. The second does the same for the state folder.
  AppData overridden = *AppData::FromEnvironment(home.path() / "chosen");
  EXPECT_EQ(overridden.DataFolder(), home.path() / "chosen");
  EXPECT_EQ(overridden.StateFolder(), home.path() / "state/petanque");
  AppData both = *AppData::FromEnvironment(home.path() / "chosen", home.path() / "chosen");
  EXPECT_EQ(both.StateFolder(), home.path() / "chosen");
}

TEST(AppDataTest, NamesResolveOnlyInsideTheDataFolder) {
  TempDir folder;
  AppData data(folder.path() / "data", folder.path() / "state");
  // A leading slash stands for the data folder and not for the root of the file system, so the
  // name means the same with or without it.
  EXPECT_EQ(data.Resolve("/photo.png"), folder.path() / "data/photo.png");
  EXPECT_EQ(data.Resolve("apercu.png"), folder.path() / "data/apercu.png");
  EXPECT_EQ(data.Resolve("/.hidden"), folder.path() / "data/.hidden");
  // Two leading dots followed by more are an ordinary file name. Only a name that is exactly a dot
  // or two dots must be refused.
  EXPECT_EQ(data.Resolve("/..photo.png"), folder.path() / "data/..photo.png");

  // Names with a further slash are refused even when they would end up inside the folder, as
  // a/../b.png would. The last entry needs its explicit length of 7, because the string would
  // otherwise end at the zero byte and become the valid name /x.
  const std::string refused[] = {"",     "/",          "..",       "/..",           "/.",
                                 "/../x.png", "//etc/passwd", "/a/b.png", "a/../b.png", std::string("/x\0.png", 7)};
  for (const std::string& name : refused) {
    LogCapture log;
    EXPECT_EQ(data.Resolve(name), std::nullopt) << name;
    // Exactly one line per refused name.
    EXPECT_EQ(log.Count("refused"), 1) << name;
  }
}

TEST(AppDataTest, AtomicWriteReplacesTheWholeFileAndLeavesNothingBehind) {
  TempDir folder;
  const fs::path file = folder.path() / "photo.png";
  ASSERT_TRUE(AppData::WriteFileAtomic(file, Bytes("old picture")));
  ASSERT_TRUE(AppData::WriteFileAtomic(file, Bytes("new")));
  EXPECT_EQ(ReadAll(file), "new");
  // Empty content is a valid write: it leaves an empty file and neither fails nor removes the old
  // one.
  ASSERT_TRUE(AppData::WriteFileAtomic(file, {}));
  EXPECT_EQ(fs::file_size(file), 0u);
  // Three writes leave one entry, so no temporary file remains beside the target.
  EXPECT_EQ(FilesIn(folder.path()), 1);
}

TEST(AppDataTest, FailedAtomicWriteIsReportedAndLeavesTheTargetAlone) {
  TempDir folder;
  const fs::path blocker = folder.path() / "photo.png";
  // A folder that bears the target's name makes the write fail, and the file inside shows that its
  // content is left alone.
  fs::create_directory(blocker);
  fs::path inBlocker = blocker / "kept";
  std::ofstream(inBlocker) << "x";
  struct Case {
    const char* what;
    fs::path target;
  };
  const Case cases[] = {{"missing folder", folder.path() / "missing/photo.png"},
                        {"a folder in the way", blocker}};
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_FALSE(AppData::WriteFileAtomic(c.target, Bytes("picture"))) << c.what;
    // The message names the file that was asked for, not a temporary one.
    EXPECT_EQ(log.Count("cannot write " + c.target.string()), 1) << c.what;
  }
  EXPECT_EQ(ReadAll(inBlocker), "x");
  // Only the blocking folder is left, so a failed write clears up after itself too.
  EXPECT_EQ(FilesIn(folder.path()), 1);
}

// A user without a home: nothing, with a log line, unless every folder is given.
TEST(AppDataTest, WithoutAHomeFolderThereIsNoAppData) {
  TempDir folder;
  std::string why;
  // The lambda runs through IsolatedChild, whose verdict comes back in result and its explanation
  // in why. Where that cannot be done, the test is skipped and not failed.
  const auto result = testing_support::IsolatedChild::Run({false, 54321}, [&] {
    ScopedEnv env;
    env.Set("HOME", std::nullopt);
    env.Set("XDG_DATA_HOME", std::nullopt);
    env.Set("XDG_STATE_HOME", "relative");
    {
      LogCapture log;
      EXPECT_EQ(AppData::FromEnvironment(), std::nullopt);
      EXPECT_EQ(AppData::FromEnvironment(folder.path() / "data"), std::nullopt) << "the state needs a home too";
      // One line for each of the two refused calls.
      EXPECT_EQ(log.Count("no home folder"), 2);
    }
    // With both folders given, no home is needed.
    EXPECT_NE(AppData::FromEnvironment(folder.path() / "data", folder.path() / "data"), std::nullopt);
    env.Set("XDG_STATE_HOME", (folder.path() / "state").string());
    // An absolute state folder from the environment does as well as one passed in, so the data
    // folder alone is now enough.
    EXPECT_NE(AppData::FromEnvironment(folder.path() / "data"), std::nullopt);
    return std::string();
  }, why);
  if (result == testing_support::IsolatedChild::Result::Skipped) GTEST_SKIP() << why;
  EXPECT_EQ(result, testing_support::IsolatedChild::Result::Passed) << why;
}

// What a killed write left is removed; another game's write in progress,
// and files that only look alike, stay.
TEST(AppDataTest, LeftoversOfKilledWritesAreRemoved) {
  TempDir folder;
  // A leftover is the target's name, then .tmp- and six characters. This one is also made five
  // minutes old below, so that it no longer counts as a write in progress.
  const fs::path old = folder.path() / "apercu.png.tmp-Ab12Cd";
  // The first has a matching name but is new, so it may belong to a write still under way.
  const std::vector<fs::path> kept = {folder.path() / "apercu.png.tmp-Zz99Yy", folder.path() / "notes.tmp-short",
                                      folder.path() / ".tmp-Ab12Cd", folder.path() / "apercu.png"};
  for (const fs::path& p : kept) std::ofstream(p) << "x";
  std::ofstream(old) << "x";
  fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::minutes(5));
  // Made as old as the real leftover, so only its five-character ending keeps this file from being
  // removed.
  fs::last_write_time(kept[1], fs::file_time_type::clock::now() - std::chrono::minutes(5));
  // A folder with a matching name and a sufficient age must stay as well: only files are removed.
  fs::create_directory(folder.path() / "photo.png.tmp-Qq11Ww");
  fs::last_write_time(folder.path() / "photo.png.tmp-Qq11Ww", fs::file_time_type::clock::now() - std::chrono::minutes(5));
  LogCapture log;
  AppData::RemoveLeftovers(folder.path());
  EXPECT_FALSE(fs::exists(old));
  EXPECT_EQ(log.Count("removed " + old.string()), 1);
  for (const fs::path& p : kept) EXPECT_TRUE(fs::exists(p)) << p;
  EXPECT_TRUE(fs::is_directory(folder.path() / "photo.png.tmp-Qq11Ww"));
}

}  // namespace
}  // namespace engine
