// The multiplayer match screen on scene 7: its layout for each format and
// screen shape, the seating checks that leave for the lobby, and what it
// shows as the match goes.
#include "multiplayer_play/mui_jeu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "profile/progression.h"
#include "support/multiplayer/seating_fixture.h"

namespace game_test {
namespace {

using engine::RectTransform;
using engine::Vec2;
using game::MuiJeu;

// Loads the match screen at several screen sizes and compares its widgets with fractions of the
// screen height, measured from the centre; only the horizontal distance to the edge uses the
// width. The later tests alter the players' records or the room's code strings between seating and
// loading, then read the panels, the log and the active scene. A bare scene stands in for the
// lobby, so leaving the match shows up as a change of scene number. Seating and codes live in
// static members of MultiManager, which is why each test sets them before it loads.
class MuiJeuTest : public SeatingFixture {
 protected:
  MuiJeuTest() {
    eng().scenes().Register(MuiJeu::kLobby, "MLobby", [](engine::Engine&) {});
  }

  // The screen size and the seats are set before the load, because the layout is read straight
  // after it.
  void Sur(Vec2 ecran, const std::vector<int>& owners, int mode) {
    eng().screen().SetSize(ecran);
    Assoit(owners, mode);
    Charge();
  }
  MuiJeu& ui() { return *eng().FindComponent<MuiJeu>(); }
  static RectTransform& R(SceneObject* o) { return RectTransform::Of(*o); }
  static SceneObject* Enfant(const engine::Ref<SceneObject>& o, int i) { return &o->transform().GetChild(i)->object(); }
};

// The fractions are floats multiplied by pixel sizes, so positions are compared within a
// thousandth of a pixel and not exactly.
void ExpectNear(Vec2 a, Vec2 b, const std::string& quoi) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << quoi;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << quoi;
}

// Wide, upright and 2:1. In the upright one the width is the smaller side, which shows that sizes
// follow the height and not the shorter side.
const Vec2 kEcrans[] = {{1280, 720}, {720, 1280}, {1440, 720}};

TEST_F(MuiJeuTest, FixedWidgetsStandInFractionsOfTheScreen) {
  for (const Vec2 e : kEcrans) {
    Sur(e, {1, -2}, 0);
    const float W = e.x, H = e.y;
    struct Cas {
      const char* nom;
      SceneObject* o;
      Vec2 taille, position;
    };
    MuiJeu& u = ui();
    // At 1280x720 the pause button is 0.06 x 720 = 43.2 square, at x = 640 - 28.8 = 611.2 and y =
    // -187.2. The label is a child of the throw-mode button, so its position is relative to that
    // button and has no W in it.
    const Cas cases[] = {
        {"FondTirePointe", u.FondTirePointe.get(), {0.2f * H, 0.2f * H}, {0.5f * W - 0.11f * H, -0.39f * H}},
        {"ImagePatienter", u.ImagePatienter.get(), {0.14f * H, 0.14f * H}, {0.5f * W - 0.11f * H, -0.39f * H}},
        {"BoutonTirePointe", u.BoutonTirePointe.get(), {0.2f * H, 0.2f * H}, {0.5f * W - 0.11f * H, -0.39f * H}},
        {"label", Enfant(u.BoutonTirePointe, 0), {0.15f * H, 0.045f * H}, {0, -0.072f * H}},
        {"FondScoreMene", u.FondScoreMene.get(), {0.06f * H, 0.06f * H}, {-0.5f * W + 0.04f * H, -0.26f * H}},
        {"TextScoreMene", u.TextScoreMene.get(), {0.05f * H, 0.04f * H}, {-0.5f * W + 0.04f * H, -0.26f * H}},
        {"FondCamPlan", u.FondCamPlan.get(), {0.2f * H, 0.2f * H}, {-0.5f * W + 0.11f * H, -0.39f * H}},
        {"BoutonCamPlan", u.BoutonCamPlan.get(), {0.2f * H, 0.2f * H}, {-0.5f * W + 0.11f * H, -0.39f * H}},
        {"FondPause", u.FondPause.get(), {0.06f * H, 0.06f * H}, {0.5f * W - 0.04f * H, -0.26f * H}},
        {"BoutonPause", u.BoutonPause.get(), {0.06f * H, 0.06f * H}, {0.5f * W - 0.04f * H, -0.26f * H}},
    };
    for (const Cas& c : cases) {
      // Stops the test before R dereferences a missing widget.
      ASSERT_NE(c.o, nullptr) << c.nom;
      const std::string quoi = std::string(c.nom) + " at " + std::to_string(int(W)) + "x" + std::to_string(int(H));
      ExpectNear(R(c.o).sizeDelta(), c.taille, quoi);
      ExpectNear(R(c.o).anchoredPosition(), c.position, quoi);
      EXPECT_EQ(R(c.o).anchorMin(), (Vec2{0.5f, 0.5f})) << quoi << ": anchored at the centre";
    }
  }
}

// Panel k of each side, its icons and its owner icon, in every format.
TEST_F(MuiJeuTest, PanelsPerFormat) {
  // One row per format. Lengths and positions are fractions of the screen height, multiplied by H
  // where they are compared.
  struct Format {
    int mode;
    std::vector<int> owners;
    Vec2 panneau;
    // One height per row of panels, so its size is also the number of players in a side.
    std::vector<float> y;
    float totaux;
    int boules;
    float icone;
    std::vector<float> xBlanc, xNoir;  // x of the kept icons, from child 2
    float yIcones;
    Vec2 pivotIcone, pivotNom;
    float type;
    Vec2 posType;
  };
  // In the first three formats black's icon positions are white's with the sign turned. With six
  // players both sides use the same two places, -0.05 and -0.07, taken in opposite order.
  const Format formats[] = {
      {0, {1, -2}, {0.2f, 0.1f}, {0.44f}, 0.37f, 3, 0.04f, {0.05f, 0, -0.05f}, {-0.05f, 0, 0.05f}, 0, {0.5f, 1},
       {0.5f, 0}, 0.03f, {-0.09f, 0.005f}},
      {1, {1, -2}, {0.2f, 0.1f}, {0.44f}, 0.37f, 6, 0.03f, {0.075f, 0.045f, 0.015f, -0.015f, -0.045f, -0.075f},
       {-0.075f, -0.045f, -0.015f, 0.015f, 0.045f, 0.075f}, -0.01f, {0.5f, 1}, {0.5f, 0}, 0.03f, {-0.09f, 0.005f}},
      {2, {1, -2, -1, -2}, {0.2f, 0.1f}, {0.44f, 0.33f}, 0.26f, 3, 0.04f, {0.05f, 0, -0.05f}, {-0.05f, 0, 0.05f}, 0,
       {0.5f, 1}, {0.5f, 0}, 0.03f, {-0.09f, 0.005f}},
      {3, {1, -2, -1, -2, -2, -2}, {0.2f, 0.06f}, {0.46f, 0.39f, 0.32f}, 0.27f, 2, 0.02f, {-0.05f, -0.07f},
       {-0.07f, -0.05f}, 0, {1, 1}, {0.5f, 0.5f}, 0.025f, {-0.08f, 0.001f}},
  };
  for (const Vec2 e : kEcrans)
    for (const Format& f : formats) {
      Sur(e, f.owners, f.mode);
      const float W = e.x, H = e.y;
      const std::string quoi = "format " + std::to_string(f.mode) + " at " + std::to_string(int(W)) + "x" +
                               std::to_string(int(H));
      MuiJeu& u = ui();
      // Fatal on a mismatch, since the loop below indexes both panel lists up to this size.
      ASSERT_EQ(u.ScoresBlanc.size(), f.y.size()) << quoi;
      ASSERT_EQ(u.ScoresNoir.size(), f.y.size()) << quoi;
      ExpectNear(R(u.ScoreTotalB.get()).anchoredPosition(), {-0.5f * W + 0.11f * H, f.totaux * H}, quoi);
      ExpectNear(R(u.FondScoreTotalN.get()).anchoredPosition(), {0.5f * W - 0.11f * H, f.totaux * H}, quoi);
      ExpectNear(R(u.FondScoreTotalN.get()).sizeDelta(), {0.2f * H, 0.03f * H}, quoi);
      ExpectNear(R(u.ScoreTotalB.get()).sizeDelta(), {0.18f * H, 0.025f * H}, quoi);
      for (std::size_t k = 0; k < f.y.size(); ++k)
        for (const bool blanc : {true, false}) {
          const auto& p = (blanc ? u.ScoresBlanc : u.ScoresNoir)[k];
          const std::string ici = quoi + (blanc ? " white " : " black ") + std::to_string(k);
          // With six players on a 720-high screen a panel is 144 x 43.2, against 144 x 72 in the
          // other formats.
          ExpectNear(R(p.get()).sizeDelta(), f.panneau * H, ici);
          ExpectNear(R(p.get()).anchoredPosition(), {blanc ? -0.5f * W + 0.11f * H : 0.5f * W - 0.11f * H, f.y[k] * H},
                     ici);
          EXPECT_EQ(R(Enfant(p, 0)).pivot(), f.pivotNom) << ici;
          ExpectNear(R(Enfant(p, 0)).anchoredPosition(), {0.02f * H, 0}, ici + " name");
          for (int c : {0, 1}) {
            ExpectNear(R(Enfant(p, c)).sizeDelta(), {0.14f * H, 0.04f * H}, ici);
            const auto* t = Enfant(p, c)->GetComponent<engine::Text>();
            EXPECT_TRUE(t->bestFit()) << ici;
            EXPECT_EQ(t->bestFitMaxSize(), game::Progression::fs[4]) << ici;
            // Needed beside the equality above: if the font table were still empty of sizes, zero
            // would equal zero and the check would pass.
            EXPECT_GT(t->bestFitMaxSize(), 0) << ici;
          }
          EXPECT_FALSE(Enfant(p, 1)->activeSelf()) << ici << ": the per-player score stays hidden";
          EXPECT_EQ(Enfant(p, 1)->GetComponent<engine::Text>()->text(), " 0 / 13");
          const auto& x = blanc ? f.xBlanc : f.xNoir;
          for (int c = 2; c <= 7; ++c) {
            SceneObject* icone = Enfant(p, c);
            // With 2 balls each, children 2 and 3 are kept and 4 to 7 must be inactive.
            const bool garde = c < 2 + f.boules;
            EXPECT_EQ(icone->activeSelf(), garde) << ici << " icon " << c;
            // The x lists hold one entry per kept ball, so going on with a hidden icon would read
            // past their end.
            if (!garde) continue;
            ExpectNear(R(icone).sizeDelta(), {f.icone * H, f.icone * H}, ici);
            ExpectNear(R(icone).anchoredPosition(), {x[static_cast<std::size_t>(c - 2)] * H, f.yIcones * H},
                       ici + " icon " + std::to_string(c));
            EXPECT_EQ(R(icone).pivot(), f.pivotIcone) << ici;
          }
          // The owner's icon comes after the six ball icons whether or not they are shown, so its
          // index is 8 in every format.
          SceneObject* type = Enfant(p, 8);
          EXPECT_EQ(type->name(), "type");
          EXPECT_EQ(R(type).pivot(), (Vec2{0, 0}));
          ExpectNear(R(type).sizeDelta(), {f.type * H, f.type * H}, ici);
          ExpectNear(R(type).anchoredPosition(), f.posType * H, ici);
        }
      // The first icon to go is the one nearest the middle of the screen.
      const float xBlanc = R(Enfant(u.ScoresBlanc[0], 2)).anchoredPosition().x;
      const float xNoir = R(Enfant(u.ScoresNoir[0], 2)).anchoredPosition().x;
      // White's panels stand on the left, so nearer the middle means a larger x; black's stand on
      // the right, where it means a smaller one.
      EXPECT_GE(xBlanc, R(Enfant(u.ScoresBlanc[0], 3)).anchoredPosition().x) << quoi;
      EXPECT_LE(xNoir, R(Enfant(u.ScoresNoir[0], 3)).anchoredPosition().x) << quoi;
      // Everything the enlarged views hide, in order, the turn frame last and put away.
      ASSERT_EQ(u.uiMasque.size(), 8 + 2 * f.y.size() + 1) << quoi;
      EXPECT_EQ(u.uiMasque[0], u.FondScoreMene);
      EXPECT_EQ(u.uiMasque[3], u.BoutonPause);
      EXPECT_EQ(u.uiMasque[4], u.FondScoreTotalB);
      EXPECT_EQ(u.uiMasque[8], u.ScoresBlanc[0]);
      // Black's panels start after all of white's: index 9 with one row, 10 with two, 11 with
      // three.
      EXPECT_EQ(u.uiMasque[8 + f.y.size()], u.ScoresNoir[0]);
      EXPECT_EQ(u.uiMasque.back(), u.CadreTour);
      EXPECT_FALSE(u.CadreTour->activeSelf()) << quoi;
      ExpectNear(R(u.CadreTour.get()).sizeDelta(), f.panneau * H, quoi + " turn frame");
      // Only kept icons are listed: three players with 2 balls give 6 a side, as does one player
      // with 6.
      EXPECT_EQ(u.uiBlanches.size(), f.y.size() * static_cast<std::size_t>(f.boules)) << quoi;
      EXPECT_EQ(u.uiNoires.size(), u.uiBlanches.size()) << quoi;
    }
}

TEST_F(MuiJeuTest, TheStatedFullHdExample) {
  Sur({1920, 1080}, {1, -2, -1, -2}, 2);
  MuiJeu& u = ui();
  ExpectNear(R(u.ScoresBlanc[0].get()).sizeDelta(), {216, 108}, "panel");
  ExpectNear(R(u.ScoresBlanc[0].get()).anchoredPosition(), {-841.2f, 475.2f}, "panel 0");
  ExpectNear(R(u.ScoresBlanc[1].get()).anchoredPosition(), {-841.2f, 356.4f}, "panel 1");
  ExpectNear(R(u.ScoreTotalB.get()).anchoredPosition(), {-841.2f, 280.8f}, "total");
  ExpectNear(R(u.BoutonTirePointe.get()).sizeDelta(), {216, 216}, "throw mode");
  ExpectNear(R(u.BoutonTirePointe.get()).anchoredPosition(), {841.2f, -421.2f}, "throw mode");
}

// Each player his own panel by team, in seat order, with his name and his owner's icon.
TEST_F(MuiJeuTest, PlayersTakeTheirTeamsPanelsWithNameAndOwnerIcon) {
  Sur({1280, 720}, {1, -2, -1, -2, -2, -1}, 3);
  MuiJeu& u = ui();
  const auto& liste = MultiManager::ListeJeu;
  // Seats alternate between the teams, so two neighbouring seats share a row number, one on each
  // side.
  const std::size_t panneau[] = {0, 0, 1, 1, 2, 2};
  // Owner 1 takes icon 0, owner -1 icon 1 and owner -2 icon 5.
  const std::size_t icone[] = {0, 5, 1, 5, 5, 1};
  for (std::size_t i = 0; i < liste.size(); ++i) {
    const auto& camp = liste[i]->equ == 1 ? u.ScoresBlanc : u.ScoresNoir;
    EXPECT_EQ(liste[i]->UiScore, camp[panneau[i]]) << i;
    EXPECT_EQ(Enfant(liste[i]->UiScore, 0)->GetComponent<engine::Text>()->text(), liste[i]->nom) << i;
    EXPECT_EQ(Enfant(liste[i]->UiScore, 8)->GetComponent<engine::UiImage>()->sprite(), u.iconTypes[icone[i]]) << i;
    EXPECT_TRUE(log.Contains(std::to_string(i) + " -> " + liste[i]->nom + " icon type : " + std::to_string(icone[i])));
  }
  // The icon lists: the white players' icons in seat order.
  ASSERT_EQ(u.uiBlanches.size(), 6u);
  // Each player adds 2 icons. Seat 2 is the second white, so index 2 is his first icon, child 2;
  // seat 5 is the third black, so index 5 is his second, child 3.
  EXPECT_EQ(u.uiBlanches[2], Enfant(liste[2]->UiScore, 2));
  EXPECT_EQ(u.uiNoires[5], Enfant(liste[5]->UiScore, 3));
}

TEST_F(MuiJeuTest, SeatingsWithoutTwoEqualTeamsLeaveForTheLobby) {
  struct Cas {
    const char* quoi;
    std::vector<int> equipes;
    const char* ligne;
  };
  // The expected lines all differ, so a line logged by one case cannot satisfy the next. The last
  // case has equal sides, 0 and 0, and must leave all the same.
  const Cas cases[] = {
      {"unequal", {1, 1, 2}, "--- Place BUG ---> nbBlanc 2 nbnoir 1"},
      {"one team empty", {1, 1}, "--- Place BUG ---> nbBlanc 2 nbnoir 0"},
      {"no team", {0, 0}, "--- Place BUG ---> nbBlanc 0 nbnoir 0"},
  };
  for (const Cas& c : cases) {
    Assoit(std::vector<int>(c.equipes.size(), -1), 0);
    // Done after Assoit, so that the teams of the case replace the ones it gave.
    for (std::size_t i = 0; i < c.equipes.size(); ++i) MultiManager::ListeJeu[i]->equ = c.equipes[i];
    // The teams as the room gives them.
    std::string codes;
    // Empty seats are filled with 0 up to six codes: {1, 1, 2} becomes "1|1|2|0|0|0".
    for (std::size_t i = 0; i < 6; ++i) codes += (i ? "|" : "") + std::to_string(i < c.equipes.size() ? c.equipes[i] : 0);
    MultiManager::codeEquipe = codes;
    eng().LoadSceneNow(game::SceneMulti::kNumero);
    // Three steps leave no room for a fade, unlike the wrong player count below, which is given up
    // to 200.
    te.Step(3);
    EXPECT_TRUE(log.Contains(c.ligne)) << c.quoi;
    EXPECT_EQ(eng().activeScene().number, MuiJeu::kLobby) << c.quoi << ": straight to the lobby";
  }
}

TEST_F(MuiJeuTest, AWrongPlayerCountFadesToTheLobby) {
  // The two added players are copies of seats 0 and 1, one of each team. The sides stay equal at
  // four, so it is the count of 8 that is refused and not the balance.
  Assoit({1, -2, -1, -2, -2, -2}, 3);
  // Eight players in two teams of four.
  for (int i = 0; i < 2; ++i) MultiManager::ListeJeu.push_back(std::make_shared<game::Mjoueur>(*MultiManager::ListeJeu[i]));
  Charge();
  EXPECT_TRUE(log.Contains("nb Mjoueurs ???? => 8"));
  EXPECT_TRUE(log.Contains("=====================================> Switch Lobby..."));
  // No panel is built for a count without a layout.
  EXPECT_TRUE(ui().ScoresBlanc.empty());
  ASSERT_TRUE(te.RunUntil([&] { return eng().activeScene().number == MuiJeu::kLobby; }, 200));
}

// Online the room's team codes place the players: one that does not read
// leaves its player, still white by his record, without a panel.
TEST_F(MuiJeuTest, AnUnreadableTeamCodeOnlineIsLoggedAndSkipped) {
  Assoit({1, -2, -1, -2}, 2);
  MultiManager::ModeHorsLigne = false;
  // The third code cannot be read and counts as team 0, as the log line below shows. His record
  // still says white, so a panel here would mean the record had been used instead of the code.
  MultiManager::codeEquipe = "1|2|?|2|0|0";
  Charge();
  EXPECT_TRUE(log.Contains("Code equipe 0 ???? index => 2"));
  EXPECT_FALSE(MultiManager::ListeJeu[2]->UiScore);
  EXPECT_TRUE(log.Contains("UiScore ????"));
  EXPECT_TRUE(MultiManager::ListeJeu[3]->UiScore) << "the others keep their panels";
  // Every later pass over the panels skips him.
  game::MuiJeu& u = ui();
  // Counted from here because loading has already logged the line; only the later passes matter.
  const int avant = log.Count("UiScore ????");
  // Four more lines are due: one from hiding the icons, one from SetUIBoules on seat 2, and two
  // when the reset comes a second later, inside the 1.1 s run.
  u.SetScores(2, 1);
  u.SetUIBoules(2, 1);
  te.RunSeconds(1.1);
  EXPECT_EQ(log.Count("UiScore ????"), avant + 4) << "hiding, played balls, and the reset's two passes";
  // The flag is static and outlives this test, so it is put back for the next one. The checks
  // before it are non-fatal, so a failed one does not skip this line.
  MultiManager::ModeHorsLigne = true;
}

}  // namespace
}  // namespace game_test
