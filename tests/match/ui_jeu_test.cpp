// The match screen on the solo scene: its layout at two screen sizes, what
// it shows of the match state, the throw-mode button and the jack-out
// award's count-down.
#include "match/ui_jeu.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "match/camera_cible.h"
#include "solo_fixture.h"

namespace game_test {
namespace {

using engine::RectTransform;
using engine::Vec2;
using game::CameraCible;
using game::UIJeu;

class UIJeuTest : public SoloFixture {
 protected:
  // These flags are static and outlive the scene. They are cleared before and after, as a camera
  // left aiming would keep panels hidden and the mode button dead in another test.
  UIJeuTest() { CameraCible::Vise = CameraCible::ZoomOK = false; }
  ~UIJeuTest() override { CameraCible::Vise = CameraCible::ZoomOK = false; }

  // The scene on a screen of that size, once the screen has started.
  void DemarreSur(Vec2 ecran) {
    // The size must be set before loading, because the screen computes its layout and font sizes
    // when it starts.
    eng().screen().SetSize(ecran);
    Demarre();
    te.Step(1);
  }
  static RectTransform& R(const UIJeu::Objet& o) { return RectTransform::Of(*o); }

  // The jack has left play with only one side holding balls: its award starts.
  void Recompense(bool blanc, int score, int reste) {
    DemarreSur({1280, 720});
    // Waits until the first jack has been handed out, so the start of the match no longer changes
    // the scores and counts set below.
    ASSERT_TRUE(te.RunUntil([] { return !Principal::TOS; }, 200));
    // Marks the award as running; the count-down clears it when it ends, which the tests check.
    Principal::AnimFin = true;
    (blanc ? Principal::ScoreBlanc : Principal::ScoreNoir) = score;
    (blanc ? Principal::ResteBlanc : Principal::ResteNoir) = reste;
    (blanc ? Principal::ResteNoir : Principal::ResteBlanc) = 0;
    // Brings the icons in line with the counts just written, since Descend takes its first icon
    // away at once.
    ui().UIBoulesRestantes();
    ui().Descend(reste, blanc);
  }
};

void ExpectNear(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST_F(UIJeuTest, LayoutIsInFractionsOfTheScreenAndFontsFollowItsSize) {
  struct Cas {
    Vec2 ecran;
    int f1;
  };
  // The two screens differ in shape as well as size, 16:9 and 20:9, so a length taken from the
  // width instead of the height fails on one of them.
  for (const Cas c : {Cas{{1280, 720}, 44}, Cas{{2400, 1080}, 76}}) {
    SCOPED_TRACE(c.ecran.x);
    DemarreSur(c.ecran);
    const float W = c.ecran.x, H = c.ecran.y;
    UIJeu& u = ui();
    ExpectNear(R(u.BoutonPause).sizeDelta(), {0.06f * H, 0.06f * H});
    // Positions count from the centre of the screen. At 1280 by 720 this is 640 - 28.8 = 611.2 to
    // the right and 187.2 down.
    ExpectNear(R(u.BoutonPause).anchoredPosition(), {W / 2 - 0.04f * H, -0.26f * H});
    for (const auto& o : u.UITirePointe) {
      ExpectNear(R(o).sizeDelta(), {0.2f * H, 0.2f * H});
      ExpectNear(R(o).anchoredPosition(), {W / 2 - 0.11f * H, -0.39f * H});
    }
    ExpectNear(R(u.UIScoreBlanc[0]).anchoredPosition(), {W / 2 - 0.01f * H, 0.49f * H});
    // The black panel mirrors the white one: the same margin of 0.01 H, from the left edge instead
    // of the right.
    ExpectNear(R(u.UIScoreNoir[0]).anchoredPosition(), {0.01f * H - W / 2, 0.49f * H});
    ExpectNear(R(u.UIScoreNoir[0]).sizeDelta(), {0.2f * H, 0.1f * H});
    for (int i = 0; i < 3; ++i) {
      // The three icons sit at -1, 0 and 1 times the spacing, which is 43.2 pixels on a height of
      // 720.
      ExpectNear(R(u.UIScoreBlanc[2 + i]).anchoredPosition(), {0.06f * H * (i - 1), 0.02f * H});
      ExpectNear(R(u.UIScoreNoir[2 + i]).sizeDelta(), {0.042f * H, 0.042f * H});
    }
    ExpectNear(R(u.UIScoreMene[0]).anchoredPosition(), {0.04f * H - W / 2, -0.26f * H});
    ExpectNear(R(u.UIScoreBlanc[5]).sizeDelta(), {0.2f * H, 0.05f * H});
    ExpectNear(R(u.UIScoreBlanc[1]).sizeDelta(), {0.18f * H, 0.05f * H});

    EXPECT_EQ(u.UIScoreBlanc[5]->GetComponent<engine::Text>()->fontSize(), c.f1);
    EXPECT_EQ(u.UIScoreNoir[5]->GetComponent<engine::Text>()->fontSize(), c.f1);
    for (const auto& o : {u.UIScoreMene[1], u.UIScoreBlanc[1], u.UIScoreNoir[1]}) {
      const auto* t = o->GetComponent<engine::Text>();
      EXPECT_TRUE(t->bestFit());
      // These texts shrink to fit their box, so the computed size is their upper limit and not
      // their actual size.
      EXPECT_EQ(t->bestFitMaxSize(), c.f1);
    }
    // The waiting dots: 15 degrees apart on a half circle of 0.05 H.
    for (int i = 0; i < 12; ++i) {
      const Vec2 p = R(u.Pts[i]).anchoredPosition();
      EXPECT_NEAR(p.Length(), 0.05f * H, 1e-2f) << i;
      // The first dot is at 15 degrees and the last at 180, measured from the top and turning
      // left. Dot 5 is at 90 degrees, which is (-36, 0) on a height of 720.
      const float angle = 15.0f * static_cast<float>(i + 1) * 3.14159265f / 180;
      EXPECT_NEAR(p.x, -0.05f * H * std::sin(angle), 1e-2f) << i;
      EXPECT_NEAR(p.y, 0.05f * H * std::cos(angle), 1e-2f) << i;
      EXPECT_EQ(&u.Pts[i]->transform().parent()->object(), u.UITirePointe[0].get());
      ExpectNear(R(u.Pts[i]).sizeDelta(), {0.015f * H, 0.015f * H});
    }
    EXPECT_EQ(Texte(u.UIScoreBlanc[1]), "pas de nom");
    EXPECT_EQ(Texte(u.UIScoreNoir[1]), "IA");
  }
}

TEST_F(UIJeuTest, SwappedBallColoursSwapTheIconTints) {
  for (const int couleur : {0, 1}) {
    SCOPED_TRACE(couleur);
    store().SetInt("coulBoul", couleur);
    DemarreSur({1280, 720});
    // Calls ui() on every use because each pass loads the scene again, and a reference kept from
    // the pass before would be stale.
    const auto teinte = [&](bool blanc, int i) {
      return (blanc ? ui().UIScoreBlanc : ui().UIScoreNoir)[i]->GetComponent<engine::UiImage>()->color().r;
    };
    for (int i = 2; i <= 4; ++i) {
      // With colour 1 the white side's icons take the darker tint, 170 out of 255, and the black
      // side's go to full brightness.
      EXPECT_NEAR(teinte(true, i), couleur == 1 ? 170 / 255.0f : 1, 1e-4f);
      EXPECT_NEAR(teinte(false, i), couleur == 1 ? 1 : 170 / 255.0f, 1e-4f);
    }
  }
}

TEST_F(UIJeuTest, PlayersNameAndTheDotsRamp) {
  store().SetString("PlayerName", "Marius");
  DemarreSur({1280, 720});
  EXPECT_EQ(Texte(ui().UIScoreBlanc[1]), "Marius");
  // Each value is 255 * (12 - i) / 12 rounded down: i = 1 gives 233.75, so 233, and i = 11 gives
  // 21.25, so 21.
  const std::array<int, 12> alpha{255, 233, 212, 191, 170, 148, 127, 106, 85, 63, 42, 21};
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(ui().PtsColors[i].a * 255, alpha[i], 1e-3f) << i;
  // The ramp turns one dot every 0.05 s.
  const int avant = ui().OffsetPts;
  // About four turns, fewer than the twelve dots, so the offset cannot have come back to where it
  // was.
  te.RunSeconds(0.2);
  EXPECT_NE(ui().OffsetPts, avant);
  const int o = ui().OffsetPts;
  // The dots stay in place and the ramp moves: dot 0 takes the colour at the offset modulo 12.
  EXPECT_EQ(ui().Pts[0]->GetComponent<engine::UiImage>()->color().a, ui().PtsColors[o % 12].a);
}

TEST_F(UIJeuTest, TotalsAndBadgeFollowTheMatch) {
  DemarreSur({1280, 720});
  for (const auto& [score, texte] : std::vector<std::pair<int, std::string>>{{0, "0"}, {3, "+3"}, {-2, "-2"}}) {
    // A gain is shown with a plus sign, a loss with its minus, and zero with no sign.
    ui().RegleScoreMene(score);
    EXPECT_EQ(Texte(ui().UIScoreMene[1]), texte);
  }
  principal().RegleScoreTotal(true, 7);
  principal().RegleScoreTotal(false, 4);
  EXPECT_EQ(Texte(ui().UIScoreBlanc[5]), "7 / 13");
  EXPECT_EQ(Texte(ui().UIScoreNoir[5]), "4 / 13");
  EXPECT_TRUE(log.Contains("RegleScoreTotal , blanc True score 7"));

  // The badge waits for the cameras to be idle.
  CameraCible::Vise = true;
  // The request is made while the camera is aiming, so it has to be remembered and carried out
  // once the flag falls.
  ui().MontreScoreMene(true);
  te.Step(2);
  EXPECT_FALSE(ui().UIScoreMene[0]->activeSelf());
  CameraCible::Vise = false;
  te.Step(2);
  EXPECT_TRUE(ui().UIScoreMene[0]->activeSelf());
}

TEST_F(UIJeuTest, BallsLeftIconsShowTheRightmostOnes) {
  DemarreSur({1280, 720});
  auto montrees = [&](bool blanc) {
    std::string s;
    // Reads the icons from left to right, so the string looks like the row on the screen.
    for (int i = 2; i <= 4; ++i) s += (blanc ? ui().UIScoreBlanc : ui().UIScoreNoir)[i]->activeSelf() ? 'o' : '.';
    return s;
  };
  // Counts outside 0..3 leave the icons of the count before.
  struct Cas {
    int avant, reste;
    const char* attendu;
  };
  for (const Cas c : {Cas{3, 0, "..."}, Cas{3, 1, "..o"}, Cas{3, 2, ".oo"}, Cas{0, 3, "ooo"}, Cas{2, 4, ".oo"},
                      Cas{1, -1, "..o"}}) {
    SCOPED_TRACE(c.reste);
    // The first count sets a known picture and the second is the one tested. For 2 then 4 the
    // picture of 2 stays, and for 0 then 3 the hidden icons must come back.
    for (const int n : {c.avant, c.reste}) {
      Principal::ResteBlanc = Principal::ResteNoir = n;
      ui().UIBoulesRestantes();
    }
    EXPECT_EQ(montrees(true), c.attendu);
    EXPECT_EQ(montrees(false), c.attendu);
  }
}

TEST_F(UIJeuTest, ThrowModeButtonFlipsTheModeOfTheSideWhoseTurnItIs) {
  DemarreSur({1280, 720});
  UIJeu& u = ui();
  Principal::MonTour = true;
  Principal::BlancPointe = Principal::NoirPointe = true;
  u.RegleTirePointe(true);
  ASSERT_TRUE(u.MontrePointe());
  // The word is on a child of the button, not on the button itself.
  const auto label = [&] { return u.UITirePointe[1]->transform().GetChild(0)->object().GetComponent<engine::Text>()->text(); };
  EXPECT_EQ(label(), "Pointer");

  u.ChangeTirePointe();
  EXPECT_FALSE(Principal::BlancPointe);
  EXPECT_FALSE(u.MontrePointe());
  EXPECT_EQ(label(), "Tirer");

  // The black side's turn flips its own mode.
  Principal::MonTour = false;
  // White is already in shooting mode from the call before, so it must still read false after
  // black's flip.
  u.ChangeTirePointe();
  EXPECT_FALSE(Principal::NoirPointe);
  EXPECT_FALSE(Principal::BlancPointe);

  // Nothing while aiming or paused.
  Principal::MonTour = true;
  CameraCible::Vise = true;
  u.ChangeTirePointe();
  CameraCible::Vise = false;
  // Pause is static as well, so it is put back right after the call.
  game::Message::Pause = true;
  u.ChangeTirePointe();
  game::Message::Pause = false;
  EXPECT_FALSE(Principal::BlancPointe);

  // The button shows the mode of the side asked for.
  Principal::NoirPointe = true;
  // Asks for the black side although it is white's turn: the argument chooses the mode shown, not
  // the turn.
  u.RegleTirePointe(false);
  EXPECT_TRUE(u.MontrePointe());
  u.RegleTirePointe(true);
  EXPECT_FALSE(u.MontrePointe());
}

TEST_F(UIJeuTest, ForcePointeOnlyForTheWhiteJackInShootingMode) {
  DemarreSur({1280, 720});
  // Once the jack is in hand, nothing else moves the button.
  ASSERT_TRUE(AttendsEnMain("Coch"));
  UIJeu& u = ui();
  const float H = 720;
  u.CacheTirePointe();
  te.RunSeconds(0.2);
  // At -0.69 H the button is below the lower edge of the screen, which is at -0.5 H from the
  // centre.
  EXPECT_NEAR(R(u.UITirePointe[1]).anchoredPosition().y, -0.69f * H, 1e-3f);
  EXPECT_FALSE(TirePointeVisible());

  for (const bool monTour : {false, true}) {
    Principal::MonTour = monTour;
    // The first pass has white in shooting mode on black's turn, the second has white's turn but
    // already pointing. Each breaks one of the two conditions, and the button must stay hidden.
    Principal::BlancPointe = monTour;  // not the player's turn, or already pointing
    u.ForcePointe();
    te.RunSeconds(0.2);
    EXPECT_NEAR(R(u.UITirePointe[1]).anchoredPosition().y, -0.69f * H, 1e-3f);
  }
  Principal::MonTour = true;
  Principal::BlancPointe = false;
  u.ForcePointe();
  // The mode and the button's readiness change inside the call, while the slide up to -0.39 H
  // takes a moment and is checked after it.
  EXPECT_TRUE(Principal::BlancPointe);
  EXPECT_TRUE(u.MontrePointe());
  EXPECT_TRUE(TirePointeVisible());
  te.RunSeconds(0.2);
  EXPECT_NEAR(R(u.UITirePointe[1]).anchoredPosition().y, -0.39f * H, 1e-3f);
}

TEST_F(UIJeuTest, JackOutAwardFliesOneIconPerPointIntoTheTotal) {
  // White has 5 points and 3 balls left, so three icons fly and the total ends at 8.
  Recompense(true, 5, 3);
  EXPECT_TRUE(ui().MonteUI->activeSelf());
  // The first ball has already left the row and is shown by the flying icon, hence two of the
  // three remain.
  EXPECT_EQ(Icones(true), 2);
  EXPECT_EQ(Principal::ResteBlanc, 2);
  for (int point = 1; point <= 3; ++point) {
    SCOPED_TRACE(point);
    // The score goes up when an icon arrives, not when it leaves: 6, 7, then 8.
    ASSERT_TRUE(te.RunUntil([&] { return Principal::ScoreBlanc == 5 + point; }, 30));
    // Each arrival pops the total.
    EXPECT_GT(ui().UIScoreBlanc[5]->transform().localScale().x, 1.2f);
  }
  EXPECT_EQ(Texte(ui().UIScoreBlanc[5]), "8 / 13");
  EXPECT_FALSE(Principal::AnimFin);
  // Once the last icon has landed, both sides are given three balls again for the next round.
  EXPECT_EQ(Principal::ResteBlanc, 3);
  EXPECT_EQ(Principal::ResteNoir, 3);
  EXPECT_FALSE(ui().MonteUI->activeSelf());
  EXPECT_TRUE(log.Contains("Fin descente -> ResteBlanc 0"));
  te.RunSeconds(0.5);
  EXPECT_NEAR(ui().UIScoreBlanc[5]->transform().localScale().x, 1, 1e-3f);
}

TEST_F(UIJeuTest, JackOutAwardStopsWhenTheMatchIsWon) {
  // Two balls at 12 points would make 14, but the first one reaches 13 and wins.
  Recompense(false, 12, 2);
  ASSERT_TRUE(te.RunUntil([] { return Principal::ScoreNoir == 13; }, 30));
  // Leaves time for a second icon to arrive, so that a score still at 13 shows that the count-down
  // has stopped.
  te.RunSeconds(1.5);
  EXPECT_EQ(Principal::ScoreNoir, 13);
  EXPECT_TRUE(Principal::Fin);
  EXPECT_FALSE(Principal::AnimFin);
  EXPECT_EQ(Principal::ResteNoir, 3);
}

TEST_F(UIJeuTest, PanelsComeBackAfterTheCameraMoveAndTheBadgeOnlyIfItWasShown) {
  DemarreSur({1280, 720});
  UIJeu& u = ui();
  for (const bool badge : {false, true}) {
    SCOPED_TRACE(badge);
    u.UIScoreMene[0]->SetActive(badge);
    // The flag is raised before the panels are hidden, because they come back as soon as the
    // camera is seen to be idle.
    CameraCible::Vise = true;
    u.CacheBoutonPause();
    EXPECT_FALSE(u.UIScoreBlanc[0]->activeSelf());
    EXPECT_FALSE(u.BoutonPause->activeSelf());
    EXPECT_FALSE(u.UIScoreMene[0]->activeSelf());
    // Two steps with the camera still busy must not bring anything back.
    te.Step(2);
    EXPECT_FALSE(u.UIScoreNoir[0]->activeSelf());
    CameraCible::Vise = false;
    te.Step(2);
    EXPECT_TRUE(u.UIScoreNoir[0]->activeSelf());
    EXPECT_TRUE(u.BoutonPause->activeSelf());
    // The badge returns to the state it had before hiding, unlike the panels and the pause button,
    // which come back in both passes.
    EXPECT_EQ(u.UIScoreMene[0]->activeSelf(), badge);
  }
}

}  // namespace
}  // namespace game_test
