// The path test on known layouts: the computer's ball goes from the near
// end toward a white target ball at (0, 5).
#include "match/ia_valide.h"

#include <gtest/gtest.h>

#include "engine/physics/sphere_collider.h"
#include "ia_fixture.h"
#include "match/ia_principal.h"
#include "play/physique_boules.h"

namespace game_test {
namespace {

using game::IAPrincipal;
using game::IAValide;

class IAValideTest : public IAFixture {
 protected:
  // The guide where a turn puts it; the target ball and the jack known.
  void Prepare() {
    SceneObject& guide = *principalIA().Guide;
    guide.transform().SetPosition({0, IAPrincipal::kHauteurGuide, Principal::DropPoint.z});
    guide.transform().LookAt({0, IAPrincipal::kHauteurGuide, 5});
    IAPrincipal::Coch = eng().Find(Principal::kCopieBouchon);
    game::IAList::Bouchon = IAPrincipal::Coch;
    game::IAPropose::Cible = nullptr;
    for (const auto& b : principal().Boules)
      if (b && b->transform().position().z == 5 && b->name().find("anc") != std::string::npos)
        game::IAPropose::Cible = b;
  }

  // The verdict of candidate `sol`, its rays cast one after the other.
  bool Verdict(const std::string& sol) {
    propose().Preliminaires(sol);
    IAValide::Chemin c;
    if (!valide().Calcule(sol, c) || !c.teste) return false;
    bool libre = true;
    for (int i = 0; i < 3; ++i) libre = !valide().Rayon(i, c.de, c.a) && libre;
    return libre;
  }
};

TEST_F(IAValideTest, AShotNeedsTheStretchInFrontOfItsTargetFree) {
  struct Cas {
    const char* layout;
    std::vector<Vec3> autres;
    bool libre;
  };
  const Cas cases[] = {
      {"nothing in front", {}, true},
      {"a ball 0.2 in front on the line", {{0, 0, 4.8f}}, false},
      {"a ball 0.2 in front, 6 cm aside", {{0.06f, 0, 4.8f}}, false},
      {"a ball 0.2 in front, 10 cm aside", {{0.1f, 0, 4.8f}}, true},
      {"a ball 0.5 in front", {{0, 0, 4.5f}}, true},
      {"a ball behind the target", {{0, 0, 5.3f}}, true},
  };
  for (const Cas& c : cases) {
    Court(10, {1, 0, 6.5f}, {{0, 0, 5}}, c.autres);
    Prepare();
    ASSERT_TRUE(game::IAPropose::Cible);
    EXPECT_EQ(Verdict("tir"), c.libre) << c.layout;
    EXPECT_EQ(IAValide::Position, game::IAPropose::Cible->transform().position());
    if (!c.libre) {
      EXPECT_NEAR(IAValide::Hitpoint.z, 4.8f, 0.05f) << c.layout;
    }
  }
}

// Something on the balls' layer that is not a ball does not block, and hides
// a ball lying behind it on the same rays.
TEST_F(IAValideTest, ADetectorAcrossThePathDoesNotBlock) {
  Court(10, {1, 0, 6.5f}, {{0, 0, 5}}, {{0, 0, 4.75f}});
  Prepare();
  SceneObject& detecteur = eng().CreateObject("Sphere");
  detecteur.SetLayer(13);
  detecteur.transform().SetPosition({0, kBoule, 4.88f});
  auto& sphere = detecteur.AddComponent<engine::SphereCollider>();
  sphere.SetRadius(0.06f);
  sphere.SetTrigger(true);
  te.Step(1);
  EXPECT_TRUE(Verdict("tir"));
  eng().DestroyImmediate(detecteur);
  te.Step(1);
  EXPECT_FALSE(Verdict("tir"));
}

TEST_F(IAValideTest, CandidatesOutsideTheirLimitsAreRefusedWithoutRays) {
  struct Cas {
    const char* sol;
    Vec3 coch;
    std::vector<Vec3> blanches;
    bool refuse;
  };
  const Cas cases[] = {
      {"lob", {0, 0, 5.25f}, {{0, 0, 5}}, true},  // front ball 0.25 from the jack
      {"lob", {0, 0, 5.5f}, {{0, 0, 5}}, false},
      {"lob", {0, 0, 6.8f}, {{0, 0, 5}}, true},  // the jack too deep
      {"pousse simple", {0, 0, 5.1f}, {{0, 0, 5}}, true},
      {"pousse simple", {0.2f, 0, 5.2f}, {{0, 0, 5}}, false},
      {"place oppose", {0.9f, 0, 5.8f}, {{0, 0, 5}}, true},  // target 1.2 from the jack
      {"pousse droite", {0.3f, 0, 5.3f}, {{0, 0, 5}}, true},
      {"pousse gauche", {-0.3f, 0, 5.3f}, {{0, 0, 5}}, true},
  };
  for (const Cas& c : cases) {
    Court(10, c.coch, c.blanches, {});
    Prepare();
    game::IAList::Devant = game::IAPropose::Cible;
    ASSERT_TRUE(propose().Preliminaires(c.sol)) << c.sol;
    IAValide::Chemin chemin;
    const bool refuse = !valide().Calcule(c.sol, chemin) || !chemin.teste;
    EXPECT_EQ(refuse, c.refuse) << c.sol << " jack " << c.coch.x << ", " << c.coch.z;
  }
}

TEST_F(IAValideTest, PointingAimsOneArrowRollShortOfTheJack) {
  Court(10, {0, 0, 5}, {}, {});
  Prepare();
  IAValide::Chemin c;
  ASSERT_TRUE(valide().Calcule("pointe simple", c));
  const Vec3 j = IAPrincipal::Coch->transform().position();
  const float roule = Principal::longFlecheJ2 * game::PhysiqueBoules::kMetresParFleche;
  EXPECT_NEAR(IAValide::Position.z, j.z - roule, 0.01f);
  EXPECT_NEAR(IAValide::Position.x, j.x, 0.01f);
  // The path runs from half an arrow in front of the jack to just before it.
  EXPECT_NEAR(c.de.z, j.z - 0.5f * Principal::longFlecheJ2, 0.01f);
  EXPECT_NEAR(c.a.z, j.z - 0.05f, 0.01f);
}

// Every candidate sent to the test gets one verdict, three physics steps on.
TEST_F(IAValideTest, TheVerdictComesThreePhysicsStepsLater) {
  struct Cas {
    const char* sol;
    std::vector<Vec3> noires;
    bool valide;
  };
  const Cas cases[] = {{"tir", {}, true}, {"tir", {{0, 0, 4.8f}}, false}, {"pousse droite", {}, false}};
  for (const Cas& c : cases) {
    Court(10, {1, 0, 6.5f}, {{0, 0, 5}}, c.noires);
    Prepare();
    ia().SetActive(true);
    principalIA().Debog = true;
    IAPrincipal::DebugIA = true;
    principalIA().oneShot = false;  // no throw follows
    ASSERT_TRUE(propose().Preliminaires(c.sol));
    propose().Solution = c.sol;
    log.Clear();
    const double debut = eng().time().time;
    valide().Valide(c.sol);
    const std::string verdict = std::string(c.valide ? "Valide " : "Refusé ") + c.sol;
    ASSERT_TRUE(te.RunUntil([&] { return log.Contains(verdict); }, 10)) << c.sol;
    EXPECT_NEAR(eng().time().time - debut, 3 * eng().time().fixedDeltaTime, 0.021) << c.sol;
    EXPECT_EQ(propose().Validation, c.valide);
  }
}

}  // namespace
}  // namespace game_test
