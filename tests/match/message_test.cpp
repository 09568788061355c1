// The message panel's states, its answer buttons and the victory's stars.
#include "match/message.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "panneau_fixture.h"
#include "profile/traductions.h"

namespace game_test {
namespace {

using game::Message;
using game::Progression;

// Drives the panel through Affiche, the Retour answers and SwitchPause, then reads back the
// Affichage number, the visible widgets and their texts. Match facts sit in statics of Principal
// and Piece, so a test sets them before the Affiche that turns them into text. Stored levels and
// stars go in before Ouvre, which starts the match.
class MessageTest : public PanneauFixture {};

TEST_F(MessageTest, EachTypeShowsItsWidgetsAndTexts) {
  Ouvre();
  struct Case {
    const char* type;
    int affichage;
    // Ascending order matters: Montres scans the indices upward and the vectors are compared
    // element by element.
    std::vector<int> widgets;  // direct widgets of the panel, in index order
    int texte, titre, label8, label9, label11;  // -1: not checked
  };
  // The TOSres row depends on both flags: with them true it expects texts 11 and 9, "Vous
  // commencez" and "Pile".
  Principal::Commence = true;
  game::Piece::Pile = true;
  const Case cases[] = {
      {"pause", 1, {0, 1, 8, 9, 14, 27, 37, 38, 39}, -1, -1, 4, 5, -1},
      {"Quitter", 2, {8, 9, 10, 13, 28}, -1, 5, 6, 7, -1},
      {"TOS", 3, {8, 9, 10, 13, 28}, -1, 8, 9, 10, -1},
      {"TOSres", 4, {10, 11, 12, 13, 28}, 11, 9, -1, -1, 13},
      {"Defaite", 8, {10, 11, 12, 13, 28}, 29, 27, -1, -1, 13},
      {"Rejouer", 9, {8, 9, 10, 13, 28}, -1, 33, 6, 7, -1},
      {"Continuer", 10, {8, 9, 10, 13, 28}, -1, 4, 6, 7, -1},
      {"TestIndisponible", 12, {9, 10, 12, 13, 28}, 44, 42, -1, 13, -1},
      {"TestEteind", 13, {9, 10, 12, 13, 28}, 45, 42, -1, 13, -1},
      {"TestFixe", 14, {9, 10, 12, 13, 28}, 46, 42, -1, 13, -1},
      {"TestValide", 15, {9, 10, 12, 13, 28}, 47, 43, -1, 13, -1},
      {"Mode", 16, {0, 27, 29, 30}, -1, -1, -1, -1, -1},
      {"", 0, {}, -1, -1, -1, -1, -1},
  };
  const auto T = [](int i) { return game::Traductions::Texte(i); };
  for (const Case& c : cases) {
    m().Affiche(c.type);
    EXPECT_EQ(m().Affichage, c.affichage) << c.type;
    // The comparison is exact and the panel is not reset between rows, so a widget left on by the
    // preceding row fails here too.
    EXPECT_EQ(Montres(), c.widgets) << c.type;
    if (c.texte >= 0) {
      EXPECT_EQ(Texte(12), T(c.texte)) << c.type;
    }
    if (c.titre >= 0) {
      EXPECT_EQ(Texte(13), T(c.titre)) << c.type;
    }
    if (c.label8 >= 0) {
      EXPECT_EQ(Label(8), T(c.label8)) << c.type;
    }
    if (c.label9 >= 0) {
      EXPECT_EQ(Label(9), T(c.label9)) << c.type;
    }
    if (c.label11 >= 0) {
      EXPECT_EQ(Label(11), T(c.label11)) << c.type;
    }
  }
  EXPECT_EQ(T(13), "Ok");
  // An unknown type hides the message and keeps the state.
  m().Affiche("Rejouer");
  m().Affiche("Inconnu");
  EXPECT_EQ(m().Affichage, 9);
  EXPECT_TRUE(Montres().empty());
}

TEST_F(MessageTest, TheTossResultNamesTheFaceAndWhoStarts) {
  Ouvre();
  Principal::Commence = false;
  game::Piece::Pile = false;
  m().Affiche("TOSres");
  EXPECT_EQ(Texte(13), "Face");
  EXPECT_EQ(Texte(12), "IA commence");
  Principal::Commence = true;
  game::Piece::Pile = true;
  m().Affiche("TOSres");
  EXPECT_EQ(Texte(13), "Pile");
  EXPECT_EQ(Texte(12), "Vous commencez");
  m().RetourOk();
  EXPECT_EQ(m().Affichage, 0);
  EXPECT_FALSE(Principal::TOS);
}

TEST_F(MessageTest, TheComputersJackMessageClosesAfterOneSecondOfGameTime) {
  Ouvre();
  Principal::Commence = false;
  Principal::TentativesBouchon = 2;
  m().Affiche("TentativesBouchon");
  EXPECT_TRUE(Principal::TOS);
  EXPECT_EQ(Texte(12), "2 / 3");
  EXPECT_EQ(Texte(13), "Hors limites");
  EXPECT_FALSE(Visible(11));  // the computer needs no OK button
  // Half of the message's one second is spent before the pause. Play resumes at game time 0.5, so
  // the later checks fall at 0.9, still open, and 1.1, closed. The close therefore comes from the
  // first showing's timer; one started at the resume would be due near 1.5.
  te.RunSeconds(0.5);
  // The pause holds game time: the message stays up however long it lasts.
  m().SwitchPause();
  te.RunSeconds(5);
  EXPECT_EQ(m().Affichage, 1);
  m().SwitchPause();
  EXPECT_EQ(m().Affichage, 5);
  EXPECT_TRUE(Principal::TOS);
  te.RunSeconds(0.4);
  EXPECT_EQ(m().Affichage, 5);
  te.RunSeconds(0.2);
  EXPECT_EQ(m().Affichage, 0);
  EXPECT_FALSE(Principal::TOS);
  // The second showing's own close then finds nothing to close.
  te.RunSeconds(1.5);
  EXPECT_EQ(m().Affichage, 0);
}

TEST_F(MessageTest, ThePlayersJackMessageWaitsForOk) {
  Ouvre();
  Principal::Commence = true;
  Principal::TentativesBouchon = 1;
  m().Affiche("TentativesBouchon");
  EXPECT_TRUE(Visible(11));
  te.RunSeconds(2);
  EXPECT_EQ(m().Affichage, 5);
  EXPECT_TRUE(Principal::TOS);
  m().RetourOk();
  EXPECT_EQ(m().Affichage, 0);
  EXPECT_FALSE(Principal::TOS);
}

TEST_F(MessageTest, TheOtherSideThrowsTheJack) {
  Ouvre();
  Progression::PlayerName = "Marius";
  Principal::Commence = false;
  Principal::TentativesBouchon = 3;
  // TOSchange itself flips Commence and clears the count of attempts: false becomes true here, and
  // the second call turns it back to false.
  m().Affiche("TOSchange");  // to the player: acknowledged
  EXPECT_EQ(Texte(13), "Marius");
  EXPECT_EQ(Texte(12), "commence");
  EXPECT_TRUE(Principal::Commence);
  EXPECT_EQ(Principal::TentativesBouchon, 0);
  te.RunSeconds(1.5);
  EXPECT_EQ(m().Affichage, 6);
  m().Affiche("TOSchange");  // to the computer: closes by itself
  EXPECT_FALSE(Principal::Commence);
  EXPECT_EQ(Texte(12), "IA commence");
  te.RunSeconds(1.1);
  EXPECT_EQ(m().Affichage, 0);
}

// Stars: S is the level's stored code (and the code when the match began).
TEST_F(MessageTest, TheVictoryAddsItsStarsAndKeepsEarlierOnes) {
  // The three digits record the win, a nonzero Grav and a wide margin (7 points earns it, 3 does
  // not); a digit already 1 stays 1. With "100", Grav 1 and 13-10, the second digit is gained and
  // the third is not, giving "110".
  struct Case {
    const char* avant;
    int grav, blanc, noir;
    // Slots fill from the left by the number of stars held, not by digit position: "101" shows
    // 0.9, 0.9, 0.
    std::array<float, 3> aussitot;  // scales as the message shows
    int animees;
    const char* apres;  // "" : nothing saved
  };
  const Case cases[] = {
      {"110", 0, 13, 6, {0.9f, 0.9f, 0}, 1, "111"},
      {"100", 1, 13, 10, {0.9f, 0, 0}, 1, "110"},
      {"111", 1, 13, 2, {0.9f, 0.9f, 0.9f}, 0, ""},
      {"101", 1, 13, 10, {0.9f, 0.9f, 0}, 1, "111"},
      {"100", 1, 13, 2, {0.9f, 0, 0}, 2, "111"},
      {"000", 1, 13, 2, {0, 0, 0}, 3, "111"},
      {"000", 0, 13, 12, {0, 0, 0}, 1, "100"},
      {"010", 0, 13, 12, {0.9f, 0, 0}, 1, "110"},
  };
  for (const Case& c : cases) {
    store().SetInt("level", 5);
    store().SetInt("niveau", 5);  // a level below the highest reached holds at least its first star
    // The code is stored under the level's number as key, and before Ouvre, because the match
    // start reads it into EtoilesCode.
    store().SetString("5", c.avant);
    store().SetInt("Grav", c.grav);
    Ouvre();
    Principal::ScoreBlanc = c.blanc;
    Principal::ScoreNoir = c.noir;
    ASSERT_EQ(Principal::EtoilesCode, c.avant);
    m().Affiche("Victoire");
    EXPECT_EQ(m().Affichage, 7);
    EXPECT_EQ(Montres(), (std::vector<int>{10, 11, 12, 13, 28, 40, 41, 42})) << c.avant;
    EXPECT_EQ(Texte(12), "Gagné");
    EXPECT_EQ(Texte(13), "Fin de la partie");
    const std::array<engine::Ref<SceneObject>, 3> etoiles{m().etoile1, m().etoile2, m().etoile3};
    // Read before time advances: stars already held stand at full scale at once, new ones are
    // still at 0.
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Echelle(etoiles[i]), c.aussitot[i]) << c.avant << " slot " << i;
    te.RunSeconds(1);
    // Held stars plus new ones give the filled slots: for "100" with Grav 1 and 13-2, 1 + 2 = 3,
    // so the whole row reaches 0.9. Exact float equality works because the table uses the same
    // literal.
    const int tenues = static_cast<int>(std::count(c.aussitot.begin(), c.aussitot.end(), 0.9f));
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(Echelle(etoiles[i]), i < tenues + c.animees ? 0.9f : 0, 1e-4) << c.avant << " slot " << i;
    EXPECT_EQ(store().GetString("5"), *c.apres ? c.apres : c.avant) << c.avant;
    EXPECT_EQ(log.Contains("new code lvl 5 code "), *c.apres != 0) << c.avant;
    // Without this, the "111" row would find the line logged by the rows before it and fail its
    // check for absence.
    log.Clear();
  }
}

TEST_F(MessageTest, ASecondVictoryChangesNothingAndFreePlayHasNoStars) {
  store().SetInt("level", 26);
  store().SetInt("niveau", 30);
  Ouvre();
  Principal::ScoreBlanc = 13;
  m().Affiche("Victoire");
  EXPECT_EQ(Montres(), (std::vector<int>{10, 11, 12, 13, 28}));
  EXPECT_FALSE(log.Contains("new code lvl"));
  m().RetourOk();
  EXPECT_EQ(m().Affichage, 17);
  // The panel has already moved on to 17; a repeated Victoire must neither reopen state 7 nor log
  // again.
  m().Affiche("Victoire");
  EXPECT_EQ(m().Affichage, 17);
  EXPECT_EQ(log.Count("Affiche Victoire"), 1);
}

TEST_F(MessageTest, AWinLeadsThroughStabilityToTheNextLevel) {
  store().SetInt("level", 25);
  store().SetInt("niveau", 26);
  Ouvre();
  m().Affiche("Victoire");
  m().RetourOk();
  EXPECT_EQ(m().Affichage, 17);
  EXPECT_EQ(Texte(12), "26 %\n\n");
  EXPECT_EQ(Texte(13), "Stabilité");
  EXPECT_FLOAT_EQ(W(43)->GetComponent<engine::Slider>()->value(), 26);
  EXPECT_EQ(Montres(), (std::vector<int>{10, 11, 12, 13, 28, 43}));
  m().RetourOk();
  EXPECT_EQ(m().Affichage, 10);
  // The next level is played in the solo scene too, so the scene number cannot reveal the load; a
  // new loadId does.
  const auto avant = eng().activeScene().loadId;
  m().RetourOui();
  EXPECT_EQ(Progression::Level, 26);
  EXPECT_EQ(store().GetInt("level"), 26);
  EXPECT_EQ(store().GetInt("lastLevel"), 26);
  ASSERT_TRUE(te.RunUntil([&] { return eng().activeScene().loadId != avant; }, 90));
  EXPECT_EQ(eng().activeScene().number, game::SceneSolo::kNumero);
}

TEST_F(MessageTest, AboveLevelOneHundredAWinGoesStraightToContinue) {
  store().SetInt("level", 3);
  // The stored niveau decides this, not the level played: level is 3 here, yet state 17 is
  // skipped.
  store().SetInt("niveau", 101);
  Ouvre();
  m().Affiche("Victoire");
  m().RetourOk();
  EXPECT_EQ(m().Affichage, 10);
  m().RetourNon();  // back to the menu
  ASSERT_TRUE(te.RunUntil([this] { return eng().activeScene().number == 2; }, 90));
}

TEST_F(MessageTest, ADefeatOffersAReplayOfTheSameLevel) {
  store().SetInt("level", 4);
  store().SetInt("niveau", 4);
  Ouvre();
  m().Affiche("Defaite");
  m().RetourOk();
  EXPECT_EQ(m().Affichage, 9);
  eng().time().timeScale = 0;  // as the pause leaves it
  const auto avant = eng().activeScene().loadId;
  m().RetourOui();
  // Checked before any step runs: RetourOui itself must restart time.
  EXPECT_EQ(eng().time().timeScale, 1);
  ASSERT_TRUE(te.RunUntil([&] { return eng().activeScene().loadId != avant; }, 90));
  EXPECT_EQ(eng().activeScene().number, game::SceneSolo::kNumero);
  EXPECT_EQ(Progression::Level, 4);
}

TEST_F(MessageTest, QuittingFromThePauseMenuRestartsTimeThenLeaves) {
  Ouvre();
  m().SwitchPause();
  ASSERT_EQ(eng().time().timeScale, 0);
  m().RetourNon();
  EXPECT_EQ(m().Affichage, 2);
  m().RetourNon();
  EXPECT_EQ(m().Affichage, 1);
  // RetourNon depends on the state: from the pause (1) it opens the quit question (2), and from
  // there it goes back to 1. This third call therefore asks again, and RetourOui confirms.
  m().RetourNon();
  m().RetourOui();
  // The answer button is disabled at once, while the load of scene 2 is still pending.
  EXPECT_FALSE(W(8)->GetComponent<engine::Button>()->interactable());
  EXPECT_EQ(eng().time().timeScale, 1);
  ASSERT_TRUE(te.RunUntil([this] { return eng().activeScene().number == 2; }, 90));
}

}  // namespace
}  // namespace game_test
