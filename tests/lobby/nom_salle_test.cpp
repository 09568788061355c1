/*
 * Checks the text that serves as a room's name and carries its settings: five fields joined by
 * '|', the game's name first, then mode, grav, niveau and niveauMj as integers. A typed name, or a
 * translated word with a drawn number, goes through NomPartieCreee and then CreeSalle, which adds
 * the profile and the choices. LireNomSalle goes the other way and returns nothing unless the text
 * fits exactly. The translations are shared state, loaded for each case and reset afterwards.
 */
#include "lobby/nom_salle.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/platform/settings_store.h"
#include "lobby/creation_salle.h"
#include "profile/traductions.h"
#include "support/temp_dir.h"

namespace game {
namespace {

TEST(NomSalle, CreatedAndQuickMatchNamesInFrenchAndEnglish) {
  testing_support::TempDir folder;
  engine::SettingsStore store(folder.path() / engine::SettingsStore::kFileName);
  struct Case {
    int langue;
    std::string nomPartie;
    int numero;
    std::string attendu;
  };
  const Case cases[] = {
      {0, "", 1000, "Partie 1000|2|3|7|120"},
      {0, "", 9998, "Partie 9998|2|3|7|120"},
      {1, "", 4321, "Match 4321|2|3|7|120"},
      {1, "Chez Léa", 4321, "Chez Léa|2|3|7|120"},
      {0, "Chez Léa", 1000, "Chez Léa|2|3|7|120"},
  };
  const ProfilSalle profil{.nom = "Léa", .niveau = 7, .niveauMj = 120};
  for (const Case& c : cases) {
    // The language must be in the store before SetTextes reads it, since Texte(44) supplies the
    // word put before the number: "Partie" for 0, "Match" for 1. A typed name leaves out both word
    // and number.
    ASSERT_TRUE(store.SetInt("lang", c.langue));
    Traductions::SetTextes(store, "MLobby");
    const std::string partie = NomPartieCreee(c.nomPartie, Traductions::Texte(44), c.numero);
    const auto salle = CreeSalle(profil, {.mode = 2, .grav = 3}, partie);
    ASSERT_TRUE(salle.has_value());
    EXPECT_EQ(salle->nom, c.attendu) << c.langue << " " << c.nomPartie;
  }
  Traductions::Reset();
  // The quick match: the nickname, format 0 whatever the profile's.
  EXPECT_EQ(CreePartieRapide(profil, {.mode = 3, .grav = 4}).nom, "Léa|0|4|7|120");
}

TEST(NomSalle, DrawnNumbersCoverBothBoundsAndNothingOutside) {
  engine::Random::Seed(7);
  // The two start crossed, so the first draw replaces both.
  int min = kNumeroPartieMax, max = kNumeroPartieMin;
  // About 22 draws for each of the 8999 possible numbers make it very unlikely to miss a bound,
  // and the fixed seed makes the outcome repeatable.
  for (int i = 0; i < 200000; ++i) {
    const int n = TireNumeroPartie();
    min = std::min(min, n);
    max = std::max(max, n);
  }
  EXPECT_EQ(min, 1000);
  EXPECT_EQ(max, 9998);
}

TEST(NomSalle, ReadsExactlyFiveFieldsWithIntegersAfterTheFirst) {
  struct Case {
    const char* texte;
    std::optional<NomSalle> attendu;
  };
  // The integers span the whole int range: -2147483648 is read, while 2147483648, one past the
  // maximum, is refused rather than wrapped. An empty first field is allowed, an empty number is
  // not, and neither a space nor a plus sign is skipped.
  const Case cases[] = {
      {"Partie 1000|2|3|7|120", NomSalle{"Partie 1000", 2, 3, 7, 120}},
      {"|0|0|0|0", NomSalle{"", 0, 0, 0, 0}},
      {"Léa|0|-1|-25|-2147483648", NomSalle{"Léa", 0, -1, -25, -2147483648}},
      {"a|1|2|3", std::nullopt},
      {"a|1|2|3|4|5", std::nullopt},
      {"a|1|2|3|4|", std::nullopt},
      {"a|x|2|3|4", std::nullopt},
      {"a|1.5|2|3|4", std::nullopt},
      {"a| 1|2|3|4", std::nullopt},
      {"a|+1|2|3|4", std::nullopt},
      {"a|1||3|4", std::nullopt},
      {"a|1|2|3|2147483648", std::nullopt},
      {"a|1|2|3|4 ", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(LireNomSalle(c.texte), c.attendu) << c.texte;
}

TEST(NomSalle, ABuiltNameReadsBack) {
  const NomSalle nom{.partie = "Match 5000", .mode = 3, .grav = 5, .niveau = 25, .niveauMj = 999};
  EXPECT_EQ(LireNomSalle(TexteNomSalle(nom)), nom);
}

}  // namespace
}  // namespace game
