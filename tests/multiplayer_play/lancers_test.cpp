// Real throws on the multiplayer court with the reticle's error removed: a
// point rests inside the arrow's circle, a shot at a ball stops as a carreau, a
// swipe bends a point until it lands, a shot lightens the heavy jack once
// another ball moves, and the out-of-play volumes take what enters them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/random.h"
#include "jeu_multi_fixture.h"
#include "engine/render/texture.h"
#include "play/jeux_de_boules.h"
#include "play/marque_sol.h"
#include "play/physique_boules.h"

namespace game_test {
namespace {

using PB = game::PhysiqueBoules;

class Lancers : public JeuMultiFixture {
 protected:
  static constexpr float kSol = game::BuildScene::kHautSol;
  // The pointing circle's radius at its scene size.
  static constexpr float kRayonCercle = 0.06f;
  static constexpr float kAuFond = -1;  // an aim putting the circle 0.25 m from the court's end
  static constexpr float kCercleAuFond = game::BuildScene::kZFond - 0.25f;

  // A point at the circle `cible` on the ground: `vis` stands where the
  // arrow of the thrower's set starts.
  Vec3 Pointe(Vec3 cible) {
    const Vec3 depart = MultiManager::Bec->transform().position();
    Vec3 direction{cible.x - depart.x, 0, cible.z - depart.z};
    direction = direction / direction.Length();
    Vis(cible - direction * (PB::kMetresParFleche * MultiManager::Jec->fleche));
    return Lache(false);
  }
};

TEST_F(Lancers, AZeroErrorPointRestsOnTheArrowsCircleForEverySet) {
  const Vec3 cibles[] = {{0.3f, kSol, 4.5f}, {-0.5f, kSol, 4.5f}, {0.3f, kSol, 2.5f}, {0, kSol, 6.5f}};
  for (int jeu = 0; jeu <= 4; ++jeu)
    for (const Vec3& cible : cibles) {
      // The jack out of the way, at the zone's far left.
      Mene({1, -1}, 0, -0.95f, 6.8f, {jeu, jeu});
      Cercle(0.3f, true);
      SceneObject& boule = *MultiManager::Bec;
      Pointe(cible);
      ASSERT_TRUE(Repos(&boule)) << jeu;
      const Vec3 p = boule.transform().position();
      EXPECT_LT(AuSol(p, cible), kRayonCercle)
          << "set " << jeu << " at " << cible.x << ", " << cible.z << " rests at " << p.x << ", " << p.z;
    }
}

// The reticle set where a player's or the computer's aim stops, for each
// set: from the nearest aim to the far end, straight and to either side,
// the throw is measured to its mark and the ball rolls on into the circle.
class CerclePointeMulti : public Lancers, public ::testing::WithParamInterface<int> {};

TEST_P(CerclePointeMulti, APointThroughTheReticleRestsInsideItsCircle) {
  const int jeu = GetParam();
  for (const float visee : {2.5f, 4.0f, 5.5f, kAuFond})
    for (const float x : {-0.6f, 0.0f, 0.6f}) {
      Mene({1, -1}, 0, -0.95f, 6.8f, {jeu, jeu});
      SceneObject& boule = *MultiManager::Bec;
      const float z = visee == kAuFond ? kCercleAuFond - PB::kMetresParFleche * MultiManager::Jec->fleche : visee;
      viseur().ScaleFixe = true;
      viseur().Montre(false);
      viseur().transform().SetPosition({x, kSol, z});
      viseur().UpdateCible({x, kSol, z}, false);
      const SceneObject& cercle = *viseur().CercleViseur;
      const Vec3 centre = cercle.transform().position();
      EXPECT_FLOAT_EQ(cercle.transform().lossyScale().x / 2, kRayonCercle);
      EnMain().Shoot(false);
      ASSERT_TRUE(Repos(&boule)) << jeu;
      const Vec3 p = boule.transform().position();
      EXPECT_LT(AuSol(p, centre), kRayonCercle)
          << "set " << jeu << " aimed at (" << x << ", " << z << "): rests " << p.z - centre.z << " long, "
          << p.x - centre.x << " across";
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, CerclePointeMulti, ::testing::Range(0, game::JeuxDeBoules::kJeux));

TEST_F(Lancers, AShotStraightAtABallStopsAsACarreauWithASmallRebound) {
  // The hardest set, 0.98: its rebound's push is at most 0.02 of the bare one.
  for (int jeu : {3}) {
    Mene({1, -1}, 0, -0.95f, 6.8f, {jeu, jeu});
    const std::optional<Tir> tir = TireSur(0, 4);
    ASSERT_TRUE(tir);
    SceneObject& cible = *tir->cible;
    SceneObject& boule = *tir->boule;
    const Vec3 place = tir->place;
    EXPECT_EQ(Detecteurs(), 1);
    ASSERT_TRUE(Repos(&boule)) << jeu;
    EXPECT_TRUE(log.Contains("Carreau de ")) << jeu;
    EXPECT_EQ(Detecteurs(), 0) << jeu;
    EXPECT_GT(AuSol(cible.transform().position(), place), 0.3f) << jeu << ": the ball hit is knocked away";
    EXPECT_LT(AuSol(boule.transform().position(), place), 0.15f) << jeu << ": the shot stays where it struck";
  }
}

TEST_F(Lancers, ASwipeBendsAPointUntilItLands) {
  // The same point three times: without a swipe, with one drawn in flight,
  // and with one that arrives after the first ground contact.
  enum class Effet { Aucun, EnVol, Tard };
  auto repos = [&](Effet effet) {
    Mene({1, -1}, 0, -0.95f, 6.8f, {2, 2});
    Cercle(0.3f, true);
    SceneObject& boule = *MultiManager::Bec;
    MBoules& b = EnMain();
    Pointe({0, kSol, 4});
    if (effet == Effet::EnVol) b.swoosh = {0.3f, 0};
    if (effet == Effet::Tard) {
      EXPECT_TRUE(te.RunUntil([&] { return b.oneTrace; }, 200));
      b.swoosh = {0.3f, 0};
    }
    EXPECT_TRUE(Repos(&boule));
    return boule.transform().position();
  };
  const Vec3 droit = repos(Effet::Aucun);
  EXPECT_GT(repos(Effet::EnVol).x - droit.x, 0.03f) << "bent toward the swipe's side";
  EXPECT_NEAR(repos(Effet::Tard).x, droit.x, 1e-3f) << "a swipe after the landing is never applied";
}

TEST_F(Lancers, TheHeavyJackTurnsNormalWhenAnotherBallMoves) {
  Mene({1, -1}, 0, 0, 5);
  SceneObject& cible = *MultiManager::Bec;
  ASSERT_TRUE(Joue(0, 4));
  Cercle(0.3f, true);
  Vis(cible.transform().position());
  Lache(true);
  EXPECT_TRUE(coch().Lourd);
  EXPECT_FLOAT_EQ(Corps(*bm().Coch).mass(), 1.2f);
  ASSERT_TRUE(te.RunUntil([&] { return !coch().Lourd; }, 100));
  EXPECT_TRUE(log.Contains("*******Leger******"));
  EXPECT_GT(Corps(cible).velocity().SqrLength(), 0) << "lightened by the ball it struck";
  EXPECT_FLOAT_EQ(Corps(*bm().Coch).mass(), 0.5f);
}

TEST_F(Lancers, TheOutOfPlayVolumesParkABallAndKillTheJack) {
  Mene({1, -1}, 0, 0, 5);
  ASSERT_TRUE(Joue(0.2f, 4));
  SceneObject& boule = *MultiManager::ListeJeu[0]->Boules[2];
  ASSERT_GT(boule.transform().position().z, 3.9f);
  // Knocked off the court's side, it rolls into the volume beyond the boards.
  boule.transform().SetPosition({2.6f, 0.5f, 4});
  Corps(boule).SetUseGravity(true);
  Corps(boule).WakeUp();
  ASSERT_TRUE(te.RunUntil([&] { return boule.transform().position().z < -2.2f; }, 60)) << "parked behind the line";
  EXPECT_TRUE(log.Contains("RANGE => " + boule.name()));
  EXPECT_FALSE(log.Contains("Sortie du bouchon"));
  // The jack the same way: the mène's dead-jack handling.
  SceneObject& jack = *bm().Coch;
  jack.transform().SetPosition({-2.6f, 0.5f, 5});
  Corps(jack).SetUseGravity(true);
  Corps(jack).WakeUp();
  ASSERT_TRUE(te.RunUntil([&] { return log.Contains("Sortie du bouchon"); }, 60));
}

TEST_F(Lancers, ARollingBallMarksTheGroundBeyondTheLine) {
  Mene({1, -1}, 0, -0.95f, 6.8f);
  auto blancs = [&] {
    const engine::Texture& t = *controleur().tex2;
    int n = 0;
    engine::Color c;
    for (int y = 0; y < t.height(); ++y)
      for (int x = 0; x < t.width(); ++x)
        if (game::MarqueSol::Lis(t, x, y, c) && c.r == 1 && c.a == 1) ++n;
    return n;
  };
  const int avant = blancs();
  Cercle(0.3f, true);
  SceneObject& boule = *MultiManager::Bec;
  Pointe({0.2f, kSol, 4});
  ASSERT_TRUE(Repos(&boule));
  EXPECT_GT(blancs(), avant + 3) << "its roll is painted";
}

}  // namespace
}  // namespace game_test
