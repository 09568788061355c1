// The store on real files that cannot be written or read: a full disk, no
// file left for the journal, a read-only folder, file or mount, files the
// player cannot read, special files. The stored profile is read and never
// lost; what cannot be written is held and written once the fault is gone.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/settings_store.h"
#include "support/files.h"
#include "support/isolated_child.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::IsolatedChild;
using testing_support::LogCapture;
using testing_support::ReadAll;
using testing_support::TempDir;

constexpr int kNobody = IsolatedChild::kNobody;
constexpr long long kDiskBytes = 4 << 20;

void Own(const fs::path& path, int uid, mode_t mode) {
  ASSERT_EQ(chown(path.c_str(), static_cast<uid_t>(uid), static_cast<gid_t>(uid)), 0);
  ASSERT_EQ(chmod(path.c_str(), mode), 0);
}

// Expects the child to pass; a refused setup skips the case.
#define EXPECT_CHILD_PASSES(setup, body)                                         \
  do {                                                                           \
    std::string why;                                                             \
    const auto result = IsolatedChild::Run(setup, body, why);                    \
    if (result == IsolatedChild::Result::Skipped) GTEST_SKIP() << why;           \
    EXPECT_EQ(result, IsolatedChild::Result::Passed) << why;                     \
  } while (false)

class SettingsStoreFaultsTest : public ::testing::Test {
 protected:
  SettingsStoreFaultsTest() {
    // Reachable by the other user some cases run as.
    chmod(top_.path().c_str(), 0755);
    fs::create_directory(folder_);
  }

  fs::path File() const { return folder_ / SettingsStore::kFileName; }

  // A profile at level 30, closed cleanly.
  void StoreProfile() const {
    SettingsStore store(File());
    ASSERT_TRUE(store.SetInt("niveau", 30));
    ASSERT_TRUE(store.SetString("1", "110"));
  }

  TempDir top_;
  fs::path folder_ = top_.path() / "data";
};

// A fault made after the profile is stored, and how it goes away.
struct Fault {
  const char* what;
  IsolatedChild::Setup setup;
  std::function<std::string(const fs::path& folder)> make;  // a reason to skip, or ""
  std::function<void(const fs::path& folder)> mend;
  const char* logged;
};

// The store is read with the fault, a change is held (not reported saved),
// and written once the fault is mended; the next launch reads it.
TEST_F(SettingsStoreFaultsTest, AStoreThatCannotBeWrittenIsReadAndItsChangesWrittenLater) {
  const std::vector<Fault> faults = {
      {"read-only folder",
       {false, kNobody},
       [](const fs::path& f) {
         chmod(f.c_str(), 0555);
         return std::string();
       },
       [](const fs::path& f) { chmod(f.c_str(), 0755); },
       "cannot be written"},
      {"read-only file",
       {false, kNobody},
       [](const fs::path& f) {
         chmod((f / SettingsStore::kFileName).c_str(), 0444);
         return std::string();
       },
       // The journal the reading made has the file's mode.
       [](const fs::path& f) {
         for (const fs::directory_entry& e : fs::directory_iterator(f)) chmod(e.path().c_str(), 0644);
       },
       "cannot be written"},
      {"read-only mount",
       {true, -1},
       [](const fs::path& f) { return IsolatedChild::BindReadOnly(f) ? "" : "no read-only bind mount"; },
       [](const fs::path& f) { IsolatedChild::Unmount(f); },
       "cannot be written"},
      {"a folder in place of the journal",
       {false, -1},
       [](const fs::path& f) {
         fs::create_directory(f / "settings.db-wal");
         return std::string();
       },
       [](const fs::path& f) { fs::remove(f / "settings.db-wal"); },
       "settings.db-wal is not a regular file"},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.what);
    fs::remove_all(folder_);
    fs::create_directory(folder_);
    StoreProfile();
    Own(folder_, kNobody, 0755);
    Own(File(), kNobody, 0644);
    EXPECT_CHILD_PASSES(fault.setup, [&] {
      if (std::string skip = fault.make(folder_); !skip.empty()) return skip;
      {
        LogCapture log;
        SettingsStore store(File());
        EXPECT_TRUE(log.Contains(fault.logged));
        EXPECT_TRUE(log.Contains("it is read as stored"));
        EXPECT_EQ(store.GetInt("niveau"), 30);
        EXPECT_EQ(store.GetString("1"), "110");
        EXPECT_EQ(store.saveState(), SaveState::Saved) << "nothing to write yet";
        EXPECT_FALSE(store.SetInt("niveau", 31));
        EXPECT_FALSE(store.SetString("2", "100"));
        EXPECT_EQ(store.GetInt("niveau"), 31);
        EXPECT_EQ(store.saveState(), SaveState::Held);
        EXPECT_FALSE(store.Retry());
        fault.mend(folder_);
        EXPECT_TRUE(store.Retry());
        EXPECT_EQ(store.saveState(), SaveState::Saved);
        EXPECT_TRUE(store.SetInt("lang", 2));
      }
      LogCapture log;
      SettingsStore next(File());
      EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
      EXPECT_EQ(next.GetInt("niveau"), 31);
      EXPECT_EQ(next.GetString("1"), "110");
      EXPECT_EQ(next.GetString("2"), "100");
      EXPECT_EQ(next.GetInt("lang"), 2);
      return std::string();
    });
    EXPECT_FALSE(fs::exists(File().string() + ".damaged"));
  }
}

// A disk full when the game starts, and one that fills while it runs.
TEST_F(SettingsStoreFaultsTest, AFullDiskKeepsTheProfileAndWritesTheChangesWhenSpaceIsBack) {
  EXPECT_CHILD_PASSES((IsolatedChild::Setup{true, -1}), [&] {
    if (!IsolatedChild::MountTmpfs(folder_, kDiskBytes)) return std::string("no tmpfs mount");
    StoreProfile();
    fs::path filler = IsolatedChild::FillDisk(folder_);
    {
      SettingsStore store(File());
      EXPECT_EQ(store.GetInt("niveau"), 30);
      EXPECT_FALSE(store.SetInt("niveau", 31));
      EXPECT_EQ(store.saveState(), SaveState::Held);
      fs::remove(filler);
      EXPECT_TRUE(store.Retry());
    }
    {
      SettingsStore store(File());
      EXPECT_EQ(store.GetInt("niveau"), 31);
      // Fills mid-session: sets before are on disk, those after held.
      for (int i = 0; i < 50; ++i) EXPECT_TRUE(store.SetString("a" + std::to_string(i), std::string(200, 'a')));
      filler = IsolatedChild::FillDisk(folder_);
      bool refused = false;
      for (int i = 0; i < 300; ++i) refused |= !store.SetString("b" + std::to_string(i), std::string(2000, 'b'));
      EXPECT_TRUE(refused) << "the disk never filled";
      EXPECT_EQ(store.GetString("b299"), std::string(2000, 'b'));
      fs::remove(filler);
      EXPECT_TRUE(store.SetInt("niveau", 32)) << "a set writes what was held";
      EXPECT_EQ(store.saveState(), SaveState::Saved);
    }
    SettingsStore store(File());
    EXPECT_EQ(store.GetInt("niveau"), 32);
    EXPECT_EQ(store.GetString("a49"), std::string(200, 'a'));
    EXPECT_EQ(store.GetString("b299"), std::string(2000, 'b'));
    return std::string();
  });
}

// No file can be made for the journal: the store is read without it.
TEST_F(SettingsStoreFaultsTest, NoFileLeftForTheJournalKeepsTheProfile) {
  EXPECT_CHILD_PASSES((IsolatedChild::Setup{true, -1}), [&] {
    if (!IsolatedChild::MountTmpfs(folder_, kDiskBytes, 8)) return std::string("no tmpfs mount");
    StoreProfile();
    std::vector<fs::path> fillers;
    for (int i = 0; i < 16; ++i) {
      fs::path f = folder_ / ("f" + std::to_string(i));
      int fd = open(f.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
      if (fd < 0) break;
      close(fd);
      fillers.push_back(f);
    }
    {
      LogCapture log;
      SettingsStore store(File());
      EXPECT_TRUE(log.Contains("cannot be written"));
      EXPECT_EQ(store.GetInt("niveau"), 30);
      EXPECT_FALSE(store.SetInt("niveau", 31));
      for (const fs::path& f : fillers) fs::remove(f);
    }
    SettingsStore store(File());
    EXPECT_EQ(store.GetInt("niveau"), 31) << "written as the store closed";
    return std::string();
  });
}

// A store the player cannot read is left exactly as it is: writing this
// session's defaults over it would lose the profile.
TEST_F(SettingsStoreFaultsTest, AStoreThatCannotBeReadIsNeverWrittenOver) {
  StoreProfile();
  Own(folder_, kNobody, 0755);
  Own(File(), 0, 0600);
  const std::string before = ReadAll(File());
  EXPECT_CHILD_PASSES((IsolatedChild::Setup{false, kNobody}), [&] {
    LogCapture log;
    SettingsStore store(File());
    EXPECT_TRUE(log.Contains("cannot be read"));
    EXPECT_TRUE(log.Contains("not saved"));
    EXPECT_EQ(store.saveState(), SaveState::NotSaved);
    EXPECT_FALSE(store.HasKey("niveau"));
    EXPECT_FALSE(store.SetInt("niveau", 1));
    EXPECT_EQ(store.GetInt("niveau"), 1) << "this session still reads what it set";
    EXPECT_FALSE(store.Retry());
    return std::string();
  });
  EXPECT_EQ(ReadAll(File()), before);
  EXPECT_FALSE(fs::exists(File().string() + ".damaged"));
  SettingsStore store(File());
  EXPECT_EQ(store.GetInt("niveau"), 30);
}

// Special files in place of the store or its journal never block the game.
TEST_F(SettingsStoreFaultsTest, SpecialFilesAreRefusedWithoutBlocking) {
  struct Case {
    const char* what;
    const char* name;
    bool profileRead;
  };
  const Case cases[] = {
      {"a pipe in place of the store", "settings.db", false},
      {"a folder in place of the store", "settings.db", false},
      {"a pipe in place of the journal", "settings.db-wal", true},
      {"a pipe in place of its index", "settings.db-shm", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder_);
    fs::create_directory(folder_);
    if (c.profileRead) StoreProfile();
    const fs::path special = folder_ / c.name;
    if (std::string(c.what).find("folder") != std::string::npos)
      fs::create_directory(special);
    else
      ASSERT_EQ(mkfifo(special.c_str(), 0600), 0);
    EXPECT_CHILD_PASSES((IsolatedChild::Setup{}), [&] {
      alarm(30);  // a hang fails the case instead of the whole run
      LogCapture log;
      SettingsStore store(File());
      EXPECT_TRUE(log.Contains("is not a regular file"));
      EXPECT_EQ(store.GetInt("niveau"), c.profileRead ? 30 : 0);
      EXPECT_FALSE(store.SetInt("niveau", 5));
      EXPECT_EQ(store.saveState(), c.profileRead ? SaveState::Held : SaveState::NotSaved);
      return std::string();
    });
    EXPECT_FALSE(fs::is_regular_file(special));
  }
}

TEST_F(SettingsStoreFaultsTest, AnEmptyFileIsSaidAndStartedAfresh) {
  testing_support::WriteAll(File(), "");
  {
    LogCapture log;
    SettingsStore store(File());
    EXPECT_EQ(log.Count(File().string() + " is empty"), 1);
    EXPECT_TRUE(store.SetInt("niveau", 3));
  }
  LogCapture log;
  SettingsStore store(File());
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(store.GetInt("niveau"), 3);
}

}  // namespace
}  // namespace engine
