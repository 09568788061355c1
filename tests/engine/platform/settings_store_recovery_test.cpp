// The store after damage and crashes: a bad file is moved aside, a killed game
// loses no set that had returned.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/settings_store.h"
#include "support/files.h"
#include "support/kill_loop.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::KillLoop;
using testing_support::LogCapture;
using testing_support::ReadAll;
using testing_support::TempDir;
using testing_support::WriteAll;

// The generator is seeded by the caller, so equal n and seed give equal bytes.
// EarlierDamagedCopiesAreKept relies on this: it calls RandomBytes(4096, 3) a second time to
// compare with the moved file.
std::string RandomBytes(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string bytes(n, '\0');
  for (char& c : bytes) c = static_cast<char>(rng());
  return bytes;
}

// A real store file of several pages, closed cleanly, cut to a fraction.
std::string TruncatedStore(const fs::path& scratch, double fraction) {
  {
    // The inner scope destroys the store before ReadAll runs, so the bytes are those of a closed
    // file.
    SettingsStore store(scratch);
    // The values alone come to 2000 × 100 = 200,000 bytes, enough for many pages. "key1" is among
    // the keys, and ExpectFreshWorkingStore looks for it to see that no old row got into the new
    // store.
    for (int i = 0; i < 2000; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
  }
  std::string bytes = ReadAll(scratch);
  // The cast drops the fraction: 0.5 of 4097 bytes keeps 2048.
  return bytes.substr(0, static_cast<std::size_t>(bytes.size() * fraction));
}

// Gives a valid SQLite file whose settings table lacks the key, kind and value columns. The
// scratch path must not exist yet: on a leftover store the CREATE TABLE would fail, and the bytes
// returned would be those of an ordinary store.
std::string OtherSchema(const fs::path& scratch) {
  sqlite3* db = nullptr;
  sqlite3_open(scratch.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE settings (name TEXT, data BLOB)", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return ReadAll(scratch);
}

class SettingsStoreRecoveryTest : public ::testing::Test {
 protected:
  fs::path File() const { return folder_.path() / SettingsStore::kFileName; }
  fs::path Damaged(const std::string& suffix = "") const {
    return folder_.path() / (std::string(SettingsStore::kFileName) + ".damaged" + suffix);
  }

  // The store opens empty, works, and stays put on the next launch.
  void ExpectFreshWorkingStore() const {
    {
      SettingsStore store(File());
      // This set happens in a scope of its own, so the second store below has to read it back from
      // disk.
      EXPECT_FALSE(store.HasKey("key1"));
      EXPECT_TRUE(store.SetInt("lang", 2));
    }
    // Capture starts after the first store is gone, so a line here could only mean that the
    // reopened file was judged bad again.
    LogCapture log;
    SettingsStore store(File());
    EXPECT_EQ(store.GetInt("lang"), 2);
    EXPECT_TRUE(log.lines().empty());
  }

  TempDir folder_;
};

TEST_F(SettingsStoreRecoveryTest, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
  const fs::path scratch = folder_.path() / "scratch.db";
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"random bytes", RandomBytes(8192, 1)});
  cases.push_back({"text", "player=3\n"});
  cases.push_back({"truncated to half", TruncatedStore(scratch, 0.5)});
  fs::remove(scratch);
  cases.push_back({"truncated mid-page", TruncatedStore(scratch, 0.37)});
  fs::remove(scratch);
  // The explicit length 16 takes the 15 visible characters and the NUL that ends the SQLite magic;
  // without it the string would stop before the NUL. With the 4080 random bytes the file is 4096
  // long.
  cases.push_back({"right magic, random rest", std::string("SQLite format 3\0", 16) + RandomBytes(4080, 2)});
  cases.push_back({"another table", OtherSchema(scratch)});
  fs::remove(scratch);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteAll(File(), c.bytes);
    {
      // The capture must exist before the store, because the constructor does the moving and the
      // logging.
      LogCapture log;
      SettingsStore store(File());
      // One line, naming both files.
      EXPECT_EQ(log.lines().size(), 1u);
      EXPECT_EQ(log.Count("settings store " + File().string() + " is damaged"), 1);
      // The trailing space makes the match end at ".damaged", so a numbered name such as
      // ".damaged.1" would not count.
      EXPECT_EQ(log.Count("moved it to " + Damaged().string() + " "), 1);
    }
    // Comparing inside EXPECT_TRUE keeps binary contents out of the failure output.
    EXPECT_TRUE(ReadAll(Damaged()) == c.bytes) << "the damaged copy differs from the file";
    ExpectFreshWorkingStore();
    // A copy left here would push the next case's file to a numbered name, and the checks on
    // Damaged() would fail.
    fs::remove(Damaged());
    fs::remove(File());
  }
}

TEST_F(SettingsStoreRecoveryTest, EarlierDamagedCopiesAreKept) {
  WriteAll(Damaged(), "first");
  WriteAll(Damaged(".1"), "second");
  // ".damaged" and ".damaged.1" are taken, so the file has to go to ".damaged.2", with both
  // earlier copies untouched.
  WriteAll(File(), RandomBytes(4096, 3));
  LogCapture log;
  { SettingsStore store(File()); }
  EXPECT_EQ(ReadAll(Damaged()), "first");
  EXPECT_EQ(ReadAll(Damaged(".1")), "second");
  EXPECT_TRUE(ReadAll(Damaged(".2")) == RandomBytes(4096, 3));
  EXPECT_EQ(log.Count(Damaged(".2").string()), 1);
}

TEST_F(SettingsStoreRecoveryTest, UnopenableStoreKeepsSettingsInMemory) {
  // A regular file stands where the store's folder should be, so no database can be created below
  // it.
  WriteAll(folder_.path() / "notAFolder", "x");
  LogCapture log;
  SettingsStore store(folder_.path() / "notAFolder" / SettingsStore::kFileName);
  EXPECT_EQ(log.Count("in memory"), 1);
  // A false result means not saved, yet the value is still readable from this store.
  EXPECT_FALSE(store.SetString("nom", "Bob")) << "not on disk";
  EXPECT_EQ(store.GetString("nom"), "Bob");
  EXPECT_EQ(store.saveState(), SaveState::Held);
  EXPECT_EQ(ReadAll(folder_.path() / "notAFolder"), "x");
}

// "k3", "v12": built by appending, which GCC 12 does not misreport (-Wrestrict).
std::string Numbered(const char* prefix, int n) { return std::string(prefix).append(std::to_string(n)); }

// The writer child: set after set, reporting each one that returned.
[[noreturn]] void WriteUntilKilled(const fs::path& file, int reports, int keys) {
  SettingsStore store(file);
  // Numbers start at 0 and go up by one per report, which lets the checker work out the set in
  // flight from the count of reports.
  for (std::int32_t i = 0;; ++i) {
    std::string key = Numbered("k", i % keys);
    // The kind follows i % 3 and the key i % keys. With 7 keys, k0 gets int 0, float 7, string
    // "v14", then int 21, so a key changes kind at each rewrite.
    bool stored = i % 3 == 0   ? store.SetInt(key, i)
                  : i % 3 == 1 ? store.SetFloat(key, static_cast<float>(i))
                               : store.SetString(key, Numbered("v", i));
    // The report goes out only after the set returned. A failed write gives -1, which also differs
    // from the size, and _exit leaves without running the store's destructor.
    if (!stored || write(reports, &i, sizeof i) != sizeof i) _exit(2);
  }
}

// Rebuilds key, kind and value from the number alone, so it must stay in step with
// WriteUntilKilled. For i = 12 and 7 keys it expects the int 12 under "k5".
bool Holds(const SettingsStore& store, int keys, std::int32_t i) {
  std::string key = Numbered("k", i % keys);
  switch (i % 3) {
    case 0: return store.GetInt(key) == i;
    case 1: return store.GetFloat(key) == static_cast<float>(i);
    default: return store.GetString(key) == Numbered("v", i);
  }
}

TEST_F(SettingsStoreRecoveryTest, EverySetThatReturnedSurvivesAKill) {
  constexpr int kKeys = 7;
  const KillLoop::Counts counts = KillLoop::Run(
      "settings store", 250, folder_.path(), [](const fs::path& file, int reports) { WriteUntilKilled(file, reports, kKeys); },
      [](const fs::path& file, const std::vector<std::int32_t>& done) {
        KillLoop::Verdict verdict;
        LogCapture log;
        SettingsStore store(file);
        verdict.readable = KillLoop::OpenedCleanly(log, done) && !fs::exists(file.string() + ".damaged");
        // Each key holds its last reported set, or the one in flight at the kill.
        const std::int32_t inFlight = static_cast<std::int32_t>(done.size());
        std::map<int, std::int32_t> last;
        // Later numbers overwrite earlier ones. After reports 0 to 9, last[2] is 9 and last[3] is
        // 3; set 10 was in flight, so k3 may hold either 3 or 10.
        for (std::int32_t n : done) last[n % kKeys] = n;
        for (int k = 0; k < kKeys; ++k) {
          const bool inFlightHere = inFlight % kKeys == k && Holds(store, kKeys, inFlight);
          // A key with no reported set must be absent, unless the set in flight was its first.
          const bool right = last.count(k) ? Holds(store, kKeys, last[k]) : !store.HasKey(Numbered("k", k));
          if (!right && !inFlightHere) ++verdict.lost;
        }
        return verdict;
      });
  KillLoop::ExpectClean(counts);
}

}  // namespace
}  // namespace engine
