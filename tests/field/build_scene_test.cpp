/*
 * Builds the five built-in decors, and a stored custom one, on a terrain scene and checks the
 * objects, materials, lights and colliders that result. The fixture registers templates and poses
 * the scene; a test then stores a level, runs the builder and reads the result back, mostly by
 * name under the "Decors" object. The gravel setting and the player's decor choice are static
 * fields of Progression that outlive a test, so the fixture's constructor zeroes both. The level
 * test makes an engine of its own for each case.
 */
#include "field/build_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/renderer.h"
#include "field/decor_manager.h"
#include "field/terrain_scene.h"
#include "profile/device_services.h"
#include "profile/progression.h"
#include "support/expect_near.h"
#include "support/files.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec3;

Color Octets(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
// 1 when two rotations are the same.
float Alignement(engine::Quat a, engine::Quat b) { return std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w); }

// Holds one engine with a posed but unbuilt scene. Enfant and the checks on built objects
// therefore need a call to Niveau first.
class BuildSceneTest : public ::testing::Test {
 protected:
  BuildSceneTest() {
    BuildScene::RegisterTemplates(eng());
    TerrainScene::Register(eng());
    // Stands in for the code that equips the out-of-play volumes and just records their names, in
    // the order the builder hands them over.
    terrain.EquipeHorsJeu = [this](SceneObject& o) { horsJeu.push_back(o.name()); };
    // The builder recolours the trace through this object's material, so it needs a renderer and a
    // material, though no mesh.
    SceneObject& trace = eng().CreateObject("Traces");
    trace.AddComponent<engine::MeshRenderer>(nullptr, std::make_shared<engine::Material>());
    terrain.DiffuseTrace = &trace;
    TerrainScene::Pose(eng(), terrain);
    Progression::Grav = 0;
    Progression::Decor = 0;
  }
  engine::Engine& eng() { return te.engine(); }
  engine::SettingsStore& store() { return device.store(); }
  engine::RenderEnvironment& env() { return renderer.environment(); }
  engine::Light& soleil() { return *terrain.Soleil->GetComponent<engine::Light>(); }
  SceneObject* Decors() { return eng().Find("Decors"); }
  // Looks at direct children of "Decors" only and gives null when none has the name. That is how
  // tests see that a decor has no lines or no ground of its own.
  SceneObject* Enfant(const char* nom) {
    for (engine::Transform* t : Decors()->transform().children())
      if (t->object().name() == nom) return &t->object();
    return nullptr;
  }
  // The built decor at that stored level.
  void Niveau(int level) {
    store().SetInt("level", level);
    terrain.Build();
  }
  std::vector<bool> Patches() {
    std::vector<bool> vus;
    for (engine::Transform* t : terrain.Graviers->transform().children()) vus.push_back(t->object().activeSelf());
    return vus;
  }
  // Layer of the first ground or edge surface within 15 units straight below the point, or -1 when
  // the ray meets neither.
  int Couche(Vec3 depuis) {
    engine::RaycastHit hit;
    // The mask has one bit per layer, so the two layer numbers are shifted and joined; colliders
    // on other layers cannot stop the ray.
    const std::uint32_t sols = (1u << BuildScene::kCoucheTerrain) | (1u << BuildScene::kCoucheBords);
    return engine::Physics::Raycast(eng(), depuis, {0, -1, 0}, hit, 15, sols, false) ? hit.layer : -1;
  }

  // Members are made in the order they are declared: the folder before the services that keep
  // files in it, the engine before the systems and the object taken from it. The folder is also
  // the last to go.
  testing_support::TempDir folder;
  testing_support::TestEngine te;
  DeviceServices& device = te->AddSystem<DeviceServices>(engine::AppData(folder.path() / "d", folder.path() / "s"));
  engine::Renderer& renderer = te->AddSystem<engine::Renderer>(nullptr);  // keeps the scene's light settings
  BuildScene& terrain = te->CreateObject("Main").AddComponent<BuildScene>();
  std::vector<std::string> horsJeu;
  testing_support::LogCapture log;
};

// The five decors against the table of the built-in decors.
TEST_F(BuildSceneTest, EachLevelRangeBuildsItsDecor) {
  struct Ligne {
    Vec3 position, echelle;
  };
  // One row per decor, in decor order. An empty optional means the builder leaves the value alone:
  // tiling and colour stay those of the ground's source material, and the rotation stays the
  // scene's.
  struct Cas {
    int level;
    bool sol;                   // "sol" and lines, or the court model
    Vec3 solPosition;
    const char* matSol;         // null: the ground list's entry
    int entreeSol;
    std::optional<engine::Vec2> tiling;
    std::optional<Color> couleur;
    const char* fond;
    Vec3 fondPosition;
    bool degrade;
    Color ambiante;
    const char* ciel;
    float reflets;
    Color couleurSoleil;
    float intensite;
    std::optional<Vec3> rotation;
    const char* lignes;         // null: the scene's MatLignes, "": none
    std::vector<Ligne> poses;   // right, back, left
    int ombre;                  // 0 hidden, 1 ombres, 2 ombres2
    bool douces;
  };
  const std::vector<Cas> cases{
      {3, true, {0.044f, 0.08f, 2.039f}, nullptr, 2, engine::Vec2{4.5f, 13.5f}, Octets(204, 190, 168), "mat/fond1",
       {0, 2.76f, 27.83f}, false, {1, 1, 1}, "sky/skyTab1", 0.8f, Octets(210, 210, 210), 1.25f,
       Vec3{126.338f, 106.135f, 104.243f}, "mat/lignes",
       {{{1.98f, 0.1247f, 1.93f}, {0.11f, 6, 0.001f}},
        {{0, 0.1247f, 7.88f}, {0.15f, 2, 0.001f}},
        {{-1.98f, 0.1247f, 1.928f}, {0.11f, 6, 0.001f}}},
       0, false},
      {8, false, {}, "mat/sol2", -1, engine::Vec2{0.96f * 3, 0.96f * 9}, Octets(221, 197, 166), "mat/fond2",
       {0, 3.4f, 27.83f}, false, {1, 1, 1}, "sky/skyTab4", 1, Octets(232, 233, 206), 1.1f, std::nullopt, "", {}, 0,
       false},
      {13, true, {0, 0.08f, 2.039f}, "mat/sol3", -1, std::nullopt, std::nullopt, "mat/fond3", {0, 3.38f, 27.83f},
       false, {0.53f, 0.494f, 0.474f}, "sky/skyTab3", 0.9f, Octets(255, 254, 239), 1, std::nullopt, nullptr,
       {{{1.98f, 0.123f, 1.93f}, {0.11f, 6, 0.015f}},
        {{0, 0.122f, 7.88f}, {0.15f, 2.05f, 0.015f}},
        {{-1.98f, 0.123f, 1.928f}, {0.11f, 6, 0.015f}}},
       0, false},
      {18, false, {}, nullptr, 2, std::nullopt, Octets(174, 173, 165), "mat/fond4", {0, 3.4f, 27.83f}, true,
       {1, 1, 1}, "sky/skyTab2", 1.37f, Octets(255, 254, 253), 1.54f, std::nullopt, "", {}, 1, true},
      {23, false, {}, nullptr, 1, std::nullopt, Octets(226, 229, 234), "mat/fond5", {-0.67f, 1.38f, 27.83f}, true,
       {1, 1, 1}, "sky/skyTab5", 1.4f, Octets(230, 232, 232), 1.45f, Vec3{126.338f, 106.135f, 103.08f}, "", {}, 2,
       true},
  };
  // Decors 0 and 4 turn the sun and the others leave it. The starting rotation is kept and put
  // back before each build, or decor 1 would be measured with decor 0's sun.
  const engine::Quat soleilScene = terrain.Soleil->transform().rotation();
  for (std::size_t d = 0; d < cases.size(); ++d) {
    const Cas& c = cases[d];
    SCOPED_TRACE("decor " + std::to_string(d));
    terrain.Soleil->transform().SetRotation(soleilScene);
    // Reset for the same reason: decor 4 has to set the gradient itself and not inherit it from
    // decor 3.
    env().ambient.mode = engine::AmbientMode::Flat;
    log.Clear();
    Niveau(c.level);
    EXPECT_EQ(terrain.Decor, static_cast<int>(d));
    EXPECT_TRUE(log.Contains("Build decor " + std::to_string(d)));

    // The ground.
    SceneObject* sol = Enfant("sol");
    EXPECT_EQ(sol != nullptr, c.sol);
    EXPECT_EQ(terrain.Boulodrome2->activeSelf(), !c.sol);
    // Decors without a "sol" use the fourth child of the court model as ground, and the checks
    // below then run on that object.
    if (!c.sol) sol = &terrain.Boulodrome2->transform().GetChild(3)->object();
    ASSERT_TRUE(sol);
    if (c.sol) {
      testing_support::ExpectNear(sol->transform().position(), c.solPosition, 1e-6f);
      testing_support::ExpectNear(sol->transform().localScale(), (Vec3{4.05f, 0.09f, 11.62f}), 1e-6f);
    }
    EXPECT_EQ(sol->layer(), BuildScene::kCoucheTerrain);
    const auto* rendSol = sol->GetComponent<engine::MeshRenderer>();
    EXPECT_FALSE(rendSol->reflectionProbes);
    EXPECT_FALSE(rendSol->castShadows);
    // entreeSol is -1 where a material is named, and the conditional then never uses it as an
    // index.
    const auto base = c.matSol ? eng().resources().Load<engine::Material>(eng(), c.matSol) : terrain.TexturesSol[c.entreeSol];
    EXPECT_EQ(rendSol->material->mainTexture, base->mainTexture);
    EXPECT_EQ(rendSol->material->mainTextureScale, c.tiling.value_or(base->mainTextureScale));
    EXPECT_EQ(rendSol->material->color, c.couleur.value_or(base->color));
    std::vector<const engine::BoxCollider*> boites;
    for (engine::Collider* col : sol->GetComponents<engine::Collider>())
      boites.push_back(dynamic_cast<const engine::BoxCollider*>(col));
    ASSERT_EQ(boites.size(), 2u);
    EXPECT_FALSE(boites[0]->isTrigger());
    EXPECT_TRUE(boites[1]->isTrigger());
    // The ground has two boxes: a solid one first, then a trigger five percent larger on each
    // axis.
    testing_support::ExpectNear(boites[1]->size(), boites[0]->size() * 1.05f, 1e-6f);
    // The top is the centre plus half the height: for decor 0, 0.08 + 0.09 / 2 = 0.125. Balls and
    // lines rely on one court height, whichever object serves as ground.
    EXPECT_NEAR(sol->transform().position().y + sol->transform().lossyScale().y / 2, BuildScene::kHautSol, 1e-6f);
    if (!c.sol) {
      const engine::Quat tourne = terrain.Boulodrome2->transform().GetChild(4)->localRotation();
      EXPECT_NEAR(Alignement(tourne, engine::Quat::Euler(270, 0, -90)), 1, 1e-6f);
    }

    // The backdrop.
    SceneObject* fond = Enfant("fond");
    ASSERT_TRUE(fond);
    // Pointers are compared here, so the backdrop must use the loaded material itself. The ground
    // above is checked by texture, tiling and colour, since a decor may change the last two.
    EXPECT_EQ(fond->GetComponent<engine::MeshRenderer>()->material,
              eng().resources().Load<engine::Material>(eng(), c.fond));
    testing_support::ExpectNear(fond->transform().position(), c.fondPosition, 1e-6f);
    testing_support::ExpectNear(fond->transform().localScale(), (Vec3{3.6f, 2.48f, 3.6f}), 1e-6f);
    EXPECT_EQ(fond->GetComponent<engine::Collider>(), nullptr);

    // Reflections, ambient light and sun.
    SceneObject* reflets = Enfant("reflections");
    ASSERT_TRUE(reflets);
    const auto* probe = reflets->GetComponent<engine::ReflectionProbe>();
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->cubemap, eng().resources().Load<engine::CubeMap>(eng(), c.ciel));
    EXPECT_EQ(probe->size, (Vec3{10, 10, 10}));
    EXPECT_EQ(reflets->transform().position(), (Vec3{0, 0, 3}));
    EXPECT_FLOAT_EQ(probe->intensity, c.reflets);
    EXPECT_EQ(env().ambient.mode, c.degrade ? engine::AmbientMode::Gradient : engine::AmbientMode::Flat);
    // The sky colour is checked in both modes; in flat mode it is the one ambient colour the table
    // gives.
    EXPECT_EQ(env().ambient.sky, c.ambiante);
    if (c.degrade) {
      EXPECT_EQ(env().ambient.equator, (Color{0.5f, 0.5f, 0.5f, 1}));
      EXPECT_EQ(env().ambient.ground, (Color{0, 0, 0, 1}));
    }
    EXPECT_EQ(soleil().color, c.couleurSoleil);
    EXPECT_FLOAT_EQ(soleil().intensity, c.intensite);
    EXPECT_EQ(soleil().softShadows, c.douces);
    const engine::Quat rotation = c.rotation ? engine::Quat::Euler(*c.rotation) : soleilScene;
    EXPECT_NEAR(Alignement(terrain.Soleil->transform().rotation(), rotation), 1, 1e-5f);

    // The lines.
    const char* noms[] = {"rondinDroite", "rondinFond", "rondinGauche"};
    for (std::size_t i = 0; i < 3; ++i) {
      SceneObject* ligne = Enfant(noms[i]);
      // A decor has all three lines or none, and an empty pose list means none. The names follow
      // the order of the poses: right, back, left.
      ASSERT_EQ(ligne != nullptr, !c.poses.empty()) << noms[i];
      if (!ligne) continue;
      testing_support::ExpectNear(ligne->transform().position(), c.poses[i].position, 1e-6f);
      testing_support::ExpectNear(ligne->transform().localScale(), c.poses[i].echelle, 1e-6f);
      const auto* r = ligne->GetComponent<engine::MeshRenderer>();
      EXPECT_FALSE(r->castShadows);
      EXPECT_EQ(r->material, c.lignes ? eng().resources().Load<engine::Material>(eng(), c.lignes) : terrain.MatLignes);
      EXPECT_EQ(ligne->GetComponent<engine::Collider>(), nullptr);
    }

    // The shadow overlay, the trace colour and the patches' gravel.
    EXPECT_EQ(terrain.PlaneOmbre->activeSelf(), c.ombre != 0);
    const auto& ombre = *terrain.PlaneOmbre->GetComponent<engine::MeshRenderer>()->material;
    if (c.ombre == 1) {
      EXPECT_EQ(ombre.mainTexture, terrain.ombres);
      // The first overlay is also moved, while for the second it is the alpha cutoff that is
      // checked.
      EXPECT_EQ(terrain.PlaneOmbre->transform().localPosition(), (Vec3{0, 1.6f, -0.07f}));
    }
    if (c.ombre == 2) {
      EXPECT_EQ(ombre.mainTexture, terrain.ombres2);
      EXPECT_FLOAT_EQ(ombre.alphaCutoff, 0.6f);
    }
    EXPECT_EQ(terrain.DiffuseTrace->GetComponent<engine::MeshRenderer>()->material->color, terrain.CouleurTrace[d]);
    // All patches share the decor's gravel material, whether the gravel setting shows them or not.
    for (engine::Transform* t : terrain.Graviers->transform().children())
      EXPECT_EQ(t->object().GetComponent<engine::MeshRenderer>()->material, terrain.GraviersMat[d]);
  }
}

TEST_F(BuildSceneTest, DecorOnesGroundTilingIsThreeAndNineTimesPointNinetySix) {
  Niveau(6);
  const engine::Vec2 t = terrain.Boulodrome2->transform().GetChild(3)->object().GetComponent<engine::MeshRenderer>()
                             ->material->mainTextureScale;
  // 0.96f * 3 in float arithmetic lands one step below the literal 2.88f, and 0.96f * 9 one step
  // below 8.64f. The comparison is exact, so writing the rounded products into the builder would
  // fail here.
  EXPECT_EQ(t.x, std::nextafter(2.88f, 0.0f));
  EXPECT_EQ(t.y, std::nextafter(8.64f, 0.0f));
}

TEST_F(BuildSceneTest, TheDecorFollowsTheLevelThenThePlayersChoice) {
  struct Cas {
    std::optional<int> level;
    int choix;
    int decor;
    bool avertit;
  };
  // Up to level 25 the level decides, five levels to a decor, and the choice is ignored: 5 gives
  // decor 0, 6 gives 1 and 20 gives 3. From 26 on the choice decides. No stored level gives decor
  // 0. A choice of -1 without a stored custom decor, or of 9, falls back to 0 with a warning.
  const Cas cases[] = {{std::nullopt, 3, 0, false}, {5, 3, 0, false}, {6, 3, 1, false}, {20, 0, 3, false},
                       {25, 0, 4, false},           {26, 0, 0, false}, {30, 1, 1, false}, {27, 2, 2, false},
                       {40, 3, 3, false},           {26, 4, 4, false}, {30, -1, 0, true}, {30, 9, 0, true}};
  for (const Cas& c : cases) {
    // A new folder and engine for each case, so that the first one really has no level stored and
    // no case sees the level of another.
    testing_support::TempDir autre;
    testing_support::TestEngine t;
    auto& d = t->AddSystem<DeviceServices>(engine::AppData(autre.path() / "d", autre.path() / "s"));
    BuildScene& b = t->CreateObject("Main").AddComponent<BuildScene>();
    TerrainScene::Register(t.engine());
    TerrainScene::Pose(t.engine(), b);
    if (c.level) d.store().SetInt("level", *c.level);
    Progression::Decor = c.choix;
    // Started after the setup and just before the build, so a warning found below comes from
    // choosing the decor.
    testing_support::LogCapture lignes;
    b.Build();
    const std::string cas = std::to_string(c.level.value_or(-1)) + "/" + std::to_string(c.choix);
    EXPECT_EQ(b.Decor, c.decor) << cas;
    EXPECT_EQ(lignes.HasLevel(engine::LogLevel::Warning), c.avertit) << cas;
    EXPECT_TRUE(lignes.Contains("Build decor " + std::to_string(c.decor))) << cas;
  }
  Progression::Decor = 0;
}

TEST_F(BuildSceneTest, AStoredCustomDecorIsBuiltAtEveryLevel) {
  DecorManager& dm = te->CreateObject("SampleScene").AddComponent<DecorManager>();
  DecorManager::Nouveau = dm.Defauts();
  dm.SaveAll();
  testing_support::WriteAll(device.appData().DataFolder() / "apercu.png", "png");
  // -1 is the choice for the custom decor. The levels below include 1, 12 and 25, where a built-in
  // choice would be ignored, yet the custom decor is still built.
  Progression::Decor = -1;
  for (int level : {1, 12, 25, 40}) {
    // A marker that the built-in path would overwrite: level 1 would make it 0 and level 12 would
    // make it 2.
    terrain.Decor = 3;
    log.Clear();
    Niveau(level);
    EXPECT_TRUE(log.Contains("==> trouve un terrain True"));
    EXPECT_FALSE(log.Contains("Build decor ")) << level;
    EXPECT_EQ(terrain.Decor, 3) << "the custom path keeps the decor number";
    EXPECT_FALSE(terrain.Boulodrome2->activeSelf());
    EXPECT_TRUE(terrain.FondCustom->activeSelf());
    EXPECT_TRUE(terrain.Sols[4]->activeSelf());  // the editor's default border: painted lines
  }
  Progression::Decor = 0;
}

TEST_F(BuildSceneTest, GravelShowsTheLastPatchesTheSettingAsksFor) {
  struct Cas {
    int grav;
    std::vector<bool> vus;
  };
  const std::vector<bool> deux{false, false, false, true, true};
  // The patches fill from the end of the list: a setting of 3 shows the last three of five. The
  // rows depend on their order, since 7 must leave the two patches shown by the row before it.
  const Cas cases[] = {{0, {false, false, false, false, false}}, {1, {false, false, false, false, true}},
                       {2, deux},
                       {7, deux},  // another value leaves them as they are
                       {3, {false, false, true, true, true}},
                       {4, {false, true, true, true, true}},
                       {5, {true, true, true, true, true}}};
  // One build serves all rows; after it only SetGraviers runs, on the same patches.
  Niveau(1);
  for (const Cas& c : cases) {
    Progression::Grav = c.grav;
    terrain.SetGraviers();
    EXPECT_EQ(Patches(), c.vus) << c.grav;
    EXPECT_TRUE(log.Contains("===> SetGraviers !! => Grav: " + std::to_string(c.grav)));
  }
}

TEST_F(BuildSceneTest, TheSideStripShowsOnThePaintedCourtsInTheirGrey) {
  struct Cas {
    int level, grav;
    bool visible;
    Color couleur;
  };
  // Levels 1 and 11 build decors 0 and 2, which show the strip as long as there is gravel. Gravel
  // 0 hides it, and so do decors 1, 3 and 4 at levels 6, 16 and 21.
  const Cas cases[] = {{1, 2, true, Octets(188, 188, 188)},  {11, 5, true, Octets(219, 224, 208)},
                       {11, 0, false, {}},                    {6, 3, false, {}},
                       {16, 3, false, {}},                    {21, 1, false, {}}};
  for (const Cas& c : cases) {
    // Needed on each pass because the builder can hide the strip but does not show it again.
    terrain.GraviersCote->SetActive(true);  // as the scene shows it
    Progression::Grav = c.grav;
    Niveau(c.level);
    EXPECT_EQ(terrain.GraviersCote->activeSelf(), c.visible) << c.level << " " << c.grav;
    if (!c.visible) continue;
    const auto& m = *terrain.GraviersCote->GetComponent<engine::MeshRenderer>()->material;
    // Settings count from 1 and textures from 0: gravel 2 uses texGrav[1] and gravel 5 uses
    // texGrav[4].
    EXPECT_EQ(m.mainTexture, terrain.texGrav[c.grav - 1]);
    EXPECT_EQ(m.color, c.couleur);
  }
  // The builder never shows a hidden strip.
  Progression::Grav = 2;
  // The last row left the strip hidden. Level 1 with gravel 2 would keep a visible strip, so
  // finding it still hidden shows that the builder did not switch it on.
  Niveau(1);
  EXPECT_FALSE(terrain.GraviersCote->activeSelf());
}

TEST_F(BuildSceneTest, TheGravelGroupShiftsByDecorAndASecondCallChangesNothing) {
  const Vec3 depart = terrain.Graviers->transform().position();
  struct Cas {
    int level;
    float x;
  };
  // The order matters: decor 1 puts x at 0.16, decors 3 and 4 put it at -0.16, and the last two
  // rows expect the -0.16 they inherit.
  for (Cas c : {Cas{6, 0.16f}, Cas{16, -0.16f}, Cas{21, -0.16f}, Cas{1, -0.16f}, Cas{11, -0.16f}}) {
    Progression::Grav = 3;
    Niveau(c.level);
    const Vec3 une = terrain.Graviers->transform().position();
    const std::vector<bool> vus = Patches();
    const bool bande = terrain.GraviersCote->activeSelf();
    // The shift has to be a fixed position and not a step: if it were added again, 0.16 would
    // become 0.32 here.
    terrain.SetGraviers();
    EXPECT_EQ(terrain.Graviers->transform().position(), une) << c.level;
    EXPECT_EQ(Patches(), vus);
    EXPECT_EQ(terrain.GraviersCote->activeSelf(), bande);
    EXPECT_FLOAT_EQ(une.x, c.x) << c.level;  // decors 0 and 2 leave it where it was
    EXPECT_EQ(une.y, depart.y);
    EXPECT_EQ(une.z, depart.z);
  }
}

TEST_F(BuildSceneTest, ASecondBuildReplacesTheFirstAtOnce) {
  Niveau(1);
  const std::size_t objets = eng().ObjectCount();
  // Level 16 builds decor 3, which has no lines, so a "rondinFond" found now would be left over
  // from the first build.
  Niveau(16);
  EXPECT_FALSE(Enfant("rondinFond"));
  Niveau(1);
  EXPECT_EQ(eng().ObjectCount(), objets);  // the earlier "Decors" is gone, not waiting for the frame's end
  EXPECT_TRUE(Enfant("rondinFond"));
  // Four volumes for each of the three builds; the list is not cleared between them.
  EXPECT_EQ(horsJeu.size(), 12u);
}

TEST_F(BuildSceneTest, TheCourtHasItsAimingLayersAndOutOfPlayVolumes) {
  for (int level : {1, 6}) {
    // The list grows with every build, so it is emptied to compare the names of this one alone.
    horsJeu.clear();
    Niveau(level);
    te.Step(1);
    EXPECT_EQ(horsJeu, (std::vector<std::string>{"HorsJeuGauche", "HorsJeuDroite", "HorsJeuFond", "HorsJeuLigne"}));
    EXPECT_EQ(Couche({0, 1, 3}), BuildScene::kCoucheTerrain) << level;
    // Near the corner but still on the ground: decor 0's court is 4.05 wide, so it reaches x
    // -2.025, and it ends at z 2.039 + 11.62 / 2 = 7.849. The next point, at x 3.5, lies well
    // outside and must meet the edge layer.
    EXPECT_EQ(Couche({-1.9f, 1, 7.5f}), BuildScene::kCoucheTerrain) << level;
    EXPECT_EQ(Couche({3.5f, 1, 3}), BuildScene::kCoucheBords) << level;
    // Searched in the whole engine, because at level 6 the ground is no child of "Decors".
    SceneObject* sol = eng().Find("sol");
    ASSERT_TRUE(sol);
    // The ground's top is the court's, 0.125.
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(eng(), {0, 1, 3}, {0, -1, 0}, hit, 2, 1u << BuildScene::kCoucheTerrain, false));
    EXPECT_NEAR(hit.point.y, BuildScene::kHautSol, 1e-4f);
  }
}

// The transform convention on the builder's numbers: the backdrop stands
// upright facing the thrower with its picture the right way round, the
// side lines run down the court and the back line lies across it.
TEST_F(BuildSceneTest, TheBackdropFacesTheThrowerAndTheBackLineLiesAcross) {
  Niveau(1);
  const engine::Transform& fond = Enfant("fond")->transform();
  // The plane's own normal is +y. Turned to -z it faces back down the court, where the thrower
  // stands.
  const Vec3 normale = fond.rotation() * Vec3{0, 1, 0};
  testing_support::ExpectNear(normale, (Vec3{0, 0, -1}), 1e-5f);
  // The picture's top (v = 1) is up, its right (u = 1) on the thrower's right.
  const auto& mesh = *Enfant("fond")->GetComponent<engine::MeshRenderer>()->mesh;
  // Finds the mesh vertex with the given uv and returns its world position. A missing vertex is
  // reported with ADD_FAILURE, since an ASSERT cannot be used in a lambda that returns a value.
  auto monde = [&](engine::Vec2 uv) {
    for (std::size_t i = 0; i < mesh.uv.size(); ++i)
      if (std::fabs(mesh.uv[i].x - uv.x) < 1e-4f && std::fabs(mesh.uv[i].y - uv.y) < 1e-4f)
        return fond.TransformPoint(mesh.vertices[i]);
    ADD_FAILURE() << "no vertex at that uv";
    return Vec3{};
  };
  const Vec3 basGauche = monde({0, 0}), hautDroite = monde({1, 1});
  // Both differences must be positive as well as large: a picture upside down would make the first
  // negative, a mirrored one the second.
  EXPECT_GT(hautDroite.y - basGauche.y, 30);
  EXPECT_GT(hautDroite.x - basGauche.x, 30);
  // The scale of 3.6 on a plane ten units long gives 36.
  EXPECT_NEAR(hautDroite.y - basGauche.y, 36, 1e-3f);

  // A cylinder lies along its object's y axis.
  const Vec3 fondAxe = Enfant("rondinFond")->transform().rotation() * Vec3{0, 1, 0};
  // The absolute value accepts either end of the cylinder, since only the line it lies along
  // matters.
  EXPECT_NEAR(std::fabs(fondAxe.x), 1, 1e-5f);
  const Vec3 coteAxe = Enfant("rondinDroite")->transform().rotation() * Vec3{0, 1, 0};
  EXPECT_NEAR(std::fabs(coteAxe.z), 1, 1e-5f);
  // Their thin side is upright: flat stripes on the ground.
  EXPECT_NEAR(std::fabs((Enfant("rondinFond")->transform().rotation() * Vec3{0, 0, 1}).y), 1, 1e-5f);
}

TEST_F(BuildSceneTest, TheJackThrowLathsAreTaggedBordureAndLieOnTheCourt) {
  // Spawned straight from the templates registered by the fixture, without building a decor.
  SceneObject* lattes = eng().Spawn("Bordures");
  ASSERT_TRUE(lattes);
  EXPECT_EQ(lattes->tag(), "bordure");
  ASSERT_EQ(lattes->transform().childCount(), 3);
  const engine::Transform& latte = *lattes->transform().GetChild(0);
  // Centre minus half the height is the underside of the lath, which has to touch the top of the
  // court.
  EXPECT_NEAR(latte.position().y - latte.lossyScale().y / 2, BuildScene::kHautSol, 1e-5f);
}

}  // namespace
}  // namespace game
