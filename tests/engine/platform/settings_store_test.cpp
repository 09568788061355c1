/*
 * Checks that a get of the matching kind returns what a set stored, also after closing and
 * reopening, and that a bad row spoils only its own key. Each test has its own folder, and Open()
 * builds a new store on the same file there, so dropping one store and opening another stands for
 * a restart. RawRow uses a separate SQLite connection to plant rows of the wrong type or range. It
 * needs the settings table to exist, so a store must have been opened on the file before.
 */
#include "engine/platform/settings_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include "support/log_capture.h"
#include "support/temp_dir.h"


namespace engine {
namespace {

using testing_support::LogCapture;
using testing_support::TempDir;

class SettingsStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return folder_.path() / SettingsStore::kFileName; }
  std::unique_ptr<SettingsStore> Open() const { return std::make_unique<SettingsStore>(File()); }

  // Writes a row behind the store's back, as a damaged file would hold it.
  void RawRow(const char* key, const char* kindSql, const char* valueSql) const {
    // kindSql and valueSql are pasted in as SQL, so the caller picks the storage type: 'douze' is
    // text, 1.5 a real, x'00ff' a blob. The key is put between quotes here and must not contain
    // one itself.
    sqlite3* db = nullptr;
    // In a helper, ASSERT_EQ returns from the helper only; the calling test is marked failed but
    // goes on.
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    std::string sql = std::string("INSERT OR REPLACE INTO settings (key, kind, value) VALUES ('") + key + "', " +
                      kindSql + ", " + valueSql + ")";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }

  TempDir folder_;
};

TEST_F(SettingsStoreTest, ValuesOfEveryKindSurviveReopening) {
  // The length is needed: built from the bare literal, the string would end at the NUL and hold
  // just "a".
  const std::string withNul("a\0b", 3);
  {
    // The scope ends this store before the next one opens, so the values below come from the file.
    auto store = Open();
    EXPECT_TRUE(store->SetInt("Niveau", 42));
    EXPECT_TRUE(store->SetInt("min", INT_MIN));
    EXPECT_TRUE(store->SetInt("max", INT_MAX));
    EXPECT_TRUE(store->SetFloat("jaugeMasse", 0.56f));
    EXPECT_TRUE(store->SetString("nom", "Joueur é ภาษาไทย"));
    EXPECT_TRUE(store->SetString("empty", ""));
    EXPECT_TRUE(store->SetString("nul", withNul));
    EXPECT_TRUE(store->SetInt("Niveau", 43));  // the last set wins
  }
  auto store = Open();
  EXPECT_EQ(store->GetInt("Niveau"), 43);
  EXPECT_EQ(store->GetInt("min"), INT_MIN);
  EXPECT_EQ(store->GetInt("max"), INT_MAX);
  EXPECT_EQ(store->GetFloat("jaugeMasse"), 0.56f);
  EXPECT_EQ(store->GetString("nom"), "Joueur é ภาษาไทย");
  // An absent string also reads as "", so only HasKey shows that the empty value was stored.
  EXPECT_TRUE(store->HasKey("empty"));
  EXPECT_EQ(store->GetString("empty"), "");
  EXPECT_EQ(store->GetString("nul"), withNul);
}

TEST_F(SettingsStoreTest, FloatsComeBackBitExact) {
  const std::uint32_t bits[] = {
      0x00000000,  // 0
      0x80000000,  // -0
      0x00000001,  // smallest subnormal
      0x807fffff,  // largest negative subnormal
      0x00800000,  // FLT_MIN
      0x7f7fffff,  // FLT_MAX
      0x7f800000,  // inf
      0xff800000,  // -inf
      0x7fc00000,  // quiet NaN
      0x7fc12345,  // NaN with a payload
      0x7f800001,  // signalling NaN
      0xffffffff,  // negative NaN, all payload bits
      0x3dcccccd,  // 0.1
      0x3eaaaaab,  // 1/3
  };
  // Keys come from the bit pattern, so 0 and -0 get separate rows, "f0" and "f2147483648".
  auto key = [](std::uint32_t b) { return std::string("f").append(std::to_string(b)); };
  {
    auto store = Open();
    for (std::uint32_t b : bits) store->SetFloat(key(b), std::bit_cast<float>(b));
  }
  auto store = Open();
  // Compared as integers, since as floats a NaN never equals itself and -0 equals 0.
  for (std::uint32_t b : bits) EXPECT_EQ(std::bit_cast<std::uint32_t>(store->GetFloat(key(b))), b) << std::hex << b;
}

TEST_F(SettingsStoreTest, KeysAreCaseSensitiveAndTakenLiterally) {
  auto store = Open();
  store->SetInt("Grav", 1);
  store->SetInt("grav", 2);
  // Pasted into a statement, this key would close the string and drop the table; it has to work as
  // plain text.
  store->SetInt("'; DROP TABLE settings; --", 3);
  store->SetInt("", 4);
  EXPECT_EQ(store->GetInt("Grav"), 1);
  EXPECT_EQ(store->GetInt("grav"), 2);
  EXPECT_FALSE(store->HasKey("GRAV"));
  EXPECT_EQ(store->GetInt("'; DROP TABLE settings; --"), 3);
  EXPECT_EQ(store->GetInt(""), 4);
  EXPECT_FALSE(store->HasKey("grav "));
}

TEST_F(SettingsStoreTest, AbsentKeysReadAsNothing) {
  auto store = Open();
  EXPECT_FALSE(store->HasKey("lang"));
  EXPECT_EQ(store->GetInt("lang"), 0);
  // The bit comparison demands +0; -0 would pass a float comparison.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(store->GetFloat("lang")), 0u);
  EXPECT_EQ(store->GetString("lang"), "");
}

TEST_F(SettingsStoreTest, AKeyHoldsOneKindAndOtherKindsReadAsAbsent) {
  auto store = Open();
  store->SetInt("k", 5);
  EXPECT_TRUE(store->HasKey("k"));
  EXPECT_EQ(store->GetFloat("k"), 0.0f);
  EXPECT_EQ(store->GetString("k"), "");
  // A set replaces kind and value together, so the earlier int 5 is gone and GetInt falls back to
  // 0.
  store->SetString("k", "x");
  EXPECT_EQ(store->GetInt("k"), 0);
  EXPECT_EQ(store->GetString("k"), "x");
  store->SetFloat("k", 2.5f);
  EXPECT_EQ(store->GetFloat("k"), 2.5f);
  EXPECT_EQ(store->GetString("k"), "");
}

TEST_F(SettingsStoreTest, DamagedRowsReadAsAbsentWithALogLine) {
  // The temporary store creates the table, writes one good row and is destroyed at the end of this
  // statement, before RawRow opens the file.
  Open()->SetInt("sound", 7);
  struct Case {
    const char* key;
    const char* kind;
    const char* value;
  };
  // The range cases sit just outside or well beyond the limits: 1099511627776 is 2^40, too big for
  // a 32-bit int, while -1 and 4294967296 (2^32) lie on either side of the unsigned 32-bit range.
  const Case cases[] = {
      {"textInInt", "1", "'douze'"},      {"tooBigInt", "1", "1099511627776"}, {"realInInt", "1", "1.5"},
      {"negativeFloat", "2", "-1"},       {"wideFloat", "2", "4294967296"},    {"textInFloat", "2", "'x'"},
      {"numberInText", "3", "12"},        {"blobInText", "3", "x'00ff'"},      {"nullValue", "1", "NULL"},
      {"unknownKind", "9", "3"},          {"textKind", "'int'", "3"},
  };
  for (const Case& c : cases) RawRow(c.key, c.kind, c.value);

  auto store = Open();
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_FALSE(store->HasKey(c.key)) << c.key;
    EXPECT_EQ(store->GetInt(c.key), 0) << c.key;
    EXPECT_EQ(store->GetFloat(c.key), 0.0f) << c.key;
    EXPECT_EQ(store->GetString(c.key), "") << c.key;
    // Four lines, one for HasKey and one for each of the three getters. The capture is made anew
    // per case, so counts do not add up across rows.
    EXPECT_EQ(log.Count(std::string("\"").append(c.key).append("\" is damaged")), 4) << c.key;
  }
  EXPECT_EQ(store->GetInt("sound"), 7);
  store->SetInt("textInInt", 12);  // a set mends the row
  EXPECT_EQ(store->GetInt("textInInt"), 12);
}

}  // namespace
}  // namespace engine
