#include "field/build_scene.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "profile/progression.h"
#include "support/test_engine.h"

namespace game {
namespace {

using engine::SceneObject;

class BuildSceneTest : public ::testing::Test {
 protected:
  BuildSceneTest() {
    BuildScene::RegisterTemplates(te.engine());
    terrain.EquipeHorsJeu = [this](SceneObject& o) { horsJeu.push_back(o.name()); };
  }
  engine::Engine& eng() { return te.engine(); }
  int Couche(engine::Vec3 depuis) {
    engine::RaycastHit hit;
    const std::uint32_t sols = (1u << BuildScene::kCoucheTerrain) | (1u << BuildScene::kCoucheBords);
    return engine::Physics::Raycast(eng(), depuis, {0, -1, 0}, hit, 15, sols, false) ? hit.layer : -1;
  }

  testing_support::TestEngine te;
  BuildScene& terrain = te->CreateObject("Main").AddComponent<BuildScene>();
  std::vector<std::string> horsJeu;
};

TEST_F(BuildSceneTest, TheCourtHasItsGroundsVolumesAndBoards) {
  terrain.Build();
  te.Step(1);
  SceneObject* sol = eng().Find("sol");
  ASSERT_TRUE(sol);
  EXPECT_TRUE(sol->GetComponent<engine::Collider>()->isTrigger());
  EXPECT_EQ(horsJeu, (std::vector<std::string>{"HorsJeuGauche", "HorsJeuDroite", "HorsJeuFond", "HorsJeuLigne"}));
  // The aiming rays find the court (layer 10) and the path around it (11).
  EXPECT_EQ(Couche({0, 1, 3}), BuildScene::kCoucheTerrain);
  EXPECT_EQ(Couche({-1.9f, 1, 7.5f}), BuildScene::kCoucheTerrain);
  EXPECT_EQ(Couche({2.8f, 1, 3}), BuildScene::kCoucheBords);
  EXPECT_TRUE(eng().Find("planche fond"));
  // A second build lays out nothing more.
  const std::size_t objets = eng().ObjectCount();
  terrain.Build();
  EXPECT_EQ(eng().ObjectCount(), objets);
  EXPECT_EQ(horsJeu.size(), 4u);
}

TEST_F(BuildSceneTest, GravelShowsTheLastPatchesTheProfileAsksFor) {
  terrain.Build();
  for (int grav = 0; grav <= BuildScene::kGraviers; ++grav) {
    Progression::Grav = grav;
    terrain.SetGraviers();
    std::vector<bool> vus;
    for (engine::Transform* t : eng().Find("Terrain")->transform().children())
      if (t->object().name() == "gravier") vus.push_back(t->object().activeSelf());
    ASSERT_EQ(vus.size(), static_cast<std::size_t>(BuildScene::kGraviers));
    for (int i = 0; i < BuildScene::kGraviers; ++i) EXPECT_EQ(vus[i], i >= BuildScene::kGraviers - grav) << grav;
    EXPECT_EQ(eng().Find("bande graviers") != nullptr, grav > 0) << grav;
  }
  Progression::Grav = 0;
}

TEST_F(BuildSceneTest, TheJackThrowLathsAreTaggedBordure) {
  SceneObject* lattes = eng().Spawn("Bordures");
  ASSERT_TRUE(lattes);
  EXPECT_EQ(lattes->tag(), "bordure");
  EXPECT_EQ(lattes->transform().childCount(), 3);
}

}  // namespace
}  // namespace game
