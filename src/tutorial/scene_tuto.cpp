/*
 * Registers the tutorial scene with the templates it spawns, and builds the scene's objects
 * through the callback given to the scene list. The controller, the dialog panel and the terrain
 * builder share one object, because PrincipalTuto reaches the other two with GetComponent. Build
 * hands each reference on as it is made, so its order follows the data: the controls need the
 * target camera and the reticle, the match screen needs the overhead view.
 */
#include "tutorial/scene_tuto.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_builder.h"
#include "field/build_scene.h"
#include "field/build_scene_tuto.h"
#include "field/calque_traces.h"
#include "field/terrain_scene.h"
#include "play/camera_cible_base.h"
#include "play/cameras_scene.h"
#include "play/modele_alerte.h"
#include "tutorial/camplan_tuto.h"
#include "tutorial/commandes_tuto.h"
#include "tutorial/corps_tuto.h"
#include "tutorial/ecran_tuto.h"
#include "tutorial/messages_tuto.h"
#include "tutorial/modeles_tuto.h"
#include "tutorial/panneau_tuto.h"
#include "tutorial/principal_tuto.h"

namespace game {

using engine::SceneObject;
using engine::Vec3;

namespace {

// The scene's values.
struct Valeurs {
  static constexpr float kHauteurPlan = 10;
  // Over the exercises' jack and target ball, wide enough for both sides.
  static constexpr float kProfondeurPlan = 5.9f;
  static constexpr float kTaillePlan = 0.5f;
  static constexpr float kDecalage = 0;  // the step dialog sits in the middle of the screen
  static constexpr engine::Color kClignColor{1, 0.32f, 0.16f, 1};
  static constexpr engine::Color kFondColor{1, 1, 1, 1};
  // A finger's pan moves the view a millimetre a pixel.
  static constexpr float kVitessePlan = 1;
};

}  // namespace

void SceneTuto::Register(engine::Engine& engine) {
  ModelesTuto::Register(engine);
  CorpsTuto::Register(engine);
  // The hint's template gets the address of the zoom flag, not its value at registration.
  ModeleAlerte::Register(engine, &CameraCibleBase<PrincipalTuto>::ZoomOK);
  TerrainScene::Register(engine);
  BuildScene::RegisterTemplates(engine);
  engine.scenes().Register(kNumero, kNom, Build);
}

void SceneTuto::Build(engine::Engine& e) {
  using V = Valeurs;
  // Balls pass through the track surface and rest on the court above it; PrincipalTuto::Trace
  // reaches the surface with a ray limited to that layer.
  engine::Physics::IgnoreLayerCollision(e, PrincipalTuto::kCoucheTraces, CorpsTuto::kCoucheBoules);
  SceneObject& main = e.CreateObject("Main");
  PrincipalTuto& principal = main.AddComponent<PrincipalTuto>();
  MessagesTuto& messages = main.AddComponent<MessagesTuto>();
  BuildSceneTuto& terrain = main.AddComponent<BuildSceneTuto>();
  messages.decalage = V::kDecalage;
  messages.ClignColor = V::kClignColor;
  messages.FondColor = V::kFondColor;

  CamerasScene::Principale(e);

  engine::Camera& cible = CamerasScene::Cree(e, "CameraCible", 1);
  cible.SetEnabled(false);
  messages.CamCible = &cible.object();

  // Demarrage finds this camera by its name, so the two must agree. It stays off until the fade
  // has ended.
  engine::Camera& plan = CamerasScene::Cree(e, "CameraPlan", 2);
  plan.orthographic = true;
  plan.orthographicSize = V::kTaillePlan;
  plan.transform().SetPosition({0, V::kHauteurPlan, V::kProfondeurPlan});
  // A quarter turn about x points the camera straight down from height 10 onto the spot where the
  // jack is dropped.
  plan.transform().SetRotation(engine::Quat::Euler(90, 0, 0));
  plan.SetEnabled(false);
  CamplanTuto& vue = plan.object().AddComponent<CamplanTuto>();
  vue.Vitesse = V::kVitessePlan;

  SceneObject& viseur = e.CreateObject("Viseur");
  viseur.transform().SetPosition({0, 0, 5});
  principal.viseur = &viseur;
  CommandesTuto::Ajoute(e, principal, terrain, cible, viseur);

  SceneObject& ecran = engine::UiBuilder::Canvas(e, "CanvasTuto");
  principal.can = &ecran;
  EcranTuto::Build(main, ecran, vue);
  PanneauTuto::Build(messages);
  // Trace paints only if the texture, the renderer and the collider have all been handed over
  // here.
  const CalqueTraces traces = CalqueTraces::Pose(e, PrincipalTuto::kCoucheTraces);
  principal.tex2 = traces.tex2;
  principal.rend = traces.rend;
  principal.colli = traces.colli.get();
  TerrainScene::Pose(e, terrain);
}

}  // namespace game
