#include "match/scene_solo.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/texture.h"
#include "field/build_scene.h"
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
#include "match/physique_boules.h"
#include "match/principal.h"
#include "match/viseur.h"
#include "profile/event_manager.h"

namespace game {

using engine::SceneObject;
using engine::Vec3;

namespace {

// The scene's values.
struct Valeurs {
  static constexpr Vec3 kCamera{0, 1.55f, -3.4f};
  static constexpr Vec3 kCameraVise{0, 0.1f, 4.5f};
  static constexpr float kChampCamera = 45;
  static constexpr int kCouchePlan = 8;  // seen from above only: the best-ball line
  static constexpr Vec3 kViseurDepart{0, 0, 5};
  // The ground-mark layer spans the court; its collider lies a metre down.
  static constexpr float kTracesLargeur = 2 * BuildScene::kDemiLargeur;
  static constexpr float kTracesLongueur = BuildScene::kZFond - BuildScene::kZLigne;
  static constexpr float kTracesZ = (BuildScene::kZFond + BuildScene::kZLigne) / 2;
  // A mark pixel is about the width of a ball's rolling trace.
  static constexpr int kTracesPixels = 128;
  // The computer's outer path rays: a ball that would touch the thrown one
  // lies within a radius of one of the three rays.
  static constexpr float kLargeurRayonsIA = PhysiqueBoules::kRayonBoule;
};

engine::Camera& Camera(engine::Engine& e, const char* name, float depth) {
  SceneObject& o = e.CreateObject(name);
  engine::Camera& c = o.AddComponent<engine::Camera>();
  c.depth = depth;
  return c;
}

// A transparent layer over the court for the marks, and the collider under
// the ground whose texture coordinates say where to paint.
void Traces(engine::Engine& e, Principal& principal) {
  using V = Valeurs;
  auto mesh = engine::MeshShapes::Plane(V::kTracesLargeur, V::kTracesLongueur);
  const int w = V::kTracesPixels, h = static_cast<int>(V::kTracesPixels * V::kTracesLongueur / V::kTracesLargeur);
  principal.tex = std::make_shared<engine::Texture>(engine::Image(w, h));
  principal.tex2 = std::make_shared<engine::Texture>(engine::Image(w, h));
  principal.tex2->wrap = engine::TextureWrap::Clamp;
  principal.tex2->mipmaps = false;  // single-pixel marks would fade out in the distance
  auto material = std::make_shared<engine::Material>();
  material->mainTexture = principal.tex2;
  // Painted white, shown as the darker sand a rolling ball presses down.
  material->color = {0.45f, 0.37f, 0.27f, 0.4f};
  material->renderMode = engine::RenderMode::Transparent;
  SceneObject& calque = e.CreateObject("Traces");
  calque.transform().SetPosition({0, BuildScene::kHautSol + 0.001f, V::kTracesZ});
  engine::MeshRenderer& rend = calque.AddComponent<engine::MeshRenderer>(mesh, material);
  rend.castShadows = false;
  principal.rend = &rend;

  SceneObject& dessous = e.CreateObject("ColliderTrace");
  dessous.SetLayer(Principal::kCoucheTraces);
  dessous.transform().SetPosition({0, -1, V::kTracesZ});
  auto forme = std::make_shared<engine::CollisionMesh>();
  forme->vertices = mesh->vertices;
  forme->uvs = mesh->uv;
  forme->indices = mesh->triangles;
  engine::MeshCollider& colli = dessous.AddComponent<engine::MeshCollider>();
  colli.SetMesh(std::move(forme));
  principal.colli = &colli;
}

}  // namespace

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
  engine::Physics::IgnoreLayerCollision(e, Principal::kCoucheTraces, ModelesSolo::kCoucheBoules);
  const float hauteur = e.screen().size().y;

  SceneObject& main = e.CreateObject("Main");
  Principal& principal = main.AddComponent<Principal>();
  Message& message = main.AddComponent<Message>();
  BuildScene& terrain = main.AddComponent<BuildScene>();
  terrain.EquipeHorsJeu = [](SceneObject& volume) { volume.AddComponent<Col>(); };

  engine::Camera& camera = Camera(e, "Main Camera", 0);
  camera.fieldOfView = V::kChampCamera;
  camera.nearClipPlane = 0.05f;
  camera.cullingMask &= ~(1u << V::kCouchePlan);
  camera.transform().SetPosition(V::kCamera);
  camera.transform().LookAt(V::kCameraVise);

  engine::Camera& plan = Camera(e, "CameraPlan", 2);
  plan.orthographic = true;
  plan.orthographicSize = 0.3f;
  plan.clearFlags = engine::ClearMode::Color;
  plan.backgroundColor = {0.2f, 0.2f, 0.2f, 1};
  plan.transform().SetPosition({0, CamPlan::kHauteur, 5});
  plan.transform().SetRotation(engine::Quat::Euler(90, 0, 0));
  plan.SetPixelRect({0.02f * hauteur, 0.02f * hauteur, 0.18f * hauteur, 0.18f * hauteur});
  CamPlan& camPlan = plan.object().AddComponent<CamPlan>();
  camPlan.Main = &main;
  SceneObject& ligne = e.CreateObject("fleche", &plan.object());
  ligne.SetLayer(V::kCouchePlan);
  engine::LineRenderer& lr = ligne.AddComponent<engine::LineRenderer>();
  lr.SetWidthMultiplier(0.012f);
  lr.SetColors({1, 0.85f, 0.1f, 1}, {1, 0.5f, 0.1f, 1});
  lr.SetEnabled(false);
  camPlan.lr = &lr;

  SceneObject& viseurObjet = e.CreateObject("Viseur");
  viseurObjet.transform().SetPosition(V::kViseurDepart);
  viseurObjet.AddComponent<Viseur>().cam = &camera.object();
  CommandesSolo::Ajoute(e, main, viseurObjet);

  SceneObject& ia = e.CreateObject("IA");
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
  SceneObject& canvas = EcranJeu::Build(e, main, camPlan, montePath, camera.object());

  principal.MatBouleBlanche = ModelesSolo::AcierClair();
  principal.MatBouleNoire = ModelesSolo::AcierSombre();
  principal.typeBumps = ModelesSolo::Stries(e, false);
  principal.typeOcc = ModelesSolo::Stries(e, true);
  principal.Monte3D = &monte;
  principal.CameraPlan = &plan.object();
  principal.can = &canvas;
  principal.IA = &ia;
  principal.viseur = &viseurObjet;
  principal.TirageAuSort = true;
  message.Can = &canvas;
  message.CamPlan = &plan.object();
  message.GyroGO = e.Find("CameraCible");
  PanneauMessage::Build(message);
  Traces(e, principal);
  // Its start reports the level that begins.
  e.CreateObject("EventManager").AddComponent<EventManager>();
  terrain.DiffuseTrace = e.Find("Traces");
  TerrainScene::Pose(e, terrain);
}

}  // namespace game
