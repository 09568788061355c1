/*
 * Plays whole series through the training scene and checks the state machine around the throws.
 * Lance picks the trial and enters Avant; a throw then goes through Vise and Air to Fin, where it
 * is scored, and after a wait comes the next Avant or, at the end of the full series, Resultats.
 * SwitchPause and Quitter cut into that path from different states. The tests compare the logic's
 * own lists with what the screen double recorded, so a score counted twice or a layout left behind
 * shows up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "engine/core/mathf.h"
#include "entrainement_fixture.h"
#include "play/swooo.h"

namespace game_test {
namespace {

class ELogicSerieTest : public EntrainementFixture {
 protected:
  // A free spot near the circle in every layout, inside the circle.
  Vec3 Libre() { return Cercle() + Vec3{-0.07f, kBoule - Cercle().y, -0.07f}; }

  // One shot that hits the target first and stays in the circle.
  void TirReussi() { Joue(Libre(), {"sol", "Bat"}); }

  // The mean precision as the results screen is expected to show it, rounded half to even at two
  // decimals: 50, 50 and 51 average 50.333, which becomes 5033 and then 50.33. The list must not
  // be empty, since the sum is divided by its size.
  static float Moyenne(const std::vector<EcranTemoin::Cellule>& cellules) {
    double s = 0;
    for (const auto& c : cellules) s += c.pourcent;
    return static_cast<float>(engine::RoundHalfEven(s / static_cast<double>(cellules.size()) * 100) / 100);
  }
};

TEST_F(ELogicSerieTest, NothingIsThrownBeforeASeriesStarts) {
  Demarre();
  // Time passes without a call to Lance, to show that the scene does not start a series by itself.
  te.Step(30);
  EXPECT_EQ(logic().etat, Etat::Pause);
  EXPECT_EQ(logic().mode, ELogic::Mode::Tout);
  EXPECT_TRUE(eng().FindAllWithTag("blanche").empty());
  EXPECT_TRUE(log.Contains("===choix 0"));
}

TEST_F(ELogicSerieTest, ASingleTrialRestartsAfterItsFourthThrow) {
  Demarre();
  logic().Lance(2);
  EXPECT_EQ(logic().mode, ELogic::Mode::Epreuve3);
  EXPECT_TRUE(log.Contains("Lance, type 2 , mode Epreuve3"));
  EXPECT_FALSE(ecran().menu);
  for (int i = 0; i < ELogic::kCibles; ++i) {
    EXPECT_EQ(logic().indexDistances, i);
    EXPECT_EQ(logic().etat, Etat::Avant);
    TirReussi();
    // The list grows to 1, 2 and 3; the fourth throw completes the trial, and the restart has
    // already emptied it when this check runs, hence 0 for i = 3.
    EXPECT_EQ(static_cast<int>(logic().resultScore.size()), i == 3 ? 0 : i + 1) << "throw " << i;
  }
  // Started over from the first circle, its board and lists emptied.
  EXPECT_EQ(logic().indexDistances, 0);
  EXPECT_EQ(logic().etat, Etat::Avant);
  EXPECT_TRUE(ecran().cellules.empty());
  EXPECT_TRUE(logic().resultPrecision.empty());
  EXPECT_EQ(ecran().resultats, 0);
  // `toutes` keeps the cells that emptying the board removes from `cellules`, so the four scores
  // can still be read after the restart.
  ASSERT_EQ(ecran().toutes.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ecran().toutes[static_cast<std::size_t>(i)].index, i);
    EXPECT_EQ(ecran().toutes[static_cast<std::size_t>(i)].score, 5) << "a hit that stays in the circle";
  }
}

TEST_F(ELogicSerieTest, TheFullSeriesPlaysFiveTrialsInTurnThenItsResults) {
  Demarre();
  logic().Lance(5);
  std::vector<int> epreuves, cercles;
  for (int n = 0; n < 20; ++n) {
    ASSERT_EQ(logic().etat, Etat::Avant) << "throw " << n;
    // Both indexes are read before the throw, because playing it moves them on. Throw 13 must find
    // trial 3 and circle 1.
    epreuves.push_back(logic().indexToutesEpreuves);
    cercles.push_back(logic().indexDistances);
    // The jack trial's target is the jack: a hit that leaves it in the circle scores 3.
    Joue(Libre(), n % 3 == 0 ? std::vector<std::string>{"Bat", "sol"} : std::vector<std::string>{"sol"});
    // The last throw is left out: after n = 19 the results follow instead of another trial.
    if (n % 4 == 3 && n < 19) {
      EXPECT_TRUE(ecran().cellules.empty()) << "the board is emptied for trial " << n / 4 + 2;
    }
  }
  for (int n = 0; n < 20; ++n) {
    EXPECT_EQ(epreuves[static_cast<std::size_t>(n)], n / 4);
    EXPECT_EQ(cercles[static_cast<std::size_t>(n)], n % 4);
  }
  EXPECT_EQ(logic().etat, Etat::Resultats);
  ASSERT_EQ(logic().resultScore.size(), 20u);
  ASSERT_EQ(ecran().toutes.size(), 20u);
  float total = 0;
  for (const auto& c : ecran().toutes) total += static_cast<float>(c.score);
  EXPECT_GT(total, 0);
  EXPECT_EQ(ecran().resultats, 1);
  EXPECT_FLOAT_EQ(ecran().total, total);
  EXPECT_FLOAT_EQ(ecran().precision, Moyenne(ecran().toutes));
  EXPECT_FALSE(ecran().camPlan);
  for (const auto& cible : logic().cibles) EXPECT_FALSE(cible->activeSelf());
  // More frames in Resultats, in case the state shows its results again on each update.
  te.Step(60);
  EXPECT_EQ(ecran().resultats, 1) << "shown once";
  EXPECT_EQ(logic().etat, Etat::Resultats);
}

TEST_F(ELogicSerieTest, AnUnknownTypeKeepsTheModeAndStartsIt) {
  Demarre();
  logic().Lance(1);
  // Type 7 matches no trial, so the mode chosen by the call before, Epreuve2, stays and the series
  // still starts.
  logic().Lance(7);
  EXPECT_EQ(logic().mode, ELogic::Mode::Epreuve2);
  EXPECT_EQ(logic().etat, Etat::Avant);
  EXPECT_TRUE(log.Contains("Lance, type 7 , mode Epreuve2"));
}

TEST_F(ELogicSerieTest, EnteringAvantStartsTheThrowClean) {
  Demarre();
  logic().Lance(0);
  ASSERT_TRUE(AttendsRepos());
  Lache(Libre());
  Sol(Libre());
  // The flag is static, so it outlives any one object. It is raised by hand, along with a trace
  // point, so that the checks below have something that entering Avant must clear.
  game::Swooo::trace = true;
  logic().Swoosh->Trace({0, 1, 0});
  ASSERT_TRUE(AttendsEtat(Etat::Avant));
  EXPECT_TRUE(logic().Touched.empty());
  EXPECT_EQ(logic().HitSol, Vec3{});
  EXPECT_EQ(logic().Score, 0);
  EXPECT_EQ(logic().ScorePourcent, 0);
  EXPECT_FALSE(game::Swooo::trace);
  EXPECT_TRUE(logic().Swoosh->positions.empty());
  EXPECT_TRUE(ecran().compteur);
}

TEST_F(ELogicSerieTest, AThrowEndsAtOnceWhenTheThrownBallIsGone) {
  for (bool tir : {true, false}) {
    Demarre(tir);
    logic().Lance(1);
    ASSERT_TRUE(AttendsRepos());
    Lache(Libre());
    Sol(Libre());
    // Taken after the ground contact and before the ball goes: a shot already has its precision
    // here, while a pointed throw still has 0.
    const float premier = logic().ScorePourcent;
    // Removes the thrown ball directly, without waiting for it to roll out; two steps are then
    // enough to reach Fin, with a score of 0 in both modes.
    logic().Out(*logic().Bec);
    te.Step(2);
    EXPECT_EQ(logic().etat, Etat::Fin);
    ASSERT_EQ(ecran().toutes.size(), 1u);
    EXPECT_EQ(ecran().toutes[0].score, 0);
    if (tir) {
      EXPECT_NE(premier, 0);
      EXPECT_EQ(logic().resultPrecision, std::vector<float>{premier}) << "a shot keeps its first contact's precision";
    } else {
      EXPECT_EQ(premier, 0);
      EXPECT_EQ(logic().resultPrecision, std::vector<float>{0}) << "a lost pointed throw records no precision";
    }
  }
}

TEST_F(ELogicSerieTest, AShortThrowEndsOnceItHasMovedAndEverythingRests) {
  Demarre(false);
  logic().Lance(0);
  ASSERT_TRUE(AttendsRepos());
  // Released but never moved: the ball hangs at the drop point.
  logic().ChangeEtat(Etat::Vise);
  // Being at rest is not enough to end a throw: a ball that has not moved yet also rests, and
  // without the second condition the throw would end at the release.
  logic().ChangeEtat(Etat::Air);
  te.Step(120);
  EXPECT_EQ(logic().etat, Etat::Air);
  // Fallen just in front of the thrower.
  Lache({0.2f, kBoule, -1});
  ASSERT_TRUE(AttendsEtat(Etat::Fin));
  EXPECT_EQ(ecran().toutes.size(), 1u);
}

TEST_F(ELogicSerieTest, PausingInFinScoresNothingTwiceAndTheWaitGoesOn) {
  for (bool tir : {true, false}) {
    Demarre(tir, 1);
    logic().Lance(0);
    ASSERT_TRUE(AttendsRepos());
    Lache(Libre());
    Sol(Libre());
    ASSERT_TRUE(AttendsEtat(Etat::Fin));
    te.Step(10);
    // Resuming enters Fin a second time. An unchanged limit shows that the wait was not started
    // over, and the single entries in both lists show that the scoring was not run again.
    const float limite = logic().LimitTimerFin;
    logic().SwitchPause();
    te.Step(120);
    EXPECT_EQ(logic().etat, Etat::Pause);
    logic().SwitchPause();
    EXPECT_EQ(logic().etat, Etat::Fin);
    EXPECT_EQ(logic().LimitTimerFin, limite);
    EXPECT_EQ(logic().resultScore.size(), 1u) << (tir ? "shooting" : "pointing");
    EXPECT_EQ(ecran().toutes.size(), 1u);
    // What is left of the wait: under a second.
    EXPECT_TRUE(te.RunUntil([&] { return logic().etat == Etat::Avant; }, 30));
    EXPECT_EQ(logic().indexDistances, 1);
  }
}

TEST_F(ELogicSerieTest, PauseAndResumeFromEachState) {
  struct Case {
    Etat etat;
    bool nouvellesBoules;  // the throw is laid out afresh on resuming
  };
  const Case cases[] = {{Etat::Avant, true}, {Etat::Vise, false}, {Etat::Air, false}};
  for (const Case& c : cases) {
    Demarre();
    logic().Lance(3);
    ASSERT_TRUE(AttendsRepos());
    // Lance already leaves the logic in Avant, so that case changes nothing; Air is reached by way
    // of Vise.
    if (c.etat != Etat::Avant) logic().ChangeEtat(Etat::Vise);
    if (c.etat == Etat::Air) logic().ChangeEtat(Etat::Air);
    // This reference turns null when its ball is destroyed. Resuming Avant must replace the ball,
    // while Vise and Air must go on with the same one.
    engine::Ref<SceneObject> bec = logic().Bec;
    logic().SwitchPause();
    EXPECT_EQ(logic().etat, Etat::Pause);
    EXPECT_EQ(eng().time().timeScale, 0);
    EXPECT_TRUE(ecran().pause);
    EXPECT_FALSE(ecran().compteur);
    EXPECT_FALSE(ecran().camPlan);
    EXPECT_TRUE(log.Contains("==SwitchPause=="));
    te.Step(30);
    logic().SwitchPause();
    EXPECT_EQ(logic().etat, c.etat);
    EXPECT_EQ(eng().time().timeScale, 1);
    EXPECT_FALSE(ecran().pause);
    EXPECT_TRUE(ecran().compteur);
    EXPECT_TRUE(ecran().camPlan);
    te.Step();
    EXPECT_EQ(!bec, c.nouvellesBoules) << ELogic::Nom(c.etat);
    EXPECT_TRUE(logic().Bec);
    EXPECT_EQ(eng().FindAllWithTag("blanche").size(), 2u) << "one layout, not two";
    EXPECT_TRUE(logic().resultScore.empty());
  }
}

TEST_F(ELogicSerieTest, APausedAirThrowStillEndsWhereverItRests) {
  Demarre();
  logic().Lance(0);
  ASSERT_TRUE(AttendsRepos());
  // The short throw again, now paused two steps after its release: a resumed Air must still notice
  // that the ball has come to rest.
  Lache({0.2f, kBoule, -1});
  te.Step(2);
  logic().SwitchPause();
  logic().SwitchPause();
  ASSERT_TRUE(AttendsEtat(Etat::Fin));
}

TEST_F(ELogicSerieTest, QuitFromEachStateLeavesNothingToResume) {
  const Etat etats[] = {Etat::Avant, Etat::Vise, Etat::Air, Etat::Fin, Etat::Resultats, Etat::Pause};
  for (Etat e : etats) {
    Demarre();
    logic().Lance(5);
    ASSERT_TRUE(AttendsRepos());
    // Fin is reached by a real throw, so a score exists before quitting; Vise, Air and Resultats
    // are entered directly.
    if (e == Etat::Fin) {
      Lache(Libre());
      ASSERT_TRUE(AttendsEtat(Etat::Fin));
    } else if (e == Etat::Pause) {
      logic().SwitchPause();
    } else if (e != Etat::Avant) {
      logic().ChangeEtat(e);
    }
    // Counted from here, because the board may have been emptied before; quitting must add exactly
    // one.
    const int vidages = ecran().vidages;
    logic().Quitter();
    te.Step();
    EXPECT_EQ(logic().etat, Etat::Pause) << ELogic::Nom(e);
    EXPECT_TRUE(log.Contains("==Quitter=="));
    EXPECT_TRUE(eng().FindAllWithTag("blanche").empty()) << ELogic::Nom(e);
    EXPECT_TRUE(eng().FindAllWithTag("noire").empty()) << ELogic::Nom(e);
    EXPECT_TRUE(logic().resultScore.empty());
    EXPECT_EQ(ecran().vidages, vidages + 1);
    EXPECT_FALSE(ecran().camPlan);
    // Quitting from Pause leaves the time stopped at 0, so the next Lance has to set it back to 1.
    EXPECT_EQ(eng().time().timeScale, e == Etat::Pause ? 0 : 1) << "quitting keeps the time scale";
    // The pause control now resumes nothing.
    const std::size_t notes = ecran().toutes.size();
    // The state is Pause, from which this call would normally resume. Sixty steps leave time for a
    // late score, compared with the earlier count because quitting from Fin already left one cell.
    logic().SwitchPause();
    te.Step(60);
    EXPECT_EQ(logic().etat, Etat::Pause) << ELogic::Nom(e);
    EXPECT_EQ(ecran().toutes.size(), notes) << "no phantom score after quitting from " << ELogic::Nom(e);
    // A new series sets the time going again.
    logic().Lance(0);
    EXPECT_EQ(eng().time().timeScale, 1);
  }
}

TEST_F(ELogicSerieTest, ThePauseControlAtSceneStartResumesNothing) {
  Demarre();
  // The scene opens in Pause with no earlier state to return to, so the control must not lay out a
  // throw.
  logic().SwitchPause();
  te.Step(30);
  EXPECT_EQ(logic().etat, Etat::Pause);
  EXPECT_TRUE(eng().FindAllWithTag("blanche").empty());
}

TEST_F(ELogicSerieTest, TheHintShowsOnlyWhenNoneIsOnScreen) {
  Demarre();
  logic().AfficheAlerte();
  logic().AfficheAlerte();
  EXPECT_EQ(ecran().alertes, 1);
  // Clears the flag by hand, as if the hint had gone; until then the second call is ignored.
  ecran().alerte = false;
  logic().AfficheAlerte();
  EXPECT_EQ(ecran().alertes, 2);
}

TEST_F(ELogicSerieTest, LeavingTheSceneFadesToIt) {
  Demarre();
  logic().FadeLoad(2);
  // The load comes after a fade, so the scene number is awaited, not read at once.
  ASSERT_TRUE(te.RunUntil([&] { return eng().activeScene().number == 2; }, 300));
}

}  // namespace
}  // namespace game_test
