#include "engine/platform/app_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/scoped_env.h"
#include "support/files.h"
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
  env.Set("XDG_STATE_HOME", "relative/is/ignored");
  AppData fallback = AppData::FromEnvironment();
  EXPECT_EQ(fallback.DataFolder(), home.path() / ".local/share/petanque");
  EXPECT_EQ(fallback.StateFolder(), home.path() / ".local/state/petanque");
  EXPECT_TRUE(fs::is_directory(home.path() / ".local/share/petanque"));

  env.Set("XDG_DATA_HOME", (home.path() / "data").string());
  env.Set("XDG_STATE_HOME", (home.path() / "state").string());
  AppData xdg = AppData::FromEnvironment();
  EXPECT_EQ(xdg.DataFolder(), home.path() / "data/petanque");
  EXPECT_EQ(xdg.StateFolder(), home.path() / "state/petanque");

  AppData overridden = AppData::FromEnvironment(home.path() / "chosen");
  EXPECT_EQ(overridden.DataFolder(), home.path() / "chosen");
  EXPECT_EQ(overridden.StateFolder(), home.path() / "state/petanque");
}

TEST(AppDataTest, NamesResolveOnlyInsideTheDataFolder) {
  TempDir folder;
  AppData data(folder.path() / "data", folder.path() / "state");
  EXPECT_EQ(data.Resolve("/photo.png"), folder.path() / "data/photo.png");
  EXPECT_EQ(data.Resolve("apercu.png"), folder.path() / "data/apercu.png");
  EXPECT_EQ(data.Resolve("/.hidden"), folder.path() / "data/.hidden");
  EXPECT_EQ(data.Resolve("/..photo.png"), folder.path() / "data/..photo.png");

  const std::string refused[] = {"",     "/",          "..",       "/..",           "/.",
                                 "/../x.png", "//etc/passwd", "/a/b.png", "a/../b.png", std::string("/x\0.png", 7)};
  for (const std::string& name : refused) {
    LogCapture log;
    EXPECT_EQ(data.Resolve(name), std::nullopt) << name;
    EXPECT_EQ(log.Count("refused"), 1) << name;
  }
}

TEST(AppDataTest, AtomicWriteReplacesTheWholeFileAndLeavesNothingBehind) {
  TempDir folder;
  const fs::path file = folder.path() / "photo.png";
  ASSERT_TRUE(AppData::WriteFileAtomic(file, Bytes("old picture")));
  ASSERT_TRUE(AppData::WriteFileAtomic(file, Bytes("new")));
  EXPECT_EQ(ReadAll(file), "new");
  ASSERT_TRUE(AppData::WriteFileAtomic(file, {}));
  EXPECT_EQ(fs::file_size(file), 0u);
  EXPECT_EQ(FilesIn(folder.path()), 1);
}

TEST(AppDataTest, FailedAtomicWriteIsReportedAndLeavesTheTargetAlone) {
  TempDir folder;
  const fs::path blocker = folder.path() / "photo.png";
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
    EXPECT_EQ(log.Count("cannot write " + c.target.string()), 1) << c.what;
  }
  EXPECT_EQ(ReadAll(inBlocker), "x");
  EXPECT_EQ(FilesIn(folder.path()), 1);
}

}  // namespace
}  // namespace engine
