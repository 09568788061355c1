// The match through its scene with scripted throws: the pool, the drops,
// the rest watch, the ranking and the turn engine together.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "support/multiplayer/seating_fixture.h"

namespace game_test {
namespace {

using engine::Vec3;

class SceneMulti : public SeatingFixture {};

TEST_F(SceneMulti, ThePoolIsParkedAndTheCoinIsInHand) {
  Assoit({1, -2}, 0);
  Charge();
  BoulesManager& b = bm();
  ASSERT_EQ(b.Collection.size(), 13u);
  EXPECT_EQ(b.Collection[0], b.Coch);
  for (std::size_t i = 1; i <= 6; ++i) EXPECT_NE(b.Collection[i]->name().find("anc"), std::string::npos);
  for (std::size_t i = 7; i <= 12; ++i) EXPECT_NE(b.Collection[i]->name().find("noir"), std::string::npos);
  for (std::size_t i = 0; i < 13; ++i) {
    const SceneObject& o = *b.Collection[i];
    EXPECT_LE(o.transform().position().z, -2.2f) << i;
    EXPECT_EQ(o.layer() == game::ModelesMulti::kCoucheBoules, i != 0) << "balls on the pool's layer, the jack off it";
  }
  EXPECT_EQ(MultiManager::Bec, b.Euro);
  EXPECT_TRUE(MultiManager::TOS);
  // Singles: three balls each, the first three of each side.
  const auto& liste = MultiManager::ListeJeu;
  ASSERT_EQ(liste[0]->Boules.size(), 3u);
  EXPECT_EQ(liste[0]->Boules[2], b.Blanches[2]);
  EXPECT_EQ(liste[1]->Boules[0], b.Noires[0]);
  // Each set its own look.
  EXPECT_NE(b.Blanches[0]->GetComponent<engine::MeshRenderer>()->material,
            b.Blanches[3]->GetComponent<engine::MeshRenderer>()->material);
}

TEST_F(SceneMulti, BallsPerFormat) {
  struct Cas {
    std::vector<int> owners;
    int mode;
    std::size_t boules;
  };
  const Cas cases[] = {{{1, -2}, 0, 3}, {{1, -2}, 1, 6}, {{1, -2, -2, -2}, 2, 3}, {{1, -2, -2, -2, -2, -2}, 3, 2}};
  for (const Cas& c : cases) {
    Assoit(c.owners, c.mode);
    Charge();
    const auto& liste = MultiManager::ListeJeu;
    std::vector<const SceneObject*> pris;
    for (const auto& j : liste) {
      EXPECT_EQ(j->Boules.size(), c.boules) << c.mode;
      for (const auto& o : j->Boules) pris.push_back(o.get());
    }
    std::sort(pris.begin(), pris.end());
    EXPECT_EQ(std::unique(pris.begin(), pris.end()), pris.end()) << "no ball given twice, format " << c.mode;
    Commence();
    for (const auto& j : liste) EXPECT_EQ(j->ResteBoules, static_cast<int>(c.boules)) << c.mode;
  }
}

TEST_F(SceneMulti, AJackAcceptedThenBallsHighestIndexFirst) {
  Assoit({1, -1}, 0);
  Charge();
  Commence();
  EXPECT_EQ(Tour(), 0);
  EXPECT_EQ(IndexBec(), 0);
  EXPECT_EQ(bm().Euro->transform().position().z, -2.83f) << "the coin parked one unit behind its start";
  EXPECT_FALSE(eng().FindAllWithTag("bordure").empty()) << "the jack zone is marked for this device's player";
  ASSERT_TRUE(Joue(0.1f, 5));
  te.Step(1);
  EXPECT_TRUE(eng().FindAllWithTag("bordure").empty());
  EXPECT_TRUE(log.Contains("Drop => "));
  // The first ball: the jack's side, the last ball of seat 0 first.
  EXPECT_EQ(Tour(), 0);
  EXPECT_EQ(MultiManager::Bec, MultiManager::ListeJeu[0]->Boules[2]);
  EXPECT_EQ(MultiManager::ListeJeu[0]->ResteBoules, 2);
  EXPECT_TRUE(MultiManager::MonTour);
  // White holds the point: black throws, then white again as black holds it.
  ASSERT_TRUE(Joue(0.1f, 4.6f));
  EXPECT_EQ(controleur().scoreMeneBlanc, 1);
  EXPECT_EQ(Tour(), 1);
  EXPECT_EQ(MultiManager::Bec, MultiManager::ListeJeu[1]->Boules[2]);
  EXPECT_TRUE(MultiManager::MonTour) << "a same-screen seat is played here";
  ASSERT_TRUE(Joue(0.12f, 4.95f));
  EXPECT_EQ(controleur().scoreMeneBlanc, -1);
  EXPECT_EQ(Tour(), 0);
  EXPECT_EQ(MultiManager::Bec, MultiManager::ListeJeu[0]->Boules[1]);
}

TEST_F(SceneMulti, AComputerSeatIsNotThisDevicesTurn) {
  Assoit({-2, 1}, 0);
  Charge();
  Commence(false);  // this device's black side lost the toss
  EXPECT_EQ(Tour(), 0);
  EXPECT_FALSE(MultiManager::MonTour);
  EXPECT_TRUE(log.Contains("LanceCoch() ")) << "the computer throws the jack";
  te.Step(1);
  EXPECT_TRUE(eng().FindAllWithTag("bordure").empty()) << "no marks for another's jack";
}

TEST_F(SceneMulti, AJackOffSideTwiceThenThrownAutomatically) {
  Assoit({1, -2}, 0);
  Charge();
  Commence();
  for (int essai = 1; essai <= 2; ++essai) {
    controleur().BouchonHorsLimite();
    EXPECT_EQ(controleur().TentativesBouchon, essai);
    EXPECT_EQ(MultiManager::Bec, bm().Coch);
    EXPECT_EQ(Tour(), 0) << "the same player gets the jack again";
    EXPECT_TRUE(log.Contains("Bouchon hors limite " + std::to_string(essai) + " / 3"));
  }
  log.Clear();
  controleur().BouchonHorsLimite();
  EXPECT_TRUE(log.Contains("LANCER BOUCHON AUTO"));
  EXPECT_TRUE(log.Contains("AutoShoot"));
  EXPECT_EQ(controleur().TentativesBouchon, 0) << "the automatic throw starts the count again";
}

TEST_F(SceneMulti, AJackAtRestOutsideItsZoneCountsOffSide) {
  struct Cas {
    const char* why;
    float x, z;
    bool accepte;
  };
  const Cas cases[] = {
      {"inside", 1.10f, 6.88f, true},       {"short of the line", 0, -1.2f, false},
      {"exactly on x 1.11", 1.11f, 3, false}, {"exactly on x -1.018", -1.018f, 3, false},
      {"far", 0, 6.95f, false},
  };
  for (const Cas& c : cases) {
    Assoit({1, -2}, 0);
    Charge();
    Commence();
    SceneObject& coch = Lance(c.x, c.z);
    ASSERT_TRUE(te.RunUntil([] { return !MultiManager::Mouvement; }, 600)) << c.why;
    te.Step(2);
    EXPECT_EQ(MultiManager::Bec != bm().Coch, c.accepte) << c.why;
    EXPECT_EQ(controleur().TentativesBouchon, c.accepte ? 0 : 1) << c.why;
    if (!c.accepte) {
      EXPECT_LT((coch.transform().position() - bm().DropPoint).SqrLength(), 1e-10f) << c.why;
    }
  }
}

TEST_F(SceneMulti, ABallLeftInHandIsParkedByTheNextDrop) {
  Assoit({1, -2}, 0);
  Charge();
  Commence();
  ASSERT_TRUE(Joue(0, 5));
  SceneObject* laissee = MultiManager::Bec.get();
  ASSERT_NE(laissee, nullptr);
  // A ball turn that times out: the next thrower is chosen with the ball still in hand.
  controleur().Next(false);
  EXPECT_LE(laissee->transform().position().z, -2.2f);
  // It counts as played; nothing ranked, so the same side throws again.
  EXPECT_EQ(Tour(), 0);
  EXPECT_EQ(MultiManager::ListeJeu[0]->ResteBoules, 1);
  EXPECT_EQ(MultiManager::Bec, MultiManager::ListeJeu[0]->Boules[1]);
}

// A parked ball knocked adrift (no gravity, no drag) never settles: the
// rest watch stops it where it is after its bound, and the turn goes on.
TEST_F(SceneMulti, ABodyThatNeverSettlesIsStoppedAndTheTurnGoesOn) {
  Assoit({1, -1}, 0);
  Charge();
  Commence();
  ASSERT_TRUE(Joue(0, 5));
  SceneObject& derive = *bm().Noires.back();
  auto& rb = *derive.GetComponent<engine::Rigidbody>();
  rb.SetDrag(0);
  rb.WakeUp();
  rb.SetVelocity({0, 0, -0.05f});
  const double debut = eng().time().time;
  const SceneObject* lancee = &Lance(0.2f, 4.8f);
  ASSERT_TRUE(AttendsDrop(lancee, 1200));
  EXPECT_NEAR(eng().time().time - debut, BoulesManager::kReposMax, 0.5);
  EXPECT_TRUE(log.Contains("Repos force"));
  EXPECT_TRUE(rb.IsSleeping());
  const Vec3 arret = derive.transform().position();
  te.Step(30);
  EXPECT_EQ(derive.transform().position(), arret) << "stopped where it was";
  EXPECT_EQ(Tour(), 1) << "the ball was ranked and the other side throws";
}

TEST_F(SceneMulti, TheFirstBallAfterAScoredMeneFollowsTheNewJack) {
  Assoit({1, -2}, 0);
  Charge();
  Commence();
  ASSERT_TRUE(Joue(0, 5));
  ASSERT_TRUE(Joue(0.05f, 5.1f));  // white holds the point
  EXPECT_EQ(controleur().scoreMeneBlanc, 1);
  // The mène ends with black to throw the next jack.
  bm().RangeTout();
  controleur().CodeRelance = 2;
  controleur().DebutMene();
  EXPECT_TRUE(bm().Classement.empty());
  EXPECT_EQ(controleur().scoreMeneBlanc, 0);
  EXPECT_EQ(Tour(), 1);
  ASSERT_TRUE(Joue(0, 4));
  // The old ranking is gone: the side of the jack's thrower throws first.
  EXPECT_EQ(Tour(), 1);
  EXPECT_EQ(MultiManager::ListeJeu[1]->ResteBoules, 2);
  EXPECT_EQ(controleur().scoreMeneBlanc, 0);
}

TEST_F(SceneMulti, EveryBallOutOfPlaySetsTheMeneScoreToZero) {
  Assoit({1, -1}, 0);
  Charge();
  Commence();
  ASSERT_TRUE(Joue(0, 5));
  ASSERT_TRUE(Joue(0, 5.2f));
  EXPECT_EQ(controleur().scoreMeneBlanc, 1);
  bm().Range(*bm().Classement[0]);
  ASSERT_TRUE(Joue(0, -1.72f));  // short of the line: not ranked
  EXPECT_TRUE(bm().Classement.empty());
  EXPECT_EQ(controleur().scoreMeneBlanc, 0);
}

TEST_F(SceneMulti, WhoLeadsFromThisDevicesSide) {
  struct Cas {
    int equipe, blanc, noir;
    bool gagne;
  };
  const Cas cases[] = {{1, 5, 3, true}, {1, 3, 3, false}, {2, 3, 5, true}, {2, 5, 3, false}, {0, 5, 3, false}};
  Assoit({1, -2}, 0);
  Charge();
  for (const Cas& c : cases) {
    MultiManager::Local->equ = c.equipe;
    controleur().SetScorePartie(c.blanc, c.noir);
    EXPECT_EQ(controleur().Gagne(), c.gagne) << c.equipe << " " << c.blanc << "-" << c.noir;
  }
  MultiManager::Local->equ = 2;
  controleur().SetScoreMene(2);
  EXPECT_TRUE(log.Contains("score mene -2"));
  MultiManager::Local = nullptr;
  EXPECT_FALSE(controleur().Gagne()) << "resolved again, then the owner's seat";
  EXPECT_TRUE(log.Contains("????? Local null ????"));
}

TEST_F(SceneMulti, BadSeatingsAreLoggedAndNeverReadOutOfBounds) {
  {
    // A stored format of 7 for two seats: singles.
    Assoit({1, -2}, 7);
    Charge();
    EXPECT_EQ(MultiManager::ListeJeu[0]->Boules.size(), 3u);
    EXPECT_TRUE(log.Contains("Mode 7 pour 2 joueurs: format 0"));
  }
  {
    // Four seats, three of them white: the third white player gets no balls.
    Assoit({1, -2, -2, -2}, 3);
    for (auto& j : MultiManager::ListeJeu) j->equ = 1;
    MultiManager::ListeJeu[3]->equ = 2;
    game::Placement::codeEquipe = "1|1|1|2|0|0";
    Charge();
    EXPECT_TRUE(log.Contains("--------- BUG ---------"));
    EXPECT_TRUE(MultiManager::ListeJeu[2]->Boules.empty());
    Commence();
    EXPECT_EQ(MultiManager::ListeJeu[2]->ResteBoules, 0);
    ASSERT_TRUE(Joue(0, 5));
    // White throws through its players with balls, never the one without.
    for (int k = 0; k < 4; ++k) {
      EXPECT_NE(Tour(), 2);
      ASSERT_TRUE(Joue(0.02f * static_cast<float>(k), 4 + 0.3f * static_cast<float>(k)));
    }
  }
  {
    // Team codes that do not parse leave the records' teams.
    Assoit({1, -2}, 0);
    game::Placement::codeEquipe = "a|b|0|0|0|0";
    Charge();
    EXPECT_TRUE(log.Contains("equipe 0 illisible"));
    EXPECT_EQ(MultiManager::ListeJeu[1]->equ, 2);
  }
  {
    // No seating: the lobby, and nothing else happens.
    game::Placement::Reset();
    log.Clear();
    Charge();
    EXPECT_TRUE(log.Contains("PAS DE LISTE"));
    EXPECT_TRUE(log.Contains("retour au salon"));
    te.Step(30);
  }
}

}  // namespace
}  // namespace game_test
