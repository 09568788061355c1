// The home screen's dial: a reading every 5 s on screen 12 while no yellow
// card shows, the needle's eased turn from the last angle, and its reset
// to 0 degrees each time the home screen is entered.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/ease.h"
#include "lobby/cadran_ping.h"
#include "lobby_fixture.h"

namespace game_test {
namespace {

using game::Mui;
using A = Mui::Affiche;

class CadranTest : public LobbyFixture {
 protected:
  void SetUp() override { Ouvre(1280, 720); }
  float Aiguille() { return ui().CompteurFleche->transform().localEulerAngles().z; }
  float Maintenant() { return eng().time().timeSinceLevelLoad; }
};

TEST_F(CadranTest, TheNeedleEasesOutToHalfThePingAndStartsFromZeroOnTheHomeScreen) {
  Dessine(A::Depart);
  ui().pingTimer = 1e9f;  // no reading of its own
  EXPECT_EQ(Aiguille(), 0);
  ui().SetPing(240);
  EXPECT_EQ(ui().oldPing, 120);
  EXPECT_EQ(Texte(ui().TextPing.get()), *game::CadranPing::Texte(game::Traductions::Langue(), 240));
  EXPECT_TRUE(ui().TextPing->activeInHierarchy());
  const float debut = Maintenant();
  te.Step(15);
  const float t = (Maintenant() - debut) / game::CadranPing::kDureeAiguille;
  EXPECT_NEAR(Aiguille(), 120 * engine::ApplyEase(engine::Ease::OutCirc, t), 6.0f) << t;
  EXPECT_GT(Aiguille(), 120 * t + 10) << "eased out: ahead of a straight turn";
  te.RunSeconds(1.2);
  EXPECT_NEAR(Aiguille(), 120, 0.01f);

  // Away and back: the needle at 0, the next turn from the last angle.
  Dessine(A::Join);
  ui().Updateping(50);
  ui().SetPing(20);
  EXPECT_EQ(ui().oldPing, 120) << "no reading off the home screen";
  Dessine(A::Depart);
  EXPECT_EQ(Aiguille(), 0);
  EXPECT_EQ(ui().oldPing, 120);
  ui().SetPing(20);
  te.Step();
  EXPECT_GT(Aiguille(), 60) << "from the last angle, not from 0";
  te.RunSeconds(1.6);
  EXPECT_NEAR(Aiguille(), 10, 0.01f);

  // A new reading while the needle turns takes over from there.
  ui().SetPing(358);
  te.Step(5);
  ui().SetPing(0);
  te.RunSeconds(1.6);
  EXPECT_NEAR(Aiguille(), 1, 0.01f);
}

TEST_F(CadranTest, TheHomeScreenReadsEveryFiveSecondsUnlessTheCardShows) {
  Dessine(A::Depart);
  ui().pingTimer = 0;
  te.Step();
  const float prochaine = ui().pingTimer;
  EXPECT_NEAR(prochaine, Maintenant() + 5, 0.05f);
  EXPECT_EQ(Texte(ui().TextPing.get()), *game::CadranPing::Texte(game::Traductions::Langue(), 0));
  te.RunSeconds(4.8);
  EXPECT_EQ(ui().pingTimer, prochaine);
  te.RunSeconds(0.4);
  EXPECT_NEAR(ui().pingTimer, prochaine + 5, 0.1f);

  Mui::cartonEnCours = true;
  ui().pingTimer = 0;
  ui().TextPing->GetComponent<engine::Text>()->SetText("");
  te.RunSeconds(1);
  EXPECT_EQ(ui().pingTimer, 0);
  EXPECT_EQ(Texte(ui().TextPing.get()), "");
  Mui::cartonEnCours = false;

  Dessine(A::Join);
  te.RunSeconds(1);
  EXPECT_EQ(ui().pingTimer, 0);
}

}  // namespace
}  // namespace game_test
