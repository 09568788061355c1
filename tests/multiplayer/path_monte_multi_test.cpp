// The multiplayer scoring flight on the match scene: which balls fly, in
// what order, where to, with what sound, and when it is over.
#include "multiplayer/path_monte_multi.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/render/mesh_renderer.h"
#include "profile/sons_manageur.h"
#include "support/multiplayer/seating_fixture.h"

namespace game_test {
namespace {

using engine::Vec3;
using game::PathMonteMulti;
using Objet = engine::Ref<engine::SceneObject>;

// Drives the scoring flight through a loaded match scene. A test lays out a ranking with Classe,
// raises AnimFin and calls Monte with a signed score, or calls MonteClient with pool indices. It
// then steps engine time: the flying ball's own renderer is off while BouleMonte travels along
// path to a score board, the landing chimes, and the next ball leaves. AnimFin drops once nothing
// is left to fly. The size curve, the arc and the index code are also checked directly, without
// stepping time.
class VolMulti : public SeatingFixture {
 protected:
  // The constructor runs before SetUp, so the audio system is already there when the scene loads
  // and the chime's channel can be watched.
  VolMulti() { eng().AddSystem<engine::AudioSystem>(engine::AudioDevice::Silent()); }

  void SetUp() override {
    Assoit({1, -2}, 0);
    Charge();
  }

  PathMonteMulti& vol() { return *controleur().pmm; }
  engine::AudioChannel& Cling() { return MultiManager::SonsActifs()->ClingSource->channel(); }
  static bool Dessinee(const Objet& b) { return b->GetComponent<engine::MeshRenderer>()->enabled(); }

  // Balls laid on the court at 10 cm steps from (0, 5), ranked in that order.
  void Classe(const std::vector<Objet>& boules) {
    // Each call replaces the ranking, and an empty list leaves none.
    bm().Classement.clear();
    for (std::size_t i = 0; i < boules.size(); ++i) {
      boules[i]->transform().SetPosition({0.1f * static_cast<float>(i + 1), kSolBoule, 5});
      bm().Classement.push_back(boules[i]);
    }
  }
  Objet Blanche(int i) { return bm().Blanches[static_cast<std::size_t>(i)]; }
  Objet Noire(int i) { return bm().Noires[static_cast<std::size_t>(i)]; }
};

TEST_F(VolMulti, TheScoringBallsFlyFarthestFirstEachChimingAndTheLastEndsTheAnimation) {
  Classe({Blanche(0), Blanche(1), Blanche(2), Noire(0)});
  Cling().Stop();
  MultiManager::AnimFin = true;
  vol().Monte(3);
  // The path is stored backwards: path[0] is the board and the last point is the ball's place on
  // the court.
  EXPECT_EQ(vol().path[0], vol().UIB->transform().position());
  const int blancAvant = controleur().ScoreBlanc;
  for (const int attendue : {2, 1, 0}) {
    SCOPED_TRACE(attendue);
    EXPECT_FALSE(Dessinee(Blanche(attendue))) << "the ball in the air leaves its place";
    for (int autre = 0; autre < attendue; ++autre) EXPECT_TRUE(Dessinee(Blanche(autre))) << "still to fly";
    EXPECT_TRUE(vol().BouleMonte->activeSelf());
    EXPECT_TRUE(MultiManager::AnimFin);
    // A flight lasts one second. The small excess lets the ball land and the next one leave, which
    // the next round expects at once.
    te.RunSeconds(1.02);
    EXPECT_TRUE(Cling().playing()) << "each arrival chimes";
    // Silenced here, so that a chime heard in the next round must come from the next landing.
    Cling().Stop();
  }
  EXPECT_FALSE(MultiManager::AnimFin);
  EXPECT_FALSE(vol().BouleMonte->activeSelf());
  EXPECT_TRUE(Dessinee(Noire(0)));
  EXPECT_EQ(controleur().ScoreBlanc, blancAvant) << "the flight adds no point";
}

TEST_F(VolMulti, ABlackPointFliesOneBallForOneSecondToTheBlackBoard) {
  Classe({Noire(3), Blanche(0)});
  MultiManager::AnimFin = true;
  // The sign picks the side and the size the number of balls: -1 is one black ball, 3 is three
  // white ones.
  vol().Monte(-1);
  EXPECT_EQ(vol().path[0], vol().UIN->transform().position());
  EXPECT_FALSE(Dessinee(Noire(3)));
  te.RunSeconds(0.9);
  EXPECT_TRUE(MultiManager::AnimFin);
  te.RunSeconds(0.2);
  EXPECT_FALSE(MultiManager::AnimFin);
  EXPECT_TRUE(Dessinee(Blanche(0)));
}

TEST_F(VolMulti, ARankingShorterThanTheScoreFliesNothingAndEndsAtOnce) {
  Classe({Blanche(0)});
  MultiManager::AnimFin = true;
  log.Clear();
  // Two points with one ball ranked: even that ball stays put, and AnimFin falls within the call,
  // with no frame stepped.
  vol().Monte(2);
  EXPECT_EQ(log.Count(" +++++ Bug monte boules 2: longueur => 2"), 2);
  EXPECT_TRUE(log.Contains(" +++++ Bug remonte boules: index => 0"));
  EXPECT_FALSE(MultiManager::AnimFin);
  EXPECT_TRUE(Dessinee(Blanche(0)));
  EXPECT_FALSE(vol().BouleMonte->activeSelf());
}

TEST_F(VolMulti, AMatchLeftDuringTheFlightLandsOnlyTheBallInTheAir) {
  Classe({Blanche(0), Blanche(1), Blanche(2)});
  MultiManager::AnimFin = true;
  vol().Monte(3);
  te.RunSeconds(0.5);
  MultiManager::Fin = true;
  Cling().Stop();
  // That makes 1.1 seconds since the start, just past the first landing.
  te.RunSeconds(0.6);
  EXPECT_TRUE(Cling().playing()) << "the ball in the air lands";
  EXPECT_FALSE(MultiManager::AnimFin);
  EXPECT_TRUE(vol().boules.empty());
  Cling().Stop();
  // Longer than a whole flight, so a second ball, had one left, would have chimed by now.
  te.RunSeconds(1.5);
  EXPECT_FALSE(Cling().playing());
  EXPECT_TRUE(Dessinee(Blanche(0)));
  EXPECT_TRUE(Dessinee(Blanche(1)));
}

TEST_F(VolMulti, AnotherDeviceReplaysTheNamedBallsToTheFirstBallsBoard) {
  // Pool index 8 is a black ball, 1 a white one; nearest first.
  const std::vector<int> index{8, 1};
  // The ranking is emptied to show that the pool indices alone choose the balls.
  Classe({});
  vol().MonteClient(index);
  // The board follows the first index, 8, a black ball, although the white ball 1 is the first to
  // fly.
  EXPECT_EQ(vol().path[0], vol().UIN->transform().position());
  EXPECT_FALSE(Dessinee(bm().Collection[1])) << "the last named flies first";
  EXPECT_TRUE(Dessinee(bm().Collection[8]));
  te.RunSeconds(1.02);
  EXPECT_FALSE(Dessinee(bm().Collection[8]));

  log.Clear();
  vol().MonteClient(std::vector<int>{});
  EXPECT_TRUE(log.Contains("Monte client: rien a monter  ???"));
}

TEST_F(VolMulti, TheBallShrinksAlongTheArcFromItsPlaceToTheBoard) {
  struct Cas {
    float res, facteur;
  };
  // The ball keeps most of its size early on, with 0.8625 left halfway, and arrives at 0.15 rather
  // than at nothing.
  for (const Cas c : {Cas{0, 1}, Cas{0.25f, 0.984375f}, Cas{0.5f, 0.8625f}, Cas{0.75f, 0.453125f}, Cas{1, 0.15f}})
    EXPECT_NEAR(PathMonteMulti::Facteur(c.res), c.facteur, 1e-6f) << c.res;

  PathMonteMulti& v = vol();
  v.Echelle = 2;
  v.path = {Vec3{1, 2, -1}, Vec3{0.5f, 3, 2}, Vec3{0, 0, 5}};
  v.BouleMonte->SetActive(true);
  v.Duree(0.25f);
  // Echelle multiplies the factor: 2 * 0.984375 = 1.96875.
  EXPECT_NEAR(v.BouleMonte->transform().localScale().x, 2 * 0.984375f, 1e-5f);
  struct Point {
    float res;
    int indice;
  };
  // The arc passes through the middle point at half time, not merely near it.
  for (const Point p : {Point{0, 2}, Point{0.5f, 1}, Point{1, 0}}) {
    v.Duree(p.res);
    EXPECT_LT(Vec3::Distance(v.BouleMonte->transform().position(), v.path[static_cast<std::size_t>(p.indice)]), 1e-4f)
        << p.res;
  }
}

TEST(PathMonteMultiCode, PoolIndicesOneBlankApart) {
  struct Cas {
    std::vector<int> index;
    const char* code;
  };
  // The order must survive, since MonteClient takes the board from the first index and flies the
  // last one first.
  for (const Cas& c : {Cas{{8, 1}, "8 1"}, Cas{{3}, "3"}, Cas{{12, 10, 7}, "12 10 7"}})
    EXPECT_EQ(PathMonteMulti::Code(c.index), c.code);
}

}  // namespace
}  // namespace game_test
