/*
 * Checks the static profile held by Progression against the settings store behind it: what Load
 * reads, which defaults it writes back, how damaged values are treated and what the setters keep.
 * A typical test puts raw values in store(), calls Load, then compares the static fields, the
 * store and the captured log. The fields are static and shared by the whole program, so the order
 * of calls within a test matters, above all for the star codes, which depend on the level known
 * before the load. UseStore chooses the store and stands for a new launch.
 */
#include "profile/progression.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <initializer_list>
#include <functional>
#include <set>
#include <string>
#include <type_traits>

#include "engine/platform/settings_store.h"
#include "profile/traductions.h"
#include "profile_fixture.h"

namespace game_test {
namespace {

using game::Progression;

// The third group starts with the version digit 4 and the fourth with one of 8, 9, a or b, as a
// random UUID requires. MatchesRegex compares the whole string, so no anchors are needed.
constexpr const char* kVersion4Id = "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}";

class ProgressionTest : public ProfileFixture {
 protected:
  // Every key the store holds, read from the database file itself, so that a
  // stray write shows up whatever its name.
  std::set<std::string> StoredKeys() const {
    std::set<std::string> keys;
    sqlite3* db = nullptr;
    const std::string file = (dataFolder() / engine::SettingsStore::kFileName).string();
    // Read-only, so looking neither creates the file nor changes it. If it cannot be opened the
    // set stays empty and the comparison in the test fails.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* st = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT key FROM settings", -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) keys.insert(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
      }
      // When the prepare fails the statement is still null, which sqlite3_finalize accepts as a
      // no-op.
      sqlite3_finalize(st);
    }
    // Outside the branch because SQLite can hand back a handle even when opening fails, and that
    // handle has to be closed too.
    sqlite3_close(db);
    return keys;
  }
};

TEST_F(ProgressionTest, FirstLoadStoresOnlyTheMarkedDefaults) {
  Progression::Load();

  // Keys such as "level", "niveau" or "soncli" are left out on purpose: their defaults stay in
  // memory, and finding one of them in the file would be a stray write.
  std::set<std::string> expected = {"region", "lastMenu", "recScoreP", "recScore", "recPrecision",
                                    "recPrecisionP", "coulBoul", "guid", "JaugeCigale", "rs",
                                    "carton", "tcarton", "JaugeVoix", "RestConnet", "Vibr"};
  // Star codes are stored under the bare level number, starting at "0".
  for (int n = 0; n < Progression::kLevels; ++n) expected.insert(std::to_string(n));
  EXPECT_EQ(StoredKeys(), expected);

  auto& s = store();
  EXPECT_EQ(s.GetInt("region"), -1);
  EXPECT_EQ(s.GetInt("lastMenu"), 1);
  for (const char* k : {"recScoreP", "recScore", "recPrecision", "recPrecisionP"}) EXPECT_EQ(s.GetFloat(k), 0.0f) << k;
  EXPECT_EQ(s.GetInt("coulBoul"), 0);
  EXPECT_EQ(s.GetFloat("JaugeCigale"), 1.0f);
  EXPECT_EQ(s.GetFloat("rs"), 1.0f);
  EXPECT_EQ(s.GetInt("carton"), 0);
  EXPECT_EQ(s.GetInt("tcarton"), 0);
  EXPECT_EQ(s.GetFloat("JaugeVoix"), 1.0f);
  EXPECT_EQ(s.GetInt("RestConnet"), 1);
  EXPECT_EQ(s.GetInt("Vibr"), 1);
  // The level reached is 0 at this point. A missing code up to that level becomes "100" and one
  // above it "000", so level 0 alone gets the star code.
  EXPECT_EQ(s.GetString("0"), "100");
  for (int n = 1; n < Progression::kLevels; ++n) EXPECT_EQ(s.GetString(std::to_string(n)), "000") << n;

  // The fields that keep their default in memory only.
  EXPECT_TRUE(Progression::SonsClient);
  EXPECT_TRUE(Progression::ResterConnect);
  EXPECT_TRUE(Progression::Vibrations);
  EXPECT_EQ(Progression::codeFiltre, "-1|-1|1|1|1|1");
  EXPECT_EQ(Progression::Grav, 0);
  EXPECT_EQ(Progression::Mode, 0);
  EXPECT_TRUE(Progression::CibleUI);
  EXPECT_FALSE(Progression::UseGyro);
  EXPECT_FALSE(Progression::TestGyroOk);
  EXPECT_EQ(Progression::NomPartie, "");
  EXPECT_EQ(Progression::PlayerName, "");
  EXPECT_EQ(Progression::Niveau, 0);
  EXPECT_EQ(Progression::NiveauMj, 0);
  EXPECT_EQ(Progression::Level, 1);
  EXPECT_EQ(Progression::Decor, 0);
  EXPECT_EQ(Progression::Boule, 1);
  EXPECT_EQ(Progression::JaugeTir, 0.5f);
  EXPECT_EQ(Progression::JaugePointe, 0.5f);
}

TEST_F(ProgressionTest, GuidIsARandomVersion4IdKeptAcrossLoads) {
  Progression::Load();
  const std::string id = Progression::Guid;
  EXPECT_THAT(id, ::testing::MatchesRegex(kVersion4Id));
  EXPECT_EQ(store().GetString("guid"), id);

  // The second load finds the id under "guid" and must not draw another.
  Progression::Load();
  EXPECT_EQ(Progression::Guid, id);

  // Another profile gets another id.
  testing_support::TempDir other;
  engine::SettingsStore otherStore(other.path() / "s.db");
  // Moves the static profile to an empty store, where Load has to create an id of its own.
  Progression::UseStore(&otherStore);
  Progression::Load();
  EXPECT_NE(Progression::Guid, id);
  // Progression works through the pointer it was given, so it is pointed back before otherStore
  // goes out of scope.
  Progression::UseStore(&store());
}

// Other players keep the id, so only an id that would break the favourites' fields is replaced.
TEST_F(ProgressionTest, AStoredIdIsKeptUnlessEmptyOrHoldingTheFieldSeparator) {
  struct Case {
    const char* stored;
    bool kept;
  };
  // The kept rows show that the form of the id is not checked and its text not tidied: capitals
  // stay capitals and the trailing space stays. An empty text counts as no id, and a single "|"
  // anywhere is enough to have it replaced.
  for (const Case& c : {Case{"not-an-id", true}, Case{"8F14E45F-CEEA-467F-A9F8-A6F8F2B0C3D1", true},
                        Case{"joueur 12 ", true}, Case{"", false}, Case{"ab|cd", false}, Case{"|", false}}) {
    SCOPED_TRACE(c.stored);
    store().SetString("guid", c.stored);
    // The cases share one log, so it is emptied to make the warning belong to the load that
    // follows.
    log.Clear();
    Progression::Load();
    if (c.kept) {
      EXPECT_EQ(Progression::Guid, c.stored);
      EXPECT_EQ(store().GetString("guid"), c.stored);
      EXPECT_FALSE(log.Contains("player id"));
      Progression::Load();  // a restart keeps it too
      EXPECT_EQ(Progression::Guid, c.stored);
    } else {
      EXPECT_THAT(Progression::Guid, ::testing::MatchesRegex(kVersion4Id));
      EXPECT_EQ(store().GetString("guid"), Progression::Guid);
      EXPECT_TRUE(log.Contains("cannot be kept"));
    }
  }
}

TEST_F(ProgressionTest, StoredIntsDecodeAsTheKeyTableSays) {
  struct Case {
    const char* key;
    int stored;
    std::function<int()> field;
    int expected;
  };
  // The flags do not share one decoding. "soncli" is inverted, and just 1 switches it off, so 0
  // and 2 both read as on. "RestConnet" and "testGyro" need exactly 1, so 2 and 3 read as off.
  // "cibleui" takes 2 as on, while "useGyro" takes -1 as off. The ball set is clamped to 1 to 5,
  // and a decor of -1 is a valid value.
  const Case cases[] = {
      {"soncli", 0, [] { return int(Progression::SonsClient); }, 1},
      {"soncli", 2, [] { return int(Progression::SonsClient); }, 1},
      {"soncli", 1, [] { return int(Progression::SonsClient); }, 0},
      {"RestConnet", 1, [] { return int(Progression::ResterConnect); }, 1},
      {"RestConnet", 2, [] { return int(Progression::ResterConnect); }, 0},
      {"Vibr", 0, [] { return int(Progression::Vibrations); }, 0},
      {"Vibr", 1, [] { return int(Progression::Vibrations); }, 1},
      {"cibleui", 0, [] { return int(Progression::CibleUI); }, 0},
      {"cibleui", 2, [] { return int(Progression::CibleUI); }, 1},
      {"useGyro", 1, [] { return int(Progression::UseGyro); }, 1},
      {"useGyro", -1, [] { return int(Progression::UseGyro); }, 0},
      {"testGyro", 1, [] { return int(Progression::TestGyroOk); }, 1},
      {"testGyro", 3, [] { return int(Progression::TestGyroOk); }, 0},
      {"choixBouleJ1", 7, [] { return Progression::Boule; }, 5},
      {"choixBouleJ1", 0, [] { return Progression::Boule; }, 1},
      {"choixBouleJ1", 3, [] { return Progression::Boule; }, 3},
      {"decorSolo", -1, [] { return Progression::Decor; }, -1},
      {"level", 12, [] { return Progression::Level; }, 12},
      {"niveau", 9, [] { return Progression::Niveau; }, 9},
      {"region", 4, [] { return Progression::Region; }, 4},
  };
  for (const Case& c : cases) {
    // The rows run on one store without a reset, so earlier keys are still there. Each row
    // therefore looks at its own field and nothing else.
    store().SetInt(c.key, c.stored);
    Progression::Load();
    EXPECT_EQ(c.field(), c.expected) << c.key << " = " << c.stored;
  }
}

TEST_F(ProgressionTest, BallSetIsClampedAndRewrittenOnlyWhenStored) {
  Progression::Load();
  // Loading with no key gives the default in memory and must not create the key.
  EXPECT_FALSE(store().HasKey("choixBouleJ1"));
  store().SetInt("choixBouleJ1", 7);
  Progression::Load();
  // The clamped number replaces the stored one: 7 becomes 5 here, and -2 becomes 1 below. This
  // differs from the keys with a checked range, where a bad number counts as absent.
  EXPECT_EQ(store().GetInt("choixBouleJ1"), 5);
  store().SetInt("choixBouleJ1", -2);
  Progression::Load();
  EXPECT_EQ(store().GetInt("choixBouleJ1"), 1);
}

TEST_F(ProgressionTest, DecorIsLoggedWhenStoredAndNameKeptWhenAbsent) {
  // Set before the load to show that a missing "PlayerName" leaves the name in memory alone and
  // does not blank it.
  Progression::PlayerName = "Marius";
  Progression::Load();
  EXPECT_EQ(Progression::PlayerName, "Marius");
  EXPECT_FALSE(log.Contains("Load decor"));

  // The log line joins the number to its text without a space, hence "decor3" below.
  store().SetInt("decorSolo", 3);
  store().SetString("PlayerName", "Fanny");
  Progression::Load();
  EXPECT_EQ(Progression::PlayerName, "Fanny");
  EXPECT_TRUE(log.Contains(" ===> Load decor3"));
}

TEST_F(ProgressionTest, CorruptValuesReadAsAbsentAndAreLogged) {
  store().SetString("JaugeVoix", "fort");            // text where a float belongs
  store().SetFloat("region", 2.5f);                  // float where an int belongs
  store().SetFloat("rs", std::nanf(""));             // not a number
  store().SetFloat("JaugeCigale", INFINITY);
  store().SetInt("guid", 7);                         // int where a text belongs
  store().SetInt("Filtre", 3);                       // int where a text belongs
  store().SetString("4", "1x");                      // not a star code
  // A text holding a valid digit is still the wrong type. It is not converted, so the ball set
  // falls back to 1 and not to 5.
  store().SetString("choixBouleJ1", "5");

  Progression::Load();

  EXPECT_EQ(Progression::JaugeVoix, 1.0f);
  EXPECT_EQ(store().GetFloat("JaugeVoix"), 1.0f);  // a stored key gets its default back
  EXPECT_EQ(Progression::Region, -1);
  EXPECT_EQ(store().GetInt("region"), -1);
  EXPECT_EQ(Progression::RenderScale, 1.0f);
  EXPECT_EQ(Progression::JaugeCigale, 1.0f);
  EXPECT_THAT(Progression::Guid, ::testing::MatchesRegex(kVersion4Id));
  EXPECT_EQ(store().GetString("guid"), Progression::Guid);
  EXPECT_EQ(Progression::codeFiltre, "-1|-1|1|1|1|1");
  // A broken code is handled like a missing one: level 4 lies above the level reached, 0, so it
  // gets "000".
  EXPECT_EQ(Progression::Etoiles[4], "000");
  EXPECT_EQ(Progression::Boule, 1);
  // The quotes are part of the search, so a short key such as "rs" cannot match inside another
  // word. The last entry is the damaged value of level 4, not its key.
  for (const char* key : {"\"JaugeVoix\"", "\"region\"", "\"rs\"", "\"JaugeCigale\"", "\"Filtre\"",
                          "\"choixBouleJ1\"", "\"guid\"", "\"1x\""})
    EXPECT_TRUE(log.Contains(key)) << key;
}

TEST_F(ProgressionTest, StarCodesFollowTheLevelReachedBeforeTheLoad) {
  // Set on the field directly, because LoadEtoiles compares with the level in memory. SetNiveau
  // would also write the key, which plays no part here.
  Progression::Niveau = 10;
  store().SetString("3", "000");   // below: counted as won
  store().SetString("4", "010");   // below with a star: kept
  store().SetString("10", "000");  // at the level reached: kept
  store().SetString("20", "011");  // above: kept
  // 9 and 11 have no key: "100" up to the level reached, "000" above.

  Progression::LoadEtoiles();

  const std::pair<int, const char*> expected[] = {{3, "100"}, {4, "010"}, {9, "100"}, {10, "000"},
                                                  {11, "000"}, {20, "011"}, {0, "100"}};
  // Both the array and the store are compared, since codes that were filled in or raised have to
  // be written back as well.
  for (auto [n, code] : expected) {
    EXPECT_EQ(Progression::Etoiles[n], code) << n;
    EXPECT_EQ(store().GetString(std::to_string(n)), code) << n;
  }
}

TEST_F(ProgressionTest, SecondLoadRaisesTheCodesTheFirstLoadFilled) {
  // Load settles the star codes before it takes over the stored level, so the first pass works
  // with 0 although 3 is stored.
  store().SetInt("niveau", 3);
  Progression::Load();  // still believes level 0: 1 to 25 get "000"
  EXPECT_EQ(Progression::Etoiles[2], "000");
  Progression::Load();
  // Level 2 is now below the level reached, 3, so its "000" is raised to "100". Level 3 is not
  // below it and keeps the "000" written by the first pass, although with no stored code it would
  // have been given "100".
  EXPECT_EQ(Progression::Etoiles[2], "100");
  EXPECT_EQ(Progression::Etoiles[3], "000");
}

TEST_F(ProgressionTest, StarCodesOutsideTheLevelsAreRefused) {
  // One past the end and one before the start, through the two different functions. Both refusals
  // are logged, hence the count of 2, and nothing is stored.
  Progression::SaveEtoiles(26, "111");
  Progression::SetEtoiles(-1, "111");
  EXPECT_FALSE(store().HasKey("26"));
  EXPECT_EQ(log.Count("star code for level"), 2);
  // 25 is the last valid level, so the limit itself is accepted.
  Progression::SaveEtoiles(25, "111");
  EXPECT_EQ(store().GetString("25"), "111");
  EXPECT_EQ(Progression::Etoiles[25], "111");
}

TEST_F(ProgressionTest, NiveauIsOnlyRaised) {
  Progression::SetNiveau(6);
  // Emptied after the raise to 6, so that the refused 4 can be shown to leave no line at all.
  log.Clear();
  Progression::SetNiveau(4);
  EXPECT_EQ(Progression::Niveau, 6);
  EXPECT_EQ(store().GetInt("niveau"), 6);
  EXPECT_TRUE(log.lines().empty());
  Progression::SetNiveau(7);
  EXPECT_EQ(store().GetInt("niveau"), 7);
  EXPECT_TRUE(log.Contains("Nouveau niveau : 7"));
}

TEST_F(ProgressionTest, GaugesKeepWholeHundredths) {
  // Values are cut and not rounded: 0.567 is 56.7 hundredths and keeps 56, and 0.999 keeps 99
  // where rounding would give 1.
  const std::pair<float, float> cases[] = {{0.567f, 0.56f}, {0.999f, 0.99f}, {0.5f, 0.5f}, {1.0f, 1.0f}, {0.0f, 0.0f}};
  for (auto [given, kept] : cases) {
    Progression::SetJaugeTir(given);
    Progression::SetJaugePointe(given);
    EXPECT_EQ(Progression::JaugeTir, kept) << given;
    EXPECT_EQ(store().GetFloat("jTir"), kept) << given;
    EXPECT_EQ(store().GetFloat("jPointe"), kept) << given;
  }
  // Every step of the slider survives being set again and again.
  for (int k = 0; k <= 100; ++k) {
    const float v = static_cast<float>(k) / 100.0f;
    Progression::SetJaugeTir(v);
    // Feeds the kept value back in. A float can lie a hair below its hundredth, 0.29f being about
    // 0.28999999, and a bare cut would then lose a step on each call. Exact equality shows that no
    // step drifts.
    Progression::SetJaugeTir(Progression::JaugeTir);
    EXPECT_EQ(Progression::JaugeTir, v) << k;
  }
  // The line comes from the first case, 0.567, so the log shows the value after the cut.
  EXPECT_TRUE(log.Contains("Set JaugeTir 0.56"));
}

TEST_F(ProgressionTest, FontSizesAreComputedInSinglePrecision) {
  struct Case {
    int w, h;
    std::array<int, 6> fs;
  };
  // The rows fit fixed shares of width plus height, cut to whole numbers. The third size is 2
  // percent: 2000 gives 40, 3420 gives 68.4 and so 68, and 3000 gives 60. Where the product is a
  // whole number, the cut turns on the last bit, which is why the precision matters.
  const Case cases[] = {
      {720, 1280, {45, 42, 40, 35, 45, 30}},
      {1080, 2340, {76, 71, 68, 59, 76, 51}},
      {1920, 1080, {67, 63, 60, 52, 67, 45}},  // double precision would give 62, 59 and 44
  };
  for (const Case& c : cases) {
    Progression::SetFontsize(c.w, c.h);
    EXPECT_EQ(Progression::fs, c.fs) << c.w << "x" << c.h;
  }
}

TEST_F(ProgressionTest, EverySetterSurvivesAReload) {
  // Fills the store with defaults and an id first. The values set below differ from those
  // defaults, so a setter that failed to write would show after the reload.
  Progression::Load();
  Progression::SetRegion(5);
  Progression::SetLastMenu(2);
  Progression::SetRecordScorePointe(12.5f);
  Progression::SetRecordScore(40.25f);
  Progression::SetRecordPrecisionPointe(80.5f);
  Progression::SetRecordPrecision(75.0f);
  Progression::SetCouleurBoules(1);
  Progression::SetJaugeCigale(0.3f);
  Progression::SetRenderScale(0.75f);
  Progression::SetCartonTime(123456);
  Progression::SetTempCartonTime(654321);
  Progression::SetSonClient(false);
  Progression::SetJaugeVoix(0.2f);
  Progression::SetResteConnect(false);
  Progression::SetVibrations(false);
  Progression::SetCodeFiltre("1|2|0|0|1|1");
  Progression::SetGrav(4);
  Progression::SetMode(2);
  Progression::UseCibleUI(false);
  Progression::SetUseGyro(true);
  Progression::ResutTestGyro(true);
  Progression::RegleNomPartie("Partie du soir");
  Progression::ReglePlayerName("Marius");
  Progression::SetNiveau(8);
  Progression::SetNiveauMj(250);
  Progression::SetLevel(6);
  Progression::SetDecor(-1);
  Progression::SetBoule(5);
  Progression::SetJaugeTir(0.31f);
  Progression::SetJaugePointe(0.77f);
  // The id has no setter in this list, so it is remembered here to check that the other writes
  // leave it alone.
  const std::string id = Progression::Guid;

  Progression::UseStore(&store());  // a new launch on the same store
  Progression::Load();

  EXPECT_EQ(Progression::Region, 5);
  EXPECT_EQ(Progression::LastMenu, 2);
  EXPECT_EQ(Progression::RecordScorePointe, 12.5f);
  EXPECT_EQ(Progression::RecordScore, 40.25f);
  EXPECT_EQ(Progression::RecordPrecisionPointe, 80.5f);
  EXPECT_EQ(Progression::RecordPrecision, 75.0f);
  EXPECT_EQ(Progression::CouleurBoules, 1);
  EXPECT_EQ(Progression::Guid, id);
  EXPECT_EQ(Progression::JaugeCigale, 0.3f);
  EXPECT_EQ(Progression::RenderScale, 0.75f);
  EXPECT_EQ(Progression::CartonTime, 123456);
  EXPECT_EQ(Progression::TempCartonTime, 654321);
  EXPECT_FALSE(Progression::SonsClient);
  EXPECT_EQ(Progression::JaugeVoix, 0.2f);
  EXPECT_FALSE(Progression::ResterConnect);
  EXPECT_FALSE(Progression::Vibrations);
  EXPECT_EQ(Progression::codeFiltre, "1|2|0|0|1|1");
  EXPECT_EQ(Progression::Grav, 4);
  EXPECT_EQ(Progression::Mode, 2);
  EXPECT_FALSE(Progression::CibleUI);
  EXPECT_TRUE(Progression::UseGyro);
  EXPECT_TRUE(Progression::TestGyroOk);
  EXPECT_EQ(Progression::NomPartie, "Partie du soir");
  EXPECT_EQ(Progression::PlayerName, "Marius");
  EXPECT_EQ(Progression::Niveau, 8);
  EXPECT_EQ(Progression::NiveauMj, 250);
  EXPECT_EQ(Progression::Level, 6);
  EXPECT_EQ(Progression::Decor, -1);
  EXPECT_EQ(Progression::Boule, 5);
  EXPECT_EQ(Progression::JaugeTir, 0.31f);
  EXPECT_EQ(Progression::JaugePointe, 0.77f);

  // The inverted and the plain flags as they sit in the store.
  EXPECT_EQ(store().GetInt("soncli"), 1);
  EXPECT_EQ(store().GetInt("cibleui"), 0);
  EXPECT_EQ(store().GetInt("useGyro"), 1);
}

TEST_F(ProgressionTest, SetterLogLines) {
  // Flags appear in the log as True and False, and the accent in the first line is part of the
  // expected text.
  Progression::SetResteConnect(true);
  Progression::SetVibrations(false);
  Progression::UseCibleUI(true);
  Progression::SetCartonTime(7);
  Progression::SetDecor(2);
  EXPECT_TRUE(log.Contains("SetRestConneté => True"));
  EXPECT_TRUE(log.Contains("SetVibrations => False"));
  EXPECT_TRUE(log.Contains("Set UseCibleUI True"));
  EXPECT_TRUE(log.Contains("CartonTime => 7"));
  EXPECT_TRUE(log.Contains("Decor2"));
}

TEST_F(ProgressionTest, RegionLogNamesTheRegionFromTheLobbyTable) {
  // The region names come from the "MLobby" texts, so that table is loaded before the region is
  // set.
  game::Traductions::SetTextes(store(), "MLobby");
  Progression::SetRegion(13);
  // No name belongs to 40. The number is logged by itself without an error, and the region is
  // stored all the same.
  Progression::SetRegion(40);
  EXPECT_TRUE(log.Contains("SET REGION => 13 Australia"));
  EXPECT_TRUE(log.Contains("SET REGION => 40"));
  EXPECT_FALSE(log.HasLevel(engine::LogLevel::Error));
  EXPECT_EQ(store().GetInt("region"), 40);
}

TEST_F(ProgressionTest, WithoutAStoreNothingIsWrittenAndSettersStillSetFields) {
  // A null store is accepted: Load warns, and the setters go on working in memory.
  Progression::UseStore(nullptr);
  Progression::Load();
  Progression::SetLevel(4);
  EXPECT_EQ(Progression::Level, 4);
  EXPECT_TRUE(log.Contains("no settings store"));
  Progression::UseStore(&store());
  // The level set in between was not kept back for later, so reconnecting the store does not write
  // it.
  EXPECT_FALSE(store().HasKey("level"));
}

// A stored number outside what its key can hold reads as absent, with a
// warning, and the default applies; the limits themselves are kept.
template <typename T>
struct RangeCase {
  const char* key;
  T stored;
  // Address of the static field, so the value is fetched after the load and not when the table is
  // built.
  const T* field;
  // Equal to the stored value when that is within range, otherwise the default. ExpectRead works
  // out from this pair whether a warning is due.
  T read;
};

class ProgressionRangeTest : public ProgressionTest {
 protected:
  // Rows run in order on one store and within one launch, in which a given damaged value is
  // reported once. Two bad rows in a row for the same key therefore need different values, as with
  // -5 and 100000 for "niveau".
  template <typename T>
  void ExpectRead(std::initializer_list<RangeCase<T>> cases) {
    for (const RangeCase<T>& c : cases) {
      SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
      // The setter is picked at compile time, so a float row cannot be stored through the int
      // setter and fail for its type instead of its range.
      if constexpr (std::is_same_v<T, int>) store().SetInt(c.key, c.stored);
      else store().SetFloat(c.key, c.stored);
      log.Clear();
      Progression::Load();
      EXPECT_EQ(*c.field, c.read);
      // A refused row must have a default that differs from the stored number, or no warning would
      // be expected. Level 0 reads as 1 and has to warn, while level 500 reads as 500 and must
      // not.
      EXPECT_EQ(log.Contains(std::string("of \"") + c.key + "\" is outside"), c.read != c.stored);
    }
  }
};

TEST_F(ProgressionRangeTest, StoredNumbersOutsideTheirRangeReadAsAbsent) {
  // Several rows sit right at a limit: level 500 is kept and 501 refused, and Grav 5 is kept and 6
  // refused. INT_MIN checks the far end of the type.
  ExpectRead<int>({
      {"niveau", -5, &Progression::Niveau, 0},       {"niveau", 100000, &Progression::Niveau, 0},
      {"niveau", 500, &Progression::Niveau, 500},    {"nivMj", -1, &Progression::NiveauMj, 0},
      {"nivMj", 1000, &Progression::NiveauMj, 1000}, {"level", 0, &Progression::Level, 1},
      {"level", -5, &Progression::Level, 1},         {"level", 501, &Progression::Level, 1},
      {"level", 500, &Progression::Level, 500},      {"Grav", INT_MIN, &Progression::Grav, 0},
      {"Grav", 6, &Progression::Grav, 0},            {"Grav", 5, &Progression::Grav, 5},
      {"lastMenu", 3, &Progression::LastMenu, 1},    {"lastMenu", -1, &Progression::LastMenu, 1},
      {"lastMenu", 9, &Progression::LastMenu, 1},    {"lastMenu", 2, &Progression::LastMenu, 2},
  });
  EXPECT_EQ(store().GetInt("Grav"), 5) << "a key read in memory only is left as stored";
  ExpectRead<float>({
      {"jTir", 1.5f, &Progression::JaugeTir, 0.5f},        {"jTir", 1.0f, &Progression::JaugeTir, 1.0f},
      {"jPointe", -0.1f, &Progression::JaugePointe, 0.5f}, {"jPointe", 0.0f, &Progression::JaugePointe, 0.0f},
      {"JaugeVoix", 2.0f, &Progression::JaugeVoix, 1.0f},  {"JaugeCigale", -1.0f, &Progression::JaugeCigale, 1.0f},
  });
  // The last row stored -1 under this key, so the 1 found here was written by Load.
  EXPECT_EQ(store().GetFloat("JaugeCigale"), 1.0f) << "a stored key gets its default back";
}

TEST_F(ProgressionRangeTest, ADamagedValueIsReportedOnceALaunchAndLeftStored) {
  store().SetInt("lastMenu", 9);
  store().SetInt("niveau", -3);
  for (int i = 0; i < 3; ++i) Progression::Load();
  // Three loads give one line for each key, because a damaged value already reported is not
  // reported again in the same launch.
  EXPECT_EQ(log.Count("of \"lastMenu\" is outside"), 1);
  EXPECT_EQ(log.Count("of \"niveau\" is outside"), 1);
  // "lastMenu" has its default stored when the key is missing, yet a number out of range stays as
  // it is. Damage of this kind is not handled like the wrong type in "region", which is
  // overwritten.
  EXPECT_EQ(store().GetInt("lastMenu"), 9);
  EXPECT_EQ(store().GetInt("niveau"), -3);
  // The report is tied to the value as well as the key, so going from -3 to -4 gives a second
  // line.
  store().SetInt("niveau", -4);
  Progression::Load();
  EXPECT_EQ(log.Count("of \"niveau\" is outside"), 2) << "another damaged value is reported";
  // Handing over the same store again makes Progression forget what it has reported.
  Progression::UseStore(&store());
  Progression::Load();
  EXPECT_EQ(log.Count("of \"lastMenu\" is outside"), 2) << "the next launch reports it again";
}

}  // namespace
}  // namespace game_test
