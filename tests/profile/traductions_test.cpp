/*
 * Stores a language number in a temporary settings file, installs the text table for a scene name,
 * then compares table lengths and sample strings. SetTextes takes two independent decisions: the
 * language comes from the store, the table from the scene name. The installed table and language
 * are static state shared by the whole process, so the fixture resets them before and after each
 * test.
 */
#include "profile/traductions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/settings_store.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace game {
namespace {

using engine::LogLevel;
using testing_support::LogCapture;
using testing_support::TempDir;

class TraductionsTest : public ::testing::Test {
 protected:
  void SetUp() override { Traductions::Reset(); }
  void TearDown() override { Traductions::Reset(); }

  // store_ builds its path from folder_, so folder_ must stay declared first: members are
  // initialised in declaration order.
  TempDir folder_;
  engine::SettingsStore store_{folder_.path() / engine::SettingsStore::kFileName};
};

TEST_F(TraductionsTest, WithoutAStoredLanguageTheMenuIsInFrench) {
  Traductions::SetTextes(store_, "menu");
  EXPECT_EQ(Traductions::Langue(), 0);
  ASSERT_EQ(Traductions::Textes().size(), 144u);
  EXPECT_EQ(Traductions::Texte(0), "Un joueur");
}

TEST_F(TraductionsTest, StoredLanguageChoosesTheColumn) {
  const std::vector<std::string> offSide = {"Hors limites", "Off side", "ล้ำหน้า", "Fuera de límites"};
  for (int lang = 0; lang < 4; ++lang) {
    ASSERT_TRUE(store_.SetInt("lang", lang));
    Traductions::SetTextes(store_, "jeuSolo");
    EXPECT_EQ(Traductions::Langue(), lang);
    EXPECT_EQ(Traductions::Texte(14), offSide[lang]) << lang;
  }
}

TEST_F(TraductionsTest, StoredLanguageOutOfRangeReadsAsFrench) {
  for (int lang : {7, -1, 4}) {
    // A valid English install comes first, so the French seen afterwards must come from the
    // fallback and not from a language that was already 0.
    ASSERT_TRUE(store_.SetInt("lang", 1));
    Traductions::SetTextes(store_, "menu");
    ASSERT_EQ(Traductions::Texte(0), "Single Player");

    ASSERT_TRUE(store_.SetInt("lang", lang));
    LogCapture log;
    Traductions::SetTextes(store_, "menu");
    EXPECT_EQ(Traductions::Langue(), 0) << lang;
    EXPECT_EQ(Traductions::Texte(0), "Un joueur") << lang;
    EXPECT_TRUE(log.HasLevel(LogLevel::Warning));
  }
}

TEST_F(TraductionsTest, SceneNameChoosesTheTableInOrder) {
  struct Case {
    const char* scene;
    size_t length;
    std::string first;
  };
  // The store holds no language here, so the first text is in French each time. The lengths tell
  // apart tables that share a first text: "Pause" opens those of 53, 52 and 33.
  const std::vector<Case> cases = {
      {"menu", 144, "Un joueur"},
      {"jeuSolo", 53, "Pause"},
      {"menujeu", 53, "Pause"},  // not "menu", but it contains "jeu"
      {"jeu", 53, "Pause"},
      {"tuto", 52, "Pause"},
      {"SampleScene", 44, "Prendre une photo"},
      {"MLobby", 120, "Multijoueur en ligne"},
      {"onMj", 53, "Tirage au sort"},
      {"entrainement", 33, "Pause"},
  };
  for (const Case& c : cases) {
    Traductions::SetTextes(store_, c.scene);
    EXPECT_EQ(Traductions::Textes().size(), c.length) << c.scene;
    EXPECT_EQ(Traductions::Texte(0), c.first) << c.scene;
  }
}

TEST_F(TraductionsTest, SceneWithoutTableKeepsTheTableInPlace) {
  ASSERT_TRUE(store_.SetInt("lang", 2));
  // At start-up no table is installed yet, but the language is taken.
  Traductions::SetTextes(store_, "lancement");
  EXPECT_EQ(Traductions::Langue(), 2);
  EXPECT_TRUE(Traductions::Textes().empty());

  Traductions::SetTextes(store_, "entrainement");
  ASSERT_EQ(Traductions::Textes().size(), 33u);
  // Comparisons are exact and case-sensitive.
  for (const char* scene : {"lancement", "Menu", "JEU", "Tuto", "mlobby", "onmj", ""}) {
    // The language moves to 3 while the table built for language 2 stays, so Langue() and the
    // visible text disagree until a scene with a table is loaded.
    ASSERT_TRUE(store_.SetInt("lang", 3));
    Traductions::SetTextes(store_, scene);
    EXPECT_EQ(Traductions::Langue(), 3) << scene;
    EXPECT_EQ(Traductions::Textes().size(), 33u) << scene;
    EXPECT_EQ(Traductions::Texte(0), "หยุดพัก") << scene;
  }
}

TEST_F(TraductionsTest, ChangingLanguageRebuildsTheCurrentTable) {
  Traductions::SetTextes(store_, "menu");
  ASSERT_EQ(Traductions::Texte(26), "Reglages");
  ASSERT_TRUE(store_.SetInt("lang", 3));
  // A second SetTextes for the same scene must not be skipped as already installed, since the
  // language may have changed in between.
  Traductions::SetTextes(store_, "menu");
  EXPECT_EQ(Traductions::Texte(26), "Ajustes");
  Traductions::SetTextes(store_, "tuto");
  EXPECT_EQ(Traductions::Texte(51), "Salir");
}

TEST_F(TraductionsTest, ReadsOutsideTheTableGiveEmptyTextAndAnError) {
  {
    LogCapture log;
    EXPECT_EQ(Traductions::Texte(0), "");  // nothing installed yet
    EXPECT_TRUE(log.HasLevel(LogLevel::Error));
  }
  Traductions::SetTextes(store_, "menu");
  // The menu table has 144 texts, so 144 is the first index past the end and 143, read below, the
  // last valid one.
  for (int index : {144, -1, 1000}) {
    LogCapture log;
    EXPECT_EQ(Traductions::Texte(index), "") << index;
    EXPECT_TRUE(log.HasLevel(LogLevel::Error)) << index;
  }
  LogCapture log;
  EXPECT_EQ(Traductions::Texte(143), "Entrainement");
  EXPECT_FALSE(log.HasLevel(LogLevel::Error));
}

}  // namespace
}  // namespace game
