// The games service's database on real files that cannot be written, and
// under kill -9: unlocks and best scores are read as stored, held while the
// file refuses them, written once it takes them, and never lost once written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/services/games_service_store.h"
#include "support/isolated_child.h"
#include "support/kill_loop.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::IsolatedChild;
using testing_support::KillLoop;
using testing_support::LogCapture;
using testing_support::TempDir;

// The kill test walks these ids by modulo, even numbers taking achievements and odd ones boards,
// so achievements repeat after 24 writes and boards after 6.
constexpr int kAchievements = 12;
constexpr int kBoards = 3;

std::string Id(const char* prefix, int n) { return std::string(prefix).append(std::to_string(n)); }

GamesServiceCatalog Catalog() {
  GamesServiceCatalog catalog;
  for (int i = 0; i < kAchievements; ++i) catalog.achievements.push_back({Id("a", i), Id("Achievement ", i)});
  for (int i = 0; i < kBoards; ++i) catalog.leaderboards.push_back({Id("l", i), Id("Board ", i)});
  return catalog;
}

class GamesServiceStoreFaultsTest : public ::testing::Test {
 protected:
  GamesServiceStoreFaultsTest() {
    // One child runs as another user, who must be able to pass through this folder to reach the
    // data folder inside it.
    chmod(top_.path().c_str(), 0755);
    fs::create_directory(folder_);
  }
  fs::path File() const { return folder_ / "games_service.db"; }

  TempDir top_;
  // Declared after top_ because its initializer reads top_, and members are built in declaration
  // order.
  fs::path folder_ = top_.path() / "data";
};

// Turns the child's result into the test's own. GTEST_SKIP returns from this helper only, so a
// test should have nothing left to do after calling it.
void ExpectChildPasses(const IsolatedChild::Setup& setup, const std::function<std::string()>& body) {
  std::string why;
  const auto result = IsolatedChild::Run(setup, body, why);
  if (result == IsolatedChild::Result::Skipped) GTEST_SKIP() << why;
  EXPECT_EQ(result, IsolatedChild::Result::Passed) << why;
}

// A win on a read-only folder, then on a disk that fills: the stored unlocks
// and best read, the new ones held and read back, then written.
TEST_F(GamesServiceStoreFaultsTest, UnlocksAndBestsAreHeldUntilTheFileTakesThem) {
  {
    GamesServiceStore store(File(), Catalog());
    ASSERT_TRUE(store.Unlock("a1", 100));
    ASSERT_TRUE(store.SubmitScore("l0", 30));
  }
  // Only the owner of a folder may change its mode, and the child lifts the write ban itself
  // further down.
  for (const fs::path& f : {folder_, File()})
    ASSERT_EQ(chown(f.c_str(), IsolatedChild::kNobody, IsolatedChild::kNobody), 0);
  // No file can be created in the folder now. SQLite by default puts its journal beside the
  // database, so a write fails although the mode of the database file is unchanged.
  chmod(folder_.c_str(), 0555);
  ExpectChildPasses({false, IsolatedChild::kNobody}, [&] {
    LogCapture log;
    {
      GamesServiceStore store(File(), Catalog());
      EXPECT_TRUE(log.Contains("cannot be written"));
      EXPECT_TRUE(store.usable());
      EXPECT_EQ(store.BestScore("l0"), 30);
      EXPECT_FALSE(store.SubmitScore("l0", 31));
      EXPECT_FALSE(store.Unlock("a2", 200));
      // The stored time of a1 is 100. The false result only says that the file takes nothing for
      // now, and the later time 300 is dropped, as the map below shows.
      EXPECT_FALSE(store.Unlock("a1", 300)) << "held, though already unlocked";
      EXPECT_EQ(store.BestScore("l0"), 31);
      EXPECT_EQ(store.UnlockTimes(), (std::map<std::string, std::int64_t>{{"a1", 100}, {"a2", 200}}));
      EXPECT_EQ(store.saveState(), SaveState::Held);
      EXPECT_FALSE(store.Retry());
      chmod(folder_.c_str(), 0755);
      EXPECT_TRUE(store.Retry());
      EXPECT_EQ(store.saveState(), SaveState::Saved);
    }
    // The first store is closed by now, so these values can come only from the file and not from
    // what that store held in memory.
    GamesServiceStore store(File(), Catalog());
    EXPECT_EQ(store.BestScore("l0"), 31);
    EXPECT_EQ(store.UnlockTimes(), (std::map<std::string, std::int64_t>{{"a1", 100}, {"a2", 200}}));
    return std::string();
  });
}

TEST_F(GamesServiceStoreFaultsTest, AFullDiskHoldsTheWinUntilSpaceIsBack) {
  ExpectChildPasses({true, -1}, [&] {
    if (!IsolatedChild::MountTmpfs(folder_, 1 << 20)) return std::string("no tmpfs mount");
    {
      GamesServiceStore store(File(), Catalog());
      // Stored while there is still room, so the database exists before the disk fills.
      EXPECT_TRUE(store.SubmitScore("l0", 2));
      const fs::path filler = IsolatedChild::FillDisk(folder_);
      bool held = false;
      // A single write may still find room, so the test asks only that at least one of the
      // thirteen was held. The |= operator does not short-circuit, so every call is made even
      // after one has failed.
      for (int i = 0; i < kAchievements; ++i) held |= !store.Unlock(Id("a", i), 1000 + i);
      held |= !store.SubmitScore("l0", 3);
      EXPECT_TRUE(held) << "the disk never filled";
      EXPECT_EQ(store.BestScore("l0"), 3);
      EXPECT_EQ(store.UnlockTimes().size(), static_cast<std::size_t>(kAchievements));
      // The space has to be back before this scope ends, as nothing here calls Retry.
      fs::remove(filler);
    }  // written as it closes
    LogCapture log;
    GamesServiceStore store(File(), Catalog());
    // The capture began after the first store closed, so an empty log speaks for the reopening
    // alone.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(store.BestScore("l0"), 3);
    EXPECT_EQ(store.UnlockTimes().size(), static_cast<std::size_t>(kAchievements));
    return std::string();
  });
}

// The writer child: an unlock or a better score at a time, reporting each
// one that returned.
[[noreturn]] void WriteUntilKilled(const fs::path& file, int reports) {
  GamesServiceStore store(file, Catalog());
  for (std::int32_t i = 0;; ++i) {
    // The number alone says what was written: 27 is odd, 27 / 2 is 13 and 13 % 3 is 1, so it is
    // score 27 on l1. The check after the kill repeats this arithmetic, and the two must change
    // together.
    const bool stored = i % 2 == 0 ? store.Unlock(Id("a", (i / 2) % kAchievements), i)
                                   : store.SubmitScore(Id("l", (i / 2) % kBoards), i);
    // The report goes out only after the store has returned, so a reported number stands for a
    // finished write. Unlocking a0 again at 24 must also return true, or the child would stop
    // there.
    if (!stored || write(reports, &i, sizeof i) != sizeof i) _exit(2);
  }
}

// Every unlock and score that returned is in the file after a kill -9.
TEST_F(GamesServiceStoreFaultsTest, EveryWriteThatReturnedSurvivesAKill) {
  const KillLoop::Counts counts = KillLoop::Run(
      "games service database", 50, folder_, WriteUntilKilled,
      [](const fs::path& file, const std::vector<std::int32_t>& done) {
        KillLoop::Verdict verdict;
        LogCapture log;
        GamesServiceStore store(file, Catalog());
        verdict.readable =
            KillLoop::OpenedCleanly(log, done) && store.usable() && !fs::exists(file.string() + ".damaged");
        std::map<std::string, std::int64_t> firstUnlock, lastScore;
        // For achievements emplace keeps the first number, for boards the assignment keeps the
        // last. When 0 and 24 are both reported, a0 must still carry the time 0.
        for (std::int32_t n : done) {
          if (n % 2 == 0) firstUnlock.emplace(Id("a", (n / 2) % kAchievements), n);
          else lastScore[Id("l", (n / 2) % kBoards)] = n;
        }
        const std::map<std::string, std::int64_t> unlocked = store.UnlockTimes();
        for (const auto& [id, when] : firstUnlock) {
          auto it = unlocked.find(id);
          if (it == unlocked.end() || it->second != when) ++verdict.lost;
        }
        // Scores grow with the number, so the last one reported is the best. A higher stored score
        // is accepted, because the kill can fall between a write and its report. A board without a
        // score reads as -1, below every reported number.
        for (const auto& [id, score] : lastScore)
          if (store.BestScore(id).value_or(-1) < score) ++verdict.lost;
        return verdict;
      });
  KillLoop::ExpectClean(counts);
}

}  // namespace
}  // namespace engine
