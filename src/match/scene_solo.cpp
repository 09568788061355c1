/*
 * Puts the solo match together in a single pass: Build creates the scene's objects, adds their
 * components and links them by reference, so each object has to exist before the line that hands
 * it to another. "Main" is created first but gets many of its links near the end, once the canvas,
 * the computer and the marks layer exist. The terrain is posed last, when its callback and its
 * trace object are both set.
 */
#include "match/scene_solo.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "field/build_scene.h"
#include "field/calque_traces.h"
#include "field/terrain_scene.h"
#include "match/cam_plan.h"
#include "match/choix_boules_ecran.h"
#include "match/col.h"
#include "match/commandes_solo.h"
#include "match/ecran_jeu.h"
#include "match/ia_principal.h"
#include "match/ia_propose.h"
#include "match/ia_valide.h"
#include "match/message.h"
#include "match/modeles_solo.h"
#include "match/modeles_panneau.h"
#include "match/monte_path.h"
#include "match/panneau_message.h"
#include "play/cameras_scene.h"
#include "play/pieces_ecran.h"
#include "play/physique_boules.h"
#include "match/principal.h"
#include "match/viseur.h"
#include "play/finitions_boules.h"
#include "profile/event_manager.h"

namespace game {

using engine::SceneObject;
using engine::Vec3;

namespace {

// The scene's values.
struct Valeurs {
  static constexpr int kCouchePlan = 8;  // seen from above only: the best-ball line
  static constexpr Vec3 kViseurDepart{0, 0, 5};
  // The computer's outer path rays: a ball that would touch the thrown one
  // lies within a radius of one of the three rays.
  static constexpr float kLargeurRayonsIA = PhysiqueBoules::kRayonBoule;
};

}  // namespace

// Build is passed as a function, to be run under number 3; the templates go in first, so they are
// known before the scene can be opened.
void SceneSolo::Register(engine::Engine& engine) {
  ModelesSolo::Register(engine);
  ModelesPanneau::Register(engine);
  BuildScene::RegisterTemplates(engine);
  TerrainScene::Register(engine);
  EcranJeu::RegisterTemplates(engine);
  engine.scenes().Register(kNumero, kNom, Build);
}

void SceneSolo::Build(engine::Engine& e) {
  using V = Valeurs;
  // Turns off contacts between the marks layer and the balls, so that a ball does not collide with
  // the surface that only carries its marks.
  engine::Physics::IgnoreLayerCollision(e, Principal::kCoucheTraces, ModelesSolo::kCoucheBoules);
  const float hauteur = e.screen().size().y;

  SceneObject& main = e.CreateObject("Main");
  Principal& principal = main.AddComponent<Principal>();
  Message& message = main.AddComponent<Message>();
  BuildScene& terrain = main.AddComponent<BuildScene>();
  // The solo scene decides here what an out-of-play volume becomes; the hook is set before the
  // builder goes to TerrainScene::Pose.
  terrain.EquipeHorsJeu = [](SceneObject& volume) { volume.AddComponent<Col>(); };

  engine::Camera& camera = CamerasScene::Principale(e);
  // Clears bit 8 (value 256) and leaves the other layers as they were, so the line given to
  // LignePlan below stays out of the main view.
  camera.cullingMask &= ~(1u << V::kCouchePlan);

  engine::Camera& plan = CamerasScene::Cree(e, "CameraPlan", 2);
  plan.orthographic = true;
  plan.orthographicSize = 0.3f;
  plan.clearFlags = engine::ClearMode::Color;
  plan.backgroundColor = {0.2f, 0.2f, 0.2f, 1};
  plan.transform().SetPosition({0, CamPlan::kHauteur, 5});
  // Pitched 90 degrees about X to look straight down; z = 5 puts it above the reticle's starting
  // point.
  plan.transform().SetRotation(engine::Quat::Euler(90, 0, 0));
  // Both axes use the height, which keeps the view square on any screen shape: 1000 pixels high
  // gives a 180-pixel square, 20 pixels in from the corner.
  plan.SetPixelRect({0.02f * hauteur, 0.02f * hauteur, 0.18f * hauteur, 0.18f * hauteur});
  CamPlan& camPlan = plan.object().AddComponent<CamPlan>();
  camPlan.Main = &main;
  camPlan.lr = &PiecesEcran::LignePlan(e, plan.object(), V::kCouchePlan);

  SceneObject& viseurObjet = e.CreateObject("Viseur");
  viseurObjet.transform().SetPosition(V::kViseurDepart);
  viseurObjet.AddComponent<Viseur>().cam = &camera.object();
  CommandesSolo::Ajoute(e, main, viseurObjet);

  SceneObject& ia = e.CreateObject("IA");
  // One guide, a child of the computer's object, is shared by its three components: a move made
  // through one is seen by the others.
  SceneObject& guide = e.CreateObject("Guide", &ia);
  IAPrincipal& iaPrincipal = ia.AddComponent<IAPrincipal>();
  iaPrincipal.Main = &main;
  iaPrincipal.viseur = &viseurObjet;
  iaPrincipal.Guide = &guide;
  IAPropose& iaPropose = ia.AddComponent<IAPropose>();
  iaPropose.Main = &main;
  iaPropose.Guide = &guide;
  IAValide& iaValide = ia.AddComponent<IAValide>();
  iaValide.Main = &main;
  iaValide.Guide = &guide;
  iaValide.largeurBoule = V::kLargeurRayonsIA;
  ChoixBoulesEcran::Build(e, main, ia);

  SceneObject& monte = e.CreateObject("Monte3D");
  MontePath& montePath = monte.AddComponent<MontePath>();
  // Takes the plan view, the scoring path and the camera, hence their creation above; the canvas
  // it returns goes to both Principal and Message.
  SceneObject& canvas = EcranJeu::Build(e, main, camPlan, montePath, camera.object());

  principal.MatBouleBlanche = FinitionsBoules::AcierClair();
  principal.MatBouleNoire = FinitionsBoules::AcierSombre();
  principal.typeBumps = FinitionsBoules::Stries(e, false);
  principal.typeOcc = FinitionsBoules::Stries(e, true);
  principal.Monte3D = &monte;
  principal.CameraPlan = &plan.object();
  principal.can = &canvas;
  principal.IA = &ia;
  principal.viseur = &viseurObjet;
  principal.TirageAuSort = true;
  message.Can = &canvas;
  message.CamPlan = &plan.object();
  // Found by name, so the object must already exist at this point, and renaming it breaks the link
  // without a compile error.
  message.GyroGO = e.Find("CameraCible");
  PanneauMessage::Build(message);
  const CalqueTraces traces = CalqueTraces::Pose(e, Principal::kCoucheTraces);
  // The two textures must not be swapped: Principal paints marks into tex2 and copies tex over it
  // to wipe them. Without colli, Principal::Trace does nothing.
  principal.tex = traces.tex;
  principal.tex2 = traces.tex2;
  principal.rend = traces.rend;
  principal.colli = traces.colli;
  // Its start reports the level that begins.
  e.CreateObject("EventManager").AddComponent<EventManager>();
  terrain.DiffuseTrace = e.Find("Traces");
  TerrainScene::Pose(e, terrain);
}

}  // namespace game
