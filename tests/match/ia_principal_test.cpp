// The computer's style by level, its jack throw, how a chosen throw is
// applied, and whole matches against it.
#include "match/ia_principal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "engine/core/random.h"
#include "ia_fixture.h"

namespace game_test {
namespace {

using engine::Vec2;
using game::IAPrincipal;

TEST(IAPrincipal, StyleAndPrecisionFollowTheLevel) {
  struct Cas {
    int level, type;
    float precision;
  };
  const Cas cases[] = {{1, 0, 0.033f},  {5, 4, 0.165f}, {10, 4, 0.33f}, {24, 3, 0.792f},
                       {25, 4, 0.825f}, {30, 4, 0.99f}, {31, 4, 1.0f},  {0, 4, 0.0f}};
  for (const Cas& c : cases) {
    EXPECT_EQ(IAPrincipal::TypeDuNiveau(c.level), c.type) << c.level;
    EXPECT_NEAR(IAPrincipal::CalculPrecision(c.level), c.precision, 1e-5f) << c.level;
  }
}

class IAPrincipalTest : public IAFixture {
 protected:
  // A black ball in hand whose choice the test makes itself.
  void BouleEnMain() {
    Court(10, {0, 0, 5.5f}, {}, {});
    Tour();
    for (engine::Component* c :
         {static_cast<engine::Component*>(&principalIA()), static_cast<engine::Component*>(&propose()),
          static_cast<engine::Component*>(&valide())})
      c->StopAllRoutines();
    principalIA().oneShot = true;
  }
};

// Thrown once the message panel is clear, half a second later, then the
// throw's own second.
TEST_F(IAPrincipalTest, TheComputersJackWaitsForTheMessagePanel) {
  Demarre(true);
  ASSERT_TRUE(AttendsEnMain("Coch"));
  eng().DestroyImmediate(*Principal::bec);
  Principal::Commence = false;
  message().Affichage = 5;
  principal().Drop("c");
  te.Step(30);
  EXPECT_FALSE(Principal::Lancer);
  message().Affichage = 0;
  const double libre = eng().time().time;
  ASSERT_TRUE(te.RunUntil([] { return Principal::Lancer; }, 90));
  // Each of the three waits ends on a frame.
  EXPECT_GE(eng().time().time - libre, 1.5 - 1e-6);
  EXPECT_LE(eng().time().time - libre, 1.5 + 4 * testing_support::kFrame);
  const Vec3 v = eng().Find("Viseur")->transform().position();
  EXPECT_LE(std::abs(v.x), 0.9f);
  EXPECT_GE(v.z, 5.0f);
  EXPECT_LE(v.z, 6.5f);
}

TEST_F(IAPrincipalTest, OnlyTheFirstSolutionOfATurnCounts) {
  BouleEnMain();
  principalIA().Solution(true, {0.2f, 0, 5}, {});
  principalIA().Solution(false, {-0.4f, 0, 4}, {0.8f, 0});
  EXPECT_FALSE(Principal::NoirPointe);
  EXPECT_EQ(eng().Find("Viseur")->transform().position(), (Vec3{0.2f, 0, 5}));
  ASSERT_TRUE(Lache());
  game::Boule& boule = *Principal::bec->GetComponent<game::Boule>();
  te.Step(60);
  EXPECT_EQ(boule.swoosh, (Vec2{}));  // neither the second spin
}

// The spin reaches the ball once it has crossed z 0, never before.
TEST_F(IAPrincipalTest, TheSpinIsGivenInFlight) {
  BouleEnMain();
  SceneObject& b = *Principal::bec;
  game::Boule& boule = *b.GetComponent<game::Boule>();
  principalIA().Solution(false, {0, 0, 4}, {-0.8f, 0});
  bool vu = false;
  for (int i = 0; i < 120 && !vu; ++i) {
    te.Step(1);
    if (boule.swoosh.SqrLength() > 0) {
      vu = true;
      EXPECT_GT(b.transform().position().z, 0.0f);
    } else {
      EXPECT_LE(b.transform().position().z, 0.4f);
    }
  }
  EXPECT_TRUE(vu);
}

TEST_F(IAPrincipalTest, APauseHoldsTheReleaseAndTheEndOfTheMatchDropsIt) {
  BouleEnMain();
  game::Message::Pause = true;
  principalIA().Solution(false, {0, 0, 5}, {});
  te.Step(90);
  EXPECT_FALSE(Principal::Lancer);
  game::Message::Pause = false;
  EXPECT_TRUE(Lache(60));

  BouleEnMain();
  principalIA().Solution(false, {0, 0, 5}, {});
  Principal::Fin = true;
  te.Step(60);
  EXPECT_FALSE(Principal::Lancer);
  Principal::Fin = false;
}

// The scripted player puts its jack and balls at seeded places, some right
// in front of the jack; the computer plays its own. Every match ends, every
// computer ball is chosen and released, and each choice is logged.
class MatchIATest : public SoloFixture {
 protected:
  struct Bilan {
    bool fini = false;
    int noires = 0;  // balls the computer threw
    int solutions = 0, derniers = 0;
  };

  Bilan Match(int level, unsigned seed, std::map<std::string, int>& choix) {
    store().SetInt("level", level);
    store().SetInt("niveau", level);
    engine::Random::Seed(seed);
    Demarre(true);
    eng().Find("IA")->GetComponent<IAPrincipal>()->Debog = true;
    log.Clear();
    Bilan bilan;
    for (int objets = 0; !Principal::Fin && objets < 400; ++objets) {
      if (!te.RunUntil([] { return Principal::Fin || (Principal::bec && !Principal::Lancer); }, 3000)) return bilan;
      if (Principal::Fin) break;
      te.Step(2);
      if (!Principal::bec || Principal::Lancer) continue;
      SceneObject& o = *Principal::bec;
      const bool coch = o.name().find("Coch") != std::string::npos;
      if (o.tag() == "noire" || (coch && !Principal::Commence)) {
        // The computer's: it must let go within a few seconds.
        if (!te.RunUntil([] { return Principal::Lancer || Principal::Fin; }, 240)) return bilan;
        if (o.tag() == "noire") ++bilan.noires;
        continue;
      }
      if (coch) {
        Pose(engine::Random::Range(-0.8f, 0.8f), engine::Random::Range(5.0f, 6.5f));
        continue;
      }
      const SceneObject* c = eng().Find(Principal::kCopieBouchon);
      const Vec3 j = c ? c->transform().position() : Vec3{0, 0, 5};
      const float dz = engine::Random::Range(-0.7f, 0.3f);
      Pose(j.x + engine::Random::Range(-0.15f, 0.15f), j.z + dz);
    }
    bilan.fini = Principal::Fin;
    for (const auto& [niveau, line] : log.lines()) {
      if (line.rfind("Solution ", 0) == 0) {
        ++bilan.solutions;
        const auto fin = line.find(':');
        ++choix[line.substr(9, fin - 9)];
      }
      if (line.find("Dernier choix => ") != std::string::npos) ++bilan.derniers;
    }
    return bilan;
  }
};

TEST_F(MatchIATest, EverySeededMatchAgainstTheComputerEnds) {
  std::map<std::string, int> choix;
  int noires = 0;
  const int levels[] = {1, 2, 3, 4, 5, 8, 12, 14, 17, 25};
  for (unsigned i = 0; i < std::size(levels); ++i) {
    const Bilan b = Match(levels[i], 100 + i, choix);
    ASSERT_TRUE(b.fini) << "level " << levels[i];
    EXPECT_TRUE(Principal::ScoreBlanc == 13 || Principal::ScoreNoir == 13);
    EXPECT_GT(b.noires, 0);
    // One logged choice per black ball; the last resort goes through it too.
    EXPECT_EQ(b.solutions, b.noires) << "level " << levels[i];
    noires += b.noires;
  }
  std::printf("%d computer balls:", noires);
  for (const auto& [nom, n] : choix) std::printf(" %s %d,", nom.c_str(), n);
  std::printf("\n");
}

}  // namespace
}  // namespace game_test
