/*
 * Drives the tutorial's step machine by step number and checks what a step sets up and what moves
 * it on. Entre(n) jumps to step n and runs its entry; from there a dialog's button (RetourOk), a
 * change of throw mode, the release of an aim or the overhead view turning small leads to the next
 * step. Fixture variables such as vise, zoomOK and camPlanOn feed the waits, while counters such
 * as detecteurs and zoomsPlan record calls the steps make. State carries over between steps, so
 * every test calls Demarre first and the order of the calls after it matters.
 */
#include <gtest/gtest.h>

#include "profile/traductions.h"
#include "tuto_fixture.h"

namespace game_test {
namespace {

using game::Traductions;

class EtapesTutoTest : public TutoFixture {};

enum Arme { Rien, TireMove, TireCarreau, PointeMove, PointeEffet };
// Must differ from 0 and 1, which in the same columns demand false and true.
constexpr int X = -1;  // left as it was

// The complete run step by step: each step's entry, in the order a player
// meets them (bodies and flags carry over from the steps before).
TEST_F(EtapesTutoTest, EachStepOpensItsDialogAndPerformsItsEntry) {
  struct Cas {
    int etape, message, titre;  // message 0: no dialog
    Arme arme;
    const char* corps;  // B white ball, N target ball, C jack
    int demo1, demo2, image, pressable, pointe, posFixe, scaleFixe;
  };
  // Rows have to stay in step order, since an X is compared with what the row before left. Step 9
  // shows the image (1), step 10 hides it (0), and the X of steps 11 to 16 then demands that it
  // stays hidden until step 17.
  const Cas kCas[] = {
      {1, 1, 25, Rien, "", 0, 0, X, X, X, X, X},
      {2, 2, 27, Rien, "", 0, 0, X, X, X, X, X},
      {3, 3, 27, Rien, "", 0, 0, X, X, X, X, X},
      {4, 4, 31, Rien, "", 0, 0, X, X, X, X, X},
      {5, 5, 31, Rien, "", 0, 0, X, 1, X, X, X},
      {6, 6, 31, Rien, "", 0, 0, X, X, X, X, X},
      {7, 7, 36, Rien, "", 0, 0, X, X, X, X, X},
      {8, 8, 18, Rien, "C", 0, 0, X, X, X, X, X},
      {9, 9, 18, Rien, "C", 1, 0, 1, 0, 0, X, X},
      {10, 0, 0, Rien, "BC", 0, 0, 0, X, X, 1, 1},
      {11, 10, 18, Rien, "BC", 0, 0, X, X, X, 1, X},
      {12, 0, 0, TireMove, "BNC", 0, 0, X, X, X, X, X},
      {13, 11, 18, Rien, "BNC", 0, 0, X, X, X, X, X},
      {14, 0, 0, TireCarreau, "BNC", 0, 0, X, X, X, X, X},
      {15, 12, 18, Rien, "BNC", 0, 0, X, X, 1, X, X},
      {16, 0, 0, PointeMove, "BNC", 0, 0, X, X, X, X, X},
      {17, 13, 18, Rien, "BNC", 0, 1, 1, X, 1, X, X},
      {18, 0, 0, PointeEffet, "BNC", 0, 0, 0, X, X, X, X},
      {19, 14, 18, Rien, "BNC", 0, 0, X, 1, X, 0, 1},
      {20, 0, 0, Rien, "BNC", 0, 0, X, X, X, X, X},
      {21, 15, 18, Rien, "BNC", 0, 0, X, X, X, 0, 0},
      {22, 0, 0, Rien, "BNC", 0, 0, X, X, X, X, X},
      {23, 16, 48, Rien, "BNC", 0, 0, X, X, X, X, X},
      {24, 17, 49, Rien, "BNC", 0, 0, X, X, X, X, X},
  };
  Demarre();
  // Starting from true makes the zeros visible as changes: posFixe falls at step 19, scaleFixe not
  // before step 21.
  posFixe = scaleFixe = true;
  for (const Cas& c : kCas) {
    SCOPED_TRACE(c.etape);
    // The values an X is compared with have to be read before Entre changes them.
    const bool pointeAvant = PrincipalTuto::BlancPointe;
    const bool posAvant = posFixe, scaleAvant = scaleFixe;
    const bool imageAvant = Montre(17);
    const bool pressableAvant = Pressable();
    // Raised on purpose, so that finding it false afterwards proves the entry cleared it.
    PrincipalTuto::Valid = true;
    Entre(c.etape);
    EXPECT_EQ(principal().Etape, c.etape);
    EXPECT_FALSE(PrincipalTuto::Valid);
    if (c.message > 0) {
      EXPECT_EQ(messages().Affichage, MessagesTuto::kDialogue);
      EXPECT_EQ(MessagesTuto::Step, c.message);
      EXPECT_EQ(Texte(13), Traductions::Texte(c.titre));
    } else {
      EXPECT_EQ(messages().Affichage, MessagesTuto::kAucun);
    }
    const Arme armes[] = {Rien, TireMove, TireCarreau, PointeMove, PointeEffet};
    // Runs parallel to armes; slot 0 belongs to Rien and is null, so the loop starts at 1. A row
    // with Rien demands all four flags false, which at step 13 proves that the TireMove of step 12
    // was disarmed.
    const bool* drapeaux[] = {nullptr, &PrincipalTuto::TireMove, &PrincipalTuto::TireCarreau,
                              &PrincipalTuto::PointeMove, &PrincipalTuto::PointeEffet};
    for (int i = 1; i < 5; ++i) EXPECT_EQ(*drapeaux[i], c.arme == armes[i]) << i;
    const std::string corps = c.corps;
    // A letter left out demands that the body is absent: "C" at step 8 also checks that neither
    // ball exists yet.
    EXPECT_EQ(static_cast<bool>(PrincipalTuto::Bblanche), corps.find('B') != std::string::npos);
    EXPECT_EQ(static_cast<bool>(PrincipalTuto::Bnoire), corps.find('N') != std::string::npos);
    EXPECT_EQ(static_cast<bool>(PrincipalTuto::Bouchon), corps.find('C') != std::string::npos);
    // The demos have no X: a 0 demands false, so step 10 checks that the demo of step 9 is gone.
    EXPECT_EQ(demo().afficheTuto1, c.demo1 == 1);
    EXPECT_EQ(demo().afficheTuto2, c.demo2 == 1);
    EXPECT_EQ(Montre(17), c.image == X ? imageAvant : c.image == 1);
    EXPECT_EQ(Pressable(), c.pressable == X ? pressableAvant : c.pressable == 1);
    EXPECT_EQ(PrincipalTuto::BlancPointe, c.pointe == X ? pointeAvant : c.pointe == 1);
    EXPECT_EQ(posFixe, c.posFixe == X ? posAvant : c.posFixe == 1);
    EXPECT_EQ(scaleFixe, c.scaleFixe == X ? scaleAvant : c.scaleFixe == 1);
  }
}

TEST_F(EtapesTutoTest, TheButtonShowsTheThrowModeTheStepsSet) {
  Demarre();
  // Step 9 sets BlancPointe to false and step 15 sets it to true, so the label goes from text 23
  // to text 24.
  Entre(9);
  EXPECT_EQ(principal().butTirePointe->transform().GetChild(0)->object().GetComponent<engine::Text>()->text(),
            Traductions::Texte(23));
  Entre(15);
  EXPECT_EQ(principal().butTirePointe->transform().GetChild(0)->object().GetComponent<engine::Text>()->text(),
            Traductions::Texte(24));
}

TEST_F(EtapesTutoTest, TheTargetOfTheCarreauPracticeGetsItsDetector) {
  Demarre();
  // Entered without step 12 before it, so there is no target ball yet and this entry has to drop
  // one. The second entry finds that ball in place, and the count is cumulative.
  Entre(14);
  EXPECT_EQ(detecteurs, 1) << "dropped with it";
  Entre(14);
  EXPECT_EQ(detecteurs, 2) << "given to the one already there";
  Entre(12);
  EXPECT_EQ(detecteurs, 2);
}

// A chapter choice and its first step; the step past its end reopens the menu.
TEST_F(EtapesTutoTest, ChaptersStartAtTheirFirstStepAndEndInTheChapterMenu) {
  struct Cas {
    int choix;
    bool demandeControle;
    int premiere, message;
    int derniere;  // the last step of the chapter; 0 for the complete run
  };
  // Step and message numbers drift apart because some steps have no dialog: chapter 3 starts at
  // step 17 with message 13.
  const Cas kCas[] = {{1, false, 2, 2, 7}, {2, true, 9, 9, 16}, {3, true, 17, 13, 18}, {0, true, 1, 1, 0}};
  Demarre();
  for (const Cas& c : kCas) {
    SCOPED_TRACE(c.choix);
    messages().SwitchPause();
    messages().SetSeqence(c.choix);
    if (c.demandeControle) {
      EXPECT_EQ(messages().Affichage, MessagesTuto::kChoix);
      messages().LanceSequence(true);
    }
    EXPECT_EQ(principal().Etape, c.premiere);
    EXPECT_EQ(MessagesTuto::Step, c.message);
    EXPECT_EQ(messages().Affichage, MessagesTuto::kDialogue);
    if (c.derniere == 0) continue;
    Entre(c.derniere);
    // Both demos are switched on so that the check below proves that ending the chapter clears
    // them.
    demo().afficheTuto1 = demo().afficheTuto2 = true;
    principal().RegleEtape(true);
    EXPECT_EQ(messages().Affichage, MessagesTuto::kChapitres);
    EXPECT_FALSE(demo().afficheTuto1 || demo().afficheTuto2);
  }
}

TEST_F(EtapesTutoTest, TheInterfaceChapterEndsOnItsLastDialogsButtonAfterDroppingTheJack) {
  Demarre();
  messages().SetSeqence(1);
  for (int etape = 2; etape <= 7; ++etape) {
    ASSERT_EQ(principal().Etape, etape);
    if (etape == 5) {
      EXPECT_FALSE(Montre(11)) << "message 5 has no button";
      // Step 5 waits for the throw mode to change, whichever way, and needs a frame to notice it.
      PrincipalTuto::BlancPointe = !PrincipalTuto::BlancPointe;
      te.Step();
    } else {
      messages().RetourOk();
    }
  }
  // Step 8's entry still runs, dropping the jack and setting its message, but the chapter menu
  // shows instead of its dialog.
  EXPECT_EQ(principal().Etape, 8);
  EXPECT_EQ(MessagesTuto::Step, 8);
  EXPECT_TRUE(PrincipalTuto::Bouchon);
  EXPECT_EQ(messages().Affichage, MessagesTuto::kChapitres);
}

TEST_F(EtapesTutoTest, TheThrowModeButtonMovesStepFiveOnOnceAndHidesASecondLater) {
  Demarre();
  Entre(5);
  PrincipalTuto::BlancPointe = !PrincipalTuto::BlancPointe;
  te.Step();
  // The second change comes when step 6 is already open and must neither move it on nor schedule a
  // second hiding.
  PrincipalTuto::BlancPointe = !PrincipalTuto::BlancPointe;
  te.Step();
  EXPECT_EQ(principal().Etape, 6);
  EXPECT_EQ(cacheTirePointe, 0);
  te.RunSeconds(1.1);
  EXPECT_EQ(principal().Etape, 6);
  EXPECT_EQ(cacheTirePointe, 1);
}

TEST_F(EtapesTutoTest, LettingGoOfTheAimMovesTheAimingStepsOn) {
  Demarre();
  for (int etape : {10, 20, 22}) {
    SCOPED_TRACE(etape);
    Entre(etape);
    vise = true;
    te.Step(3);
    EXPECT_EQ(principal().Etape, etape) << "not before the zoom";
    zoomOK = true;
    te.Step(3);
    EXPECT_EQ(principal().Etape, etape) << "not while aiming";
    // Both flags fall together, as on a release; the step moves on only after having seen the aim
    // with the zoom complete.
    vise = zoomOK = false;
    te.Step();
    EXPECT_EQ(principal().Etape, etape + 1);
    EXPECT_TRUE(PrincipalTuto::Bblanche) << "nothing is thrown";
  }
}

TEST_F(EtapesTutoTest, AWaitLeftByAChapterChangeNeverMovesALaterStep) {
  Demarre();
  messages().SetSeqence(2);
  messages().LanceSequence(true);
  messages().RetourOk();
  ASSERT_EQ(principal().Etape, 10);
  messages().SwitchPause();
  messages().SetSeqence(3);
  messages().LanceSequence(true);
  messages().RetourOk();
  ASSERT_EQ(principal().Etape, 18);
  // Step 10 was left while waiting for an aim. A full aim and release now would satisfy that wait
  // if it were still running, and push step 18 on to 19.
  vise = zoomOK = true;
  te.Step(3);
  vise = zoomOK = false;
  te.Step(3);
  EXPECT_EQ(principal().Etape, 18);
}

// Step 23: the overhead view enlarged, then small again by the player or by
// the wait, and step 24 follows; also when the check finds it mid-zoom.
TEST_F(EtapesTutoTest, TheOverheadViewStepEndsOnceTheViewIsSmallAgain) {
  struct Cas {
    const char* nom;
    // petiteAvant shrinks the view before the wait runs out; zoomAuControle has a zoom under way
    // at that moment. zooms is how many zooms the step itself must ask for.
    bool petiteAvant, zoomAuControle;
    int zooms;
  };
  const Cas kCas[] = {{"shrunk by the player", true, false, 0},
                      {"enlarged at rest", false, false, 1},
                      {"mid-zoom at the check", false, true, 0}};
  Demarre();
  for (const Cas& c : kCas) {
    SCOPED_TRACE(c.nom);
    zoomsPlan = 0;
    camPlanOn = camPlanZoom = false;
    Entre(23);
    EXPECT_FALSE(Montre(11)) << "no button";
    te.RunSeconds(0.5);
    MessagesTuto::Clign = true;
    camPlanOn = true;
    te.Step(2);
    EXPECT_FALSE(MessagesTuto::Clign) << "the highlight stops";
    if (c.petiteAvant) camPlanOn = false;
    if (c.zoomAuControle) camPlanZoom = true;
    te.RunSeconds(2.2);
    if (c.zoomAuControle) {
      // A zoom already under way must not be doubled, so the step asks for none and stays at 23
      // until the view is at rest and small.
      EXPECT_EQ(principal().Etape, 23);
      camPlanZoom = false;
      camPlanOn = false;
      te.Step(2);
    } else if (!c.petiteAvant) {
      EXPECT_EQ(zoomsPlan, 1);
      // Asking for the zoom is not enough: the step holds until camPlanOn falls, which the test
      // does by hand.
      EXPECT_EQ(principal().Etape, 23);
      camPlanOn = false;
      te.Step(2);
    }
    EXPECT_EQ(principal().Etape, 24);
    EXPECT_EQ(zoomsPlan, c.zooms);
  }
}

TEST_F(EtapesTutoTest, TheLastDialogsButtonLeavesTheTutorial) {
  Demarre();
  Entre(24);
  EXPECT_EQ(Label(11), Traductions::Texte(51));
  messages().RetourOk();
  EXPECT_TRUE(PrincipalTuto::Fin);
  // Fin is set at once, but the menu scene takes over later and has to be waited for.
  EXPECT_TRUE(te.RunUntil([&] { return eng().activeScene().number == PrincipalTuto::kMenu; }, 120));
}

}  // namespace
}  // namespace game_test
