/*
 * Checks how UpdateInfos derives a state from four static values: the stored name, level and etat,
 * and the player's own Progression::Niveau. The result is returned and etat is left as it was.
 */
#include "profile/ui_menu10_etat.h"

#include <gtest/gtest.h>

#include "profile/progression.h"

namespace game_test {
namespace {

using game::Progression;
using UiMenu10 = game::UiMenu10Etat;

TEST(UiMenu10, DerivedState) {
  struct Case {
    const char* nom;
    int menuNiv, niveau;
    UiMenu10::Etats etat, expected;
  };
  // With an empty name the stored etat comes back unchanged. With a name, the levels decide: 8
  // against 8 is Synchro, 12 against 8 CanLoad, 5 against 8 CanSave even after PostFailed.
  const Case cases[] = {
      {"", 12, 8, UiMenu10::ConnexionEnCours, UiMenu10::ConnexionEnCours},
      {"Marius", -2, 1, UiMenu10::Disconnected, UiMenu10::Connected},
      {"Marius", -2, 5, UiMenu10::Disconnected, UiMenu10::CanSave},
      {"Marius", -1, 3, UiMenu10::Disconnected, UiMenu10::CanSave},
      {"Marius", 8, 8, UiMenu10::Disconnected, UiMenu10::Synchro},
      {"Marius", 12, 8, UiMenu10::Disconnected, UiMenu10::CanLoad},
      {"Marius", 5, 8, UiMenu10::PostFailed, UiMenu10::CanSave},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nom << " " << c.menuNiv << " " << c.niveau);
    UiMenu10::MenuNom = c.nom;
    UiMenu10::MenuNiv = c.menuNiv;
    UiMenu10::etat = c.etat;
    Progression::Niveau = c.niveau;
    EXPECT_EQ(UiMenu10::UpdateInfos(), c.expected);
    EXPECT_EQ(UiMenu10::etat, c.etat) << "stores nothing";
  }
  // These values outlive the test, so neutral ones are left for whatever runs next in the process.
  UiMenu10::MenuNom.clear();
  UiMenu10::MenuNiv = -2;
  UiMenu10::etat = UiMenu10::Disconnected;
  Progression::Niveau = 0;
}

}  // namespace
}  // namespace game_test
