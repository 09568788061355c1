/*
 * Builds the training scene in code and registers it with the templates it relies on. Build
 * creates the court, the cameras, the circles and the track surface, and stores them in the fields
 * of one ELogic on "Main". That controller is the hub: the commands and the canvas are handed it
 * at the end, when those fields are filled.
 */
#include "training/scene_entrainement.h"

#include <cmath>
#include <memory>

#include "engine/core/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "field/build_scene.h"
#include "field/calque_traces.h"
#include "field/e_decor.h"
#include "field/terrain_scene.h"
#include "play/cameras_scene.h"
#include "play/finitions_boules.h"
#include "training/canevas_entrainement.h"
#include "training/commandes_entrainement.h"
#include "training/e_logic.h"
#include "training/ecol.h"
#include "training/modeles_entrainement.h"

namespace game {

using engine::SceneObject;
using engine::Vec3;

namespace {

// The scene's values.
struct Valeurs {
  static constexpr float kHauteurPlan = 2;
  // The ring's outer edge is at 0.52, which leaves 0.18 of margin above and below it in the view.
  static constexpr float kTaillePlan = 0.7f;  // the minimap's half height: the circle and its balls
  // The circles, from the first throw to the fourth, at a ball's centre
  // height; the farthest ring keeps short of the court's back line.
  static constexpr float kZCibles[ELogic::kCibles] = {3, 4.25f, 5.5f, 6.75f};
  // The markers stand one ball radius above the ground, level with the centre of a ball lying
  // there.
  static constexpr float kHautCible = BuildScene::kHautSol + ModelesEntrainement::kRayonBoule;
  static constexpr float kRayonCercle = 0.5f, kLargeurTrait = 0.04f;
  static constexpr float kTimerFin = 2;
  static constexpr int kCoucheTraces = CalqueTraces::kCouche;
};

// A chalk ring on the gravel, flat, of the circle's radius.
std::shared_ptr<engine::Mesh> Anneau() {
  using V = Valeurs;
  // A strip of 64 quads between radii 0.48 and 0.52, so the middle of the line lies on the 0.5
  // circle. A quad ends at the angle where the next one starts, which leaves no gap.
  auto m = std::make_shared<engine::Mesh>();
  constexpr int kSegments = 64;
  const float r0 = V::kRayonCercle - V::kLargeurTrait / 2, r1 = V::kRayonCercle + V::kLargeurTrait / 2;
  for (int i = 0; i < kSegments; ++i) {
    const float a = 2 * engine::kPi * static_cast<float>(i) / kSegments;
    const float b = 2 * engine::kPi * static_cast<float>(i + 1) / kSegments;
    const Vec3 coins[4] = {{r0 * std::cos(a), 0, r0 * std::sin(a)},
                           {r0 * std::cos(b), 0, r0 * std::sin(b)},
                           {r1 * std::cos(a), 0, r1 * std::sin(a)},
                           {r1 * std::cos(b), 0, r1 * std::sin(b)}};
    engine::MeshShapes::AddQuad(*m, coins, {0, 1, 0}, {0, 0}, {1, 1});
  }
  return m;
}

// The four rings share one mesh and one material, so a change to either shows on all of them.
void Cibles(engine::Engine& e, ELogic& logic) {
  using V = Valeurs;
  auto mesh = Anneau();
  auto craie = std::make_shared<engine::Material>();
  craie->color = {0.97f, 0.95f, 0.88f, 1};
  // Drawn from both sides, so the winding of the quads doesn't matter.
  craie->cull = engine::CullMode::Off;
  for (int i = 0; i < ELogic::kCibles; ++i) {
    SceneObject& cible = e.CreateObject("Cible" + std::to_string(i + 1));
    cible.transform().SetPosition({0, V::kHautCible, V::kZCibles[i]});
    SceneObject& trait = e.CreateObject("Trait", &cible);
    // Local to a marker at ball height, so the offset takes that height off again: the ring ends
    // up 0.002 above the ground, clear of the surface it would otherwise flicker against.
    trait.transform().SetLocalPosition({0, BuildScene::kHautSol + 0.002f - V::kHautCible, 0});
    trait.AddComponent<engine::MeshRenderer>(mesh, craie).castShadows = false;
    // The index follows kZCibles, so cibles[0] is "Cible1" at z = 3 and cibles[3] is "Cible4" at z
    // = 6.75.
    logic.cibles[static_cast<std::size_t>(i)] = &cible;
  }
}

}  // namespace

// Build itself isn't run here, just handed over under the scene's number and name.
void SceneEntrainement::Register(engine::Engine& engine) {
  ModelesEntrainement::Register(engine);
  CanevasEntrainement::Register(engine);
  TerrainScene::Register(engine);
  engine.scenes().Register(kNumero, kNom, Build);
}

void SceneEntrainement::Build(engine::Engine& e) {
  using V = Valeurs;
  // Without this the balls would collide with the track surface laid under the court.
  engine::Physics::IgnoreLayerCollision(e, V::kCoucheTraces, ModelesEntrainement::kCoucheBoules);

  SceneObject& main = e.CreateObject("Main");
  EDecor& terrain = main.AddComponent<EDecor>();
  // Set before Pose receives the terrain, so the hook is in place from the start; a volume passed
  // to it gets an Ecol.
  terrain.EquipeHorsJeu = [](SceneObject& volume) { volume.AddComponent<Ecol>(); };
  TerrainScene::Pose(e, terrain);

  engine::Camera& camera = CamerasScene::Principale(e);

  engine::Camera& plan = CamerasScene::Cree(e, "CameraPlan", 2);
  plan.orthographic = true;
  plan.orthographicSize = V::kTaillePlan;
  plan.clearFlags = engine::ClearMode::Color;
  plan.backgroundColor = {0.2f, 0.2f, 0.2f, 1};
  // Starts above the first circle; the quarter turn around x points the view straight down.
  plan.transform().SetPosition({0, V::kHauteurPlan, V::kZCibles[0]});
  plan.transform().SetRotation(engine::Quat::Euler(90, 0, 0));

  ELogic& logic = main.AddComponent<ELogic>();
  logic.MainCam = &camera.object();
  logic.CameraPlan = &plan.object();
  logic.TimerFin = V::kTimerFin;
  logic.matTir = ModelesEntrainement::kMatTir;
  logic.matFin = ModelesEntrainement::kMatFin;
  logic.difs = FinitionsBoules::Stries(e, false);
  logic.Occs = FinitionsBoules::Stries(e, true);
  Cibles(e, logic);
  const CalqueTraces traces = CalqueTraces::Pose(e, V::kCoucheTraces);
  logic.tex = traces.tex;
  logic.tex2 = traces.tex2;
  logic.rend = traces.rend;
  logic.colli = traces.colli;
  CommandesEntrainement::Ajoute(e, logic, camera);
  CanevasEntrainement::Build(e, logic);
}

}  // namespace game
