// The end of a mène, the dead jack and the end of the match, offline, with
// the scores, the next jack's thrower, the screen and the points.
#include <gtest/gtest.h>

#include "fin_mene_fixture.h"
#include "engine/ui/text.h"
#include "multiplayer/points_mj.h"
#include "profile/persistent_objects.h"
#include "profile/progression.h"

namespace game_test {
namespace {

using game::PointsMj;
using game::Progression;

class FinMene : public FinMeneFixture {
 protected:
  // Reads the total as the screen shows it, such as "3 / 13". The controller's ScoreBlanc and
  // ScoreNoir change earlier, so the tests compare the two to tell points counted from points
  // shown.
  std::string Total(bool blanc) {
    const auto& o = blanc ? ui().ScoreTotalB : ui().ScoreTotalN;
    return o->GetComponent<engine::Text>()->text();
  }
};

// Doublette: seats 0 and 2 white, 1 and 3 black, three balls each.
TEST_F(FinMene, WhoThrowsTheNextJackAfterEachEnding) {
  // Only Sortie changes how a case is played, through Tue(). Point and Trou say how the thrown
  // distances alone end the mène.
  enum class Fin { Point, Trou, Sortie };
  struct Cas {
    const char* nom;
    std::deque<float> blanches, noires;
    Fin fin;
    int blanc, noir;  // the totals after
    // -1 stands for whoever had the turn when the scripted throws stopped.
    int relance;      // the next jack's seat
  };
  const float X = kDehors;
  // A side scores one point per ball nearer than the other side's best: 0.2 and 0.3 beat 0.4 for
  // two, while 0.25 beats 0.5 but 0.8 does not, for one. With a dead jack, a side alone with balls
  // scores those left: white lays one of six, black uses all six, the knocking ball takes white's
  // second, and 4 remain. If both sides or neither have balls left, nobody scores.
  const Cas cases[] = {
      {"white holds the two best", {0.2f, 0.3f, 0.6f, 0.7f, 0.8f, 0.9f}, {0.4f, 0.45f, 0.5f, 0.55f, 0.65f, 0.75f},
       Fin::Point, 2, 0, 0},
      {"black holds the best", {0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f}, {0.25f, 0.8f, 0.85f, 0.9f, 0.95f, 1},
       Fin::Point, 0, 1, 1},
      {"every ball off the court", {X, X, X, X, X, X}, {X, X, X, X, X, X}, Fin::Trou, 0, 0, -1},
      // The jack knocked out by the next ball, which counts as played.
      {"dead jack, white alone with balls", {0.3f}, {0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1}, Fin::Sortie, 4, 0, 2},
      {"dead jack, both with balls", {0.3f}, {0.5f}, Fin::Sortie, 0, 0, 0},
      {"dead jack by the last ball", {0.3f, 0.35f, 0.4f, 0.45f, 0.5f}, {0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f},
       Fin::Sortie, 0, 0, 0},
  };
  for (const Cas& c : cases) {
    SCOPED_TRACE(c.nom);
    Ouvre({1, -1, -1, -1}, 2);
    Jette(c.blanches, c.noires);
    // Taken before Tue() and the next mène move the turn on; the case with every ball off the
    // court needs it.
    const int dernier = Tour();
    if (c.fin == Fin::Sortie) Tue();
    ASSERT_TRUE(ProchaineMene(1200));
    EXPECT_EQ(controleur().ScoreBlanc, c.blanc);
    EXPECT_EQ(controleur().ScoreNoir, c.noir);
    EXPECT_EQ(Tour(), c.relance < 0 ? dernier : c.relance);
    for (const auto& j : MultiManager::ListeJeu) EXPECT_EQ(j->ResteBoules, 3) << j->nom << ": full balls again";
  }
}

TEST_F(FinMene, ThePointsAreAddedBeforeTheFlightAndShownAfterIt) {
  Ouvre({1, -1}, 0);
  Jette({0.2f, 0.3f, 0.35f}, {0.5f, 0.6f, 0.7f});
  // The ranking is done by now: white's 0.2, 0.3 and 0.35 all beat black's 0.5, hence three
  // points, with the balls still to fly.
  ASSERT_TRUE(MultiManager::AnimFin);
  EXPECT_EQ(controleur().ScoreBlanc, 3);
  EXPECT_EQ(controleur().CodeRelance, 1);
  EXPECT_EQ(Total(true), "0 / 13") << "the screen waits for the flight";
  ASSERT_TRUE(te.RunUntil([] { return !MultiManager::AnimFin; }, 200));
  EXPECT_GE(log.Count("add boule: "), 3);
  EXPECT_EQ(Total(true), "0 / 13") << "one second more";
  ASSERT_TRUE(te.RunUntil([&] { return Total(true) == "3 / 13"; }, 45));
  EXPECT_FALSE(JackEnMain()) << "the pool is parked a second before the next mène";
  ASSERT_TRUE(ProchaineMene(45));
  EXPECT_EQ(Tour(), 0);
}

// Every ball knocked out but one short of the ranking's line: nothing is
// ranked, so nothing scores and nothing flies.
TEST_F(FinMene, ABallBetweenTheParkAndTheRankingLineScoresNothing) {
  Ouvre({1, -1}, 0);
  SceneObject& premiere = *MultiManager::Bec;
  // Black uses up its three balls and white two, so the throwing stops with white's third in hand.
  // Only the first ball, 0.2 from the jack, is still on the court.
  Jette({0.2f, kDehors}, {kDehors, kDehors, kDehors});
  ASSERT_GT(controleur().scoreMeneBlanc, 0) << "white held the point";
  // Knocked off the court by the last ball, which stops short of the line.
  bm().Range(premiere);
  // Cleared so that the messages checked below can only come from the mène's end.
  log.Clear();
  Lance(0.3f, -1.75f);
  ASSERT_TRUE(ProchaineMene(600));
  EXPECT_TRUE(log.Contains("========= RESTE RIEN ======="));
  EXPECT_FALSE(log.Contains("Bug monte boules"));
  EXPECT_EQ(controleur().ScoreBlanc, 0);
  EXPECT_EQ(controleur().ScoreNoir, 0);
}

class Descente : public FinMene {
 protected:
  engine::AudioChannel& Cling() { return MultiManager::SonsActifs()->ClingSource->channel(); }
};

TEST_F(Descente, TheIconsGoOneByOneWithAClingThenTheScoresAndTheNextMene) {
  Ouvre({1, -1}, 1);
  // White lays one ball and black, never closer, uses all six. White then has five in hand, and
  // the one Tue() throws leaves four to count down.
  Jette({0.3f}, {0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f});
  ASSERT_EQ(MultiManager::Jec->equ, 1);
  // A copy of the list, so the same six icons can be followed whatever the screen does with its
  // own list.
  const std::vector<game::MuiJeu::Objet> icones = ui().uiBlanches;
  ASSERT_EQ(icones.size(), 6u);
  // Silenced before each step, so a playing channel proves a new cling and not the tail of the
  // last one.
  Cling().Stop();
  Tue();
  EXPECT_EQ(controleur().ScoreBlanc, 4) << "counted at once";
  EXPECT_TRUE(MultiManager::AnimFin);
  EXPECT_FALSE(icones[5]->activeSelf());
  EXPECT_TRUE(icones[4]->activeSelf());
  EXPECT_TRUE(Cling().playing());
  // Icon 5 went within the 0.2 s of Tue(). The others are looked at about 0.92, 1.64 and 2.36 s
  // after the jack left play; icons 5 down to 2 make the four points.
  for (const int suivante : {4, 3, 2}) {
    Cling().Stop();
    te.RunSeconds(0.72);
    EXPECT_FALSE(icones[static_cast<std::size_t>(suivante)]->activeSelf()) << suivante;
    // The two before were hidden as the balls were played.
    if (suivante > 2) {
      EXPECT_TRUE(icones[static_cast<std::size_t>(suivante - 1)]->activeSelf()) << suivante;
    }
    EXPECT_TRUE(Cling().playing()) << suivante;
  }
  EXPECT_EQ(Total(true), "0 / 13");
  EXPECT_TRUE(MultiManager::AnimFin);
  ASSERT_TRUE(ProchaineMene(60));
  EXPECT_EQ(Total(true), "4 / 13");
  EXPECT_EQ(Tour(), 0);
}

TEST_F(Descente, NothingToTakeDownGoesOnAtOnce) {
  Ouvre({1, -1}, 1);
  Jette({0.3f}, {0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f});
  // Without icons there is nothing to count down, yet the four points must still be scored and the
  // next jack handed out within Tue()'s own 0.2 s.
  ui().uiBlanches.clear();
  Tue();
  EXPECT_TRUE(JackEnMain());
  EXPECT_TRUE(log.Contains("Score blanc 4 score noir 0"));
}

TEST_F(Descente, NoPointsAreRefused) {
  Ouvre({1, -1}, 0);
  log.Clear();
  // Called directly with zero points: it must log the refusal and not start the count-down.
  controleur().Descente(true, 0);
  EXPECT_TRUE(log.Contains("Rien a descendre ???"));
  EXPECT_FALSE(log.Contains("Redescente"));
}

TEST(PointsMjRegle, EachEndingOfAMatch) {
  EXPECT_EQ(PointsMj::Fin(true, false), 2);
  EXPECT_EQ(PointsMj::Fin(false, false), 1);
  EXPECT_EQ(PointsMj::Fin(true, true), 0) << "offline";
  EXPECT_EQ(PointsMj::Fin(false, true), 0) << "offline";
  struct Cas {
    int equ, blanc, noir;
    bool finie;
    int points;
    bool coupe;
  };
  // An interrupted match gives two points, and sets coupe, only when the player's own side leads
  // with more than 7: 8-7 does, 8-8 has no leader and 7-3 is not past 7. Side 0 gets one point
  // whatever the score, and a finished match gives none, even to the leader.
  const Cas cases[] = {
      {1, 9, 5, false, 2, true},   {1, 8, 7, false, 2, true},  {1, 8, 8, false, 1, false},
      {1, 7, 3, false, 1, false},  {2, 5, 9, false, 2, true},  {2, 9, 5, false, 1, false},
      {0, 9, 5, false, 1, false},  {1, 9, 5, true, 0, false},  {2, 12, 13, true, 0, false},
  };
  for (const Cas& c : cases) {
    const PointsMj::Gain g = PointsMj::Coupure(c.equ, c.blanc, c.noir, c.finie);
    EXPECT_EQ(g.points, c.points) << c.equ << " " << c.blanc << "-" << c.noir << " finie " << c.finie;
    EXPECT_EQ(g.coupe, c.coupe) << c.equ << " " << c.blanc << "-" << c.noir << " finie " << c.finie;
  }
}

class FinPartie : public FinMene {
 protected:
  void SetUp() override {
    Assoit({1, -1}, 0);
    Charge();
    // Set once the scene is loaded, so the gains read directly as 12, 11 or 10.
    Progression::SetNiveauMj(10);
  }
  // Flips the flag only; no room is joined.
  void EnLigne() { game::Placement::ModeHorsLigne = false; }
};

TEST_F(FinPartie, OfflineAWonMatchChangesNoPointsAndLeavesForTheLobby) {
  controleur().ChangeScores(13, 7);
  EXPECT_TRUE(MultiManager::Fin);
  EXPECT_TRUE(log.Contains("Fin de la partie"));
  EXPECT_EQ(Progression::NiveauMj, 10);
  EXPECT_EQ(Total(true), "13 / 13");
  te.RunSeconds(4.8);
  EXPECT_EQ(eng().activeScene().number, 7);
  ASSERT_TRUE(te.RunUntil([&] { return eng().activeScene().number == 6; }, 60));
}

TEST_F(FinPartie, OnlineTheWinnersSideEarnsTwoAndTheLosersOne) {
  struct Cas {
    int blanc, noir;
    int points;
  };
  // This device plays seat 0, white.
  for (const Cas c : {Cas{13, 12, 12}, Cas{11, 13, 11}}) {
    // Both the level and the end flag carry over from the first case, so they are put back before
    // the second.
    Progression::SetNiveauMj(10);
    EnLigne();
    MultiManager::Fin = false;
    controleur().ChangeScores(c.blanc, c.noir);
    EXPECT_EQ(Progression::NiveauMj, c.points) << c.blanc << "-" << c.noir;
    EXPECT_EQ(store().GetInt("nivMj"), c.points) << "stored";
  }
  EXPECT_FALSE(log.Contains("REUSSITE MJ")) << "no games service, no post";
}

TEST_F(FinPartie, AWinPostsWhenTheGamesServiceExists) {
  ASSERT_TRUE(game::PersistentObjects::FindOrSpawn(eng(), "Social"));
  EnLigne();
  controleur().FinDePartie(true);
  // The post carries the new level, 10 + 2, and not the gain.
  EXPECT_TRUE(log.Contains("REUSSITE MJ => 12"));
}

TEST_F(FinPartie, TheMasterGoneGivesItsPointsAndLeaves) {
  struct Cas {
    int blanc, noir;
    bool fin;
    int points;
  };
  // 9-5 leads past 7 for two points, 8-8 gives one, and a match already over adds nothing to the
  // 10.
  for (const Cas c : {Cas{9, 5, false, 12}, Cas{8, 8, false, 11}, Cas{13, 5, true, 10}}) {
    Progression::SetNiveauMj(10);
    controleur().SetScorePartie(c.blanc, c.noir);
    controleur().AfficheMasterDeconnecte(c.fin);
    EXPECT_EQ(Progression::NiveauMj, c.points) << c.blanc << "-" << c.noir;
  }
  EXPECT_TRUE(log.Contains("1.MASTER DECONNECTE + 2 COUPES"));
  EXPECT_TRUE(log.Contains("MASTER DECONNECTE + 1 COUPES"));
  ASSERT_TRUE(te.RunUntil([&] { return eng().activeScene().number == 6; }, 120));
}

TEST_F(FinPartie, QuittingTheAppOnlineGivesTheCardUntilTheMatchIsOver) {
  struct Cas {
    bool enLigne, fin;
    int carton;
  };
  // The pending card time, 500, becomes the real one only when online with the match unfinished.
  // Leading 9-2 does not spare the player.
  for (const Cas c : {Cas{true, false, 500}, Cas{false, false, 0}, Cas{true, true, 0}}) {
    Progression::SetCartonTime(0);
    Progression::SetTempCartonTime(500);
    game::Placement::ModeHorsLigne = !c.enLigne;
    MultiManager::Fin = c.fin;
    controleur().SetScorePartie(9, 2);
    eng().NotifyApplicationQuit();
    EXPECT_EQ(Progression::CartonTime, c.carton) << "online " << c.enLigne << " over " << c.fin;
  }
}

}  // namespace
}  // namespace game_test
