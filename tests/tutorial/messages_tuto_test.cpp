/*
 * Drives the tutorial's dialogs on the loaded scene and checks, state by state, which widgets
 * show, what they say and where each answer leads. Every test calls Demarre(), which loads the
 * scene and waits for the chapter menu, then calls the message component directly instead of
 * pressing buttons. Results are read back from the widgets by index, from Affichage, from the step
 * and flags of PrincipalTuto, and from the log. Step, BlancPointe and UseGyro are statics, so a
 * value assigned here steers the next call whichever object makes it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "profile/traductions.h"
#include "tuto_fixture.h"

namespace game_test {
namespace {

using engine::Vec2;
using game::Traductions;

class MessagesTutoTest : public TutoFixture {
 protected:
  Vec2 Taille(int i) { return engine::RectTransform::Of(*Widget(i)).sizeDelta(); }
  Vec2 Position(int i) { return engine::RectTransform::Of(*Widget(i)).anchoredPosition(); }
};

TEST_F(MessagesTutoTest, EachStateShowsItsWidgetsOnly) {
  struct Cas {
    const char* type;
    int affichage;
    std::vector<int> montres;
  };
  // The two choice states show the same four widgets, so only Affichage tells them apart.
  const Cas kCas[] = {
      {"Quitter", MessagesTuto::kQuitter, {8, 9, 10, 13, 16}},
      {"tuto", MessagesTuto::kDialogue, {10, 11, 12, 13, 16}},
      {"pause", MessagesTuto::kChapitres, {16, 18, 19, 20, 21, 22, 23, 24}},
      {"ChoixGyro", MessagesTuto::kChoix, {16, 23, 25, 26}},
      {"GyroIndisponible", MessagesTuto::kIndisponible, {16, 23, 25, 26}},
      {"", MessagesTuto::kAucun, {}},
  };
  Demarre();
  // The widgets of "tuto" depend on the step: message 5, for one, hides widget 11. The step is
  // therefore pinned to one whose dialog has that button.
  MessagesTuto::Step = 1;
  for (const Cas& c : kCas) {
    SCOPED_TRACE(c.type);
    messages().Affiche(c.type);
    EXPECT_EQ(messages().Affichage, c.affichage);
    // Every widget is checked, not just the listed ones, so one left showing by the previous row
    // fails too.
    for (int i = 0; i < MessagesTuto::kWidgets; ++i)
      EXPECT_EQ(Montre(i), std::find(c.montres.begin(), c.montres.end(), i) != c.montres.end()) << i;
  }
  messages().Affiche("n'importe quoi");
  EXPECT_EQ(messages().Affichage, MessagesTuto::kAucun) << "an unknown state changes nothing";
  EXPECT_TRUE(log.Contains("Affiche => n'importe quoi"));
}

TEST_F(MessagesTutoTest, TheBackdropTakesTheFrameOfEachState) {
  Demarre();
  for (const char* type : {"Debut", "tuto", "Quitter", "ChoixGyro"}) {
    SCOPED_TRACE(type);
    messages().Affiche(type);
    // The backdrop copies the frame of whatever it lies behind: "ChoixGyro" is measured against
    // widget 23, "tuto" and "Quitter" against widget 10.
    const int cadre = messages().Affichage == MessagesTuto::kChapitres || messages().Affichage == MessagesTuto::kChoix
                          ? 23
                          : 10;
    EXPECT_EQ(Taille(16), Taille(cadre));
    EXPECT_EQ(Position(16), Position(cadre));
  }
}

TEST_F(MessagesTutoTest, StepDialogsTakeTheirMessagesTextsAndLayout) {
  Demarre();
  const float W = 1280, H = 720;
  struct Cas {
    int message, texte, bouton;  // bouton -1: hidden
    bool demo;
  };
  for (const Cas c : {Cas{2, 28, 29, false}, Cas{5, 34, -1, false}, Cas{9, 39, 40, true}, Cas{13, 44, 40, true},
                      Cas{17, 50, 51, false}}) {
    SCOPED_TRACE(c.message);
    MessagesTuto::Step = c.message;
    messages().Affiche("tuto");
    EXPECT_EQ(Texte(12), Traductions::Texte(c.texte));
    EXPECT_EQ(Montre(11), c.bouton >= 0);
    if (c.bouton >= 0) {
      EXPECT_EQ(Label(11), Traductions::Texte(c.bouton));
    }
    // At 1280 x 720 the text is 1121.6 wide and 180 high, but only 79.2 high in a demonstration;
    // the frame below it stays 1179.2 x 342 in both cases.
    EXPECT_EQ(Taille(12), (Vec2{W - 0.22f * H, (c.demo ? 0.11f : 0.25f) * H}));
    EXPECT_EQ(Taille(10), (Vec2{W - 0.14f * H, 0.475f * H}));
    if (c.demo) {
      EXPECT_EQ(Taille(17), (Vec2{0.22f * H, 0.13f * H}));
    }
  }
  // The same step 5 gave text 34 in the loop above. The throw mode is looked at when the dialog is
  // shown, so the flag must change before Affiche().
  PrincipalTuto::BlancPointe = false;
  MessagesTuto::Step = 5;
  messages().Affiche("tuto");
  EXPECT_EQ(Texte(12), Traductions::Texte(33)) << "shooting now: touch it to point";
}

TEST_F(MessagesTutoTest, AMessageOutsideTheTableKeepsTheLastTexts) {
  Demarre();
  // Message 7 puts text 37 in widget 12 and text 36 in widget 13; both must survive the numbers
  // outside the table, 18 being one past message 17.
  messages().TexteMessage(7);
  for (int val : {0, 18, -3}) {
    messages().TexteMessage(val);
    EXPECT_EQ(Texte(12), Traductions::Texte(37));
    EXPECT_EQ(Texte(13), Traductions::Texte(36));
  }
  // Cleared so that the error found below can only come from these two lookups. The table holds 52
  // texts, numbered 0 to 51, which makes 52 the first number past its end.
  log.Clear();
  EXPECT_EQ(Traductions::Texte(52), "");
  EXPECT_EQ(Traductions::Texte(-1), "");
  EXPECT_TRUE(log.HasLevel(engine::LogLevel::Error));
}

TEST_F(MessagesTutoTest, TheChoicesOfControlLeadToTheChapterOrBackToTheChoice) {
  struct Cas {
    bool tactile, testPasse;
    int etape, affichage;
    bool useGyro;
  };
  const Cas kCas[] = {{true, false, 9, MessagesTuto::kDialogue, false},
                      {false, true, 9, MessagesTuto::kDialogue, true},
                      {false, false, 0, MessagesTuto::kIndisponible, false}};
  for (const Cas& c : kCas) {
    SCOPED_TRACE(c.tactile);
    Demarre();
    game::Progression::TestGyroOk = c.testPasse;
    PrincipalTuto::UseGyro = false;
    messages().SetSeqence(2);
    messages().LanceSequence(c.tactile);
    // Without a gyroscope the tilt choice's test shows its outcome first.
    te.RunUntil([&] { return messages().Affichage == c.affichage; }, 90);
    EXPECT_EQ(principal().Etape, c.etape);
    EXPECT_EQ(messages().Affichage, c.affichage);
    EXPECT_EQ(PrincipalTuto::UseGyro, c.useGyro);
    // The third row never reaches a chapter, so the demonstration's control is compared only where
    // a dialog opened.
    if (c.affichage == MessagesTuto::kDialogue) {
      EXPECT_EQ(demo().tutoTactile, c.tactile);
    }
  }
}

TEST_F(MessagesTutoTest, TheInterfaceChapterLeavesTheControlAsItWas) {
  Demarre();
  // Both flags are put on the tilt side first, so a chapter that reset the control to touch would
  // be noticed.
  PrincipalTuto::UseGyro = true;
  demo().tutoTactile = false;
  messages().SetSeqence(1);
  EXPECT_TRUE(PrincipalTuto::UseGyro);
  EXPECT_FALSE(demo().tutoTactile);
  EXPECT_TRUE(log.Contains("Set sequence Interface"));
}

TEST_F(MessagesTutoTest, TheQuitDialogAnswersOnlyWhileItShows) {
  Demarre();
  // Only the chapter menu is up at this point, so the answer belongs to no question and must not
  // end the tutorial.
  messages().RetourOui();
  EXPECT_FALSE(PrincipalTuto::Fin) << "no quit dialog shown";
  messages().Affiche("Quitter");
  EXPECT_EQ(Texte(13), Traductions::Texte(5));
  messages().RetourNon();
  EXPECT_EQ(messages().Affichage, MessagesTuto::kChapitres);
  messages().Affiche("Quitter");
  messages().RetourOui();
  EXPECT_TRUE(PrincipalTuto::Fin);
}

TEST_F(MessagesTutoTest, ThePauseOpensTheMenuOverAPracticeWithoutStoppingIt) {
  Demarre();
  Entre(12);
  ASSERT_TRUE(Poses());
  Lance(0, 3);
  messages().SwitchPause();
  EXPECT_EQ(messages().Affichage, MessagesTuto::kChapitres);
  EXPECT_EQ(eng().time().timeScale, 1);
  // The judgement leads to step 11 or 13, and either will do here: leaving step 12 at all proves
  // that the rest wait went on under the menu.
  ASSERT_TRUE(te.RunUntil([&] { return principal().Etape != 12; }, 900));
  EXPECT_EQ(messages().Affichage, MessagesTuto::kDialogue) << "the judged step's dialog comes over the menu";
}

}  // namespace
}  // namespace game_test
