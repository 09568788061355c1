/*
 * Builds the editor scene in one pass around a single CreationTerrain component.
 * TerrainScene::Pose and the court builder first fill its two field groups, cour and graviers;
 * Relie then copies those pointers, materials and lists into the component's own fields. The test
 * cameras, their textures and the screen objects are stored there as well, so the component is
 * where the scene's parts meet. The order in Build matters: each step reads what the earlier ones
 * left.
 */
#include "field/scene_editeur.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/render_texture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "field/apercu_decor.h"
#include "field/build_scene.h"
#include "field/capture.h"
#include "field/choix_image.h"
#include "field/constructeur_terrain.h"
#include "field/creation_terrain.h"
#include "field/decor_manager.h"
#include "field/decors_integres.h"
#include "field/regles_terrain.h"
#include "field/terrain_scene.h"
#include "play/cameras_scene.h"
#include "play/finitions_boules.h"
#include "play/physique_boules.h"

namespace game {

using engine::SceneObject;
using engine::Vec3;

namespace {

// The scene's values.
struct Valeurs {
  static constexpr int kVue = 512;  // pixels of a test view's side
  static constexpr Vec3 kPlan{0, 9, 3};  // the top view, over the court's middle
  static constexpr float kChampPlan = 60;
  static constexpr Vec3 kVise{0, 1.1f, -1.8f};  // the aiming view, from the throwing line
  static constexpr Vec3 kCibleVise{0, 0.125f, 5};
  static constexpr float kChampVise = 30;
  // Height of a ball's centre: the court's top plus one radius, so the ball touches the ground
  // without sinking in. The jack uses its own radius the same way.
  static constexpr float kY = BuildScene::kHautSol + PhysiqueBoules::kRayonBoule;
  // Three balls and the jack, as a mène leaves them.
  static constexpr Vec3 kBoules[] = {{-0.25f, kY, 4.6f}, {0.18f, kY, 4.9f}, {0.05f, kY, 5.5f}};
  static constexpr Vec3 kBouchon{0.02f, BuildScene::kHautSol + PhysiqueBoules::kRayonBouchon, 5.05f};
};

// These balls are for show: they get a renderer and no collider or body. The three share one
// sphere mesh.
void Boules(engine::Engine& e) {
  using V = Valeurs;
  SceneObject& boules = e.CreateObject("Boules");
  auto sphere = engine::MeshShapes::Sphere(PhysiqueBoules::kRayonBoule, 32, 16);
  int n = 0;
  for (Vec3 p : V::kBoules) {
    // n grows here, before the finish is chosen below, so it runs 1 to 3 and "Boule2" is the one
    // in dark steel.
    SceneObject& b = e.CreateObject("Boule" + std::to_string(++n), &boules);
    b.transform().SetPosition(p);
    b.AddComponent<engine::MeshRenderer>(sphere, n == 2 ? FinitionsBoules::AcierSombre() : FinitionsBoules::AcierClair());
  }
  SceneObject& bouchon = e.CreateObject("Bouchon", &boules);
  bouchon.transform().SetPosition(V::kBouchon);
  bouchon.AddComponent<engine::MeshRenderer>(engine::MeshShapes::Sphere(PhysiqueBoules::kRayonBouchon, 24, 12),
                                             FinitionsBoules::Buis(e));
}

// Makes one square test camera and hands its new render texture back through `texture`, which the
// camera shares as its target.
engine::Camera& Vue(engine::Engine& e, const char* nom, Vec3 position, Vec3 cible, float champ,
                    std::shared_ptr<engine::RenderTexture>& texture) {
  engine::Camera& camera = CamerasScene::Cree(e, nom, -1);
  camera.fieldOfView = champ;
  camera.nearClipPlane = 0.05f;
  camera.transform().SetPosition(position);
  // The up vector must not be parallel to the line of sight. The top view at y = 9 looks straight
  // down, so it takes +Z as up, which puts the far end of the court at the top of the picture; the
  // aiming view at y = 1.1 takes the usual +Y.
  camera.transform().LookAt(cible, position.y > 5 ? Vec3{0, 0, 1} : Vec3{0, 1, 0});
  texture = std::make_shared<engine::RenderTexture>(Valeurs::kVue, Valeurs::kVue);
  camera.targetTexture = texture;
  // Starts disabled, so the test view is not drawn just because the scene exists.
  camera.SetEnabled(false);
  return camera;
}

// The gravel group's children in the other order: the match shows its last
// n patches, the preview its first n, so both show the same ones.
void RetourneGraviers(SceneObject& groupe) {
  // A copy of the list, since the loops below change the group's children while they walk it. All
  // patches are detached first and then added from last to first: gravier1 to gravier5 become
  // gravier5 to gravier1.
  std::vector<engine::Transform*> patches = groupe.transform().children();
  for (engine::Transform* p : patches) p->SetParent(nullptr, true);
  for (auto it = patches.rbegin(); it != patches.rend(); ++it) (*it)->SetParent(&groupe.transform(), true);
}

// Needs Pose and Entoure to have run, because it copies what they put in cour and graviers.
// Objects that may be absent are tested before use.
void Relie(engine::Engine& e, CreationTerrain& ct) {
  ChampsDecor& c = ct.cour;
  ChampsGraviers& g = ct.graviers;
  ct.PlaneOmbre = c.PlaneOmbre;
  ct.GravX5 = g.Graviers;
  if (g.Graviers) RetourneGraviers(*g.Graviers);
  ct.GravCote = g.GraviersCote;
  ct.gravTex.assign(g.texGrav.begin(), g.texGrav.end());
  ct.Probe = c.RefProb;
  ct.Fond = c.FondCustom;
  // The backdrop's own material, not a copy: what the editor changes in it shows on the backdrop.
  if (auto* r = c.FondCustom ? c.FondCustom->GetComponent<engine::MeshRenderer>() : nullptr) ct.MatFond = r->material;
  ct.Soleil = c.Soleil;
  // Must be set before the loop below, which gives this one material to every patch; a change to
  // it then shows on all of them.
  ct.MatGrav = g.CustomGravMat;
  if (g.Graviers)
    for (engine::Transform* p : g.Graviers->transform().children())
      if (auto* r = p->object().GetComponent<engine::MeshRenderer>()) r->material = ct.MatGrav;
  // The editor's own grounds: tinting one never changes a match's.
  for (const auto& m : c.TexturesSol) ct.sols.push_back(std::make_shared<engine::Material>(*m));
  // The third ground is the starting one. at() throws if the list holds fewer than three, so the
  // ground list may not shrink below that.
  ct.MatSol = ct.sols.at(2);
  // Spreads the list over four separate fields: entry 0 goes to Ombres1, entry 3 to Ombres4.
  // Further entries are ignored and missing ones leave their field as it was.
  for (std::size_t i = 0; i < c.ombre.size() && i < 4; ++i)
    (i == 0 ? ct.Ombres1 : i == 1 ? ct.Ombres2 : i == 2 ? ct.Ombres3 : ct.Ombres4) = c.ombre[i];
  ct.Sols = c.Sols;
  ct.Terrains = c.Bords;
  ct.Classiques = c.FondsClassiques;
  // One cube map per built-in decor, in table order, so a decor's index in the table is also its
  // index here. The custom court's map comes after them.
  for (const DecorIntegre& d : DecorsIntegres::Table())
    ct.reflections.push_back(e.resources().Load<engine::CubeMap>(e, d.ciel));
  // The photo reflects what a match's custom court reflects.
  if (auto* probe = c.RefProb ? c.RefProb->GetComponent<engine::ReflectionProbe>() : nullptr)
    ct.reflections.push_back(probe->cubemap);
  // Found because Build adds Capture to the same object before calling Relie.
  ct.cap = ct.GetComponent<Capture>();
}

// The live camera picture first on the screen's canvas, behind everything,
// centred (the live preview routine sizes it); and the picture picker.
void Appareil(engine::Engine& e, SceneObject& objet, SceneObject& toile, CreationTerrain& ct) {
  // The object must already have its Capture, which is dereferenced without a test.
  Capture& cap = *objet.GetComponent<Capture>();
  cap.ct = &ct;
  const float h = e.screen().size().y;
  engine::RectTransform& fond = engine::UiBuilder::Rect(toile, "FondVideo", {h, h});
  auto& video = fond.object().AddComponent<engine::RawImage>();
  // The picture covers much of the screen, so it must not take the clicks.
  video.SetRaycastTarget(false);
  video.SetColor({1, 1, 1, 0});  // until the first picture
  cap.FondVideo = &fond.object();
  cap.choix = &objet.AddComponent<ChoixImage>();
}

}  // namespace

// The terrain's resources are registered along with the scene because Build loads them by path.
void SceneEditeur::Register(engine::Engine& engine) {
  TerrainScene::Register(engine);
  engine.scenes().Register(kNumero, kNom, Build);
}

void SceneEditeur::Build(engine::Engine& e) {
  using V = Valeurs;
  SceneObject& objet = e.CreateObject(kObjet);
  objet.AddComponent<DecorManager>();
  objet.AddComponent<Capture>();
  CreationTerrain& ct = objet.AddComponent<CreationTerrain>();
  TerrainScene::Pose(e, ct);
  // Surrounds the court under the solo rules, writing into the same cour and graviers that Pose
  // has just filled.
  ConstructeurTerrain(e, ct.cour, &ct.graviers, ReglesTerrain::Solo()).Entoure();
  for (const auto& o : {ct.cour.FondCustom, ct.cour.RefProb})
    if (o) o->SetActive(true);
  // Comes after Entoure, so that the copied fields are the finished ones.
  Relie(e, ct);
  Boules(e);

  CamerasScene::Principale(e);
  // The target lies right under the camera, at the same x and z, which makes this a vertical view.
  ct.cameraPlan = &Vue(e, "cameraPlan", V::kPlan, {0, 0, V::kPlan.z}, V::kChampPlan, ct.texPlan);
  ct.cameraVise = &Vue(e, "cameraVise", V::kVise, V::kCibleVise, V::kChampVise, ct.texVise);
  SceneObject& toile = engine::UiBuilder::Canvas(e, "Ecran");
  // Called before uiTest is made: the video picture has to be the canvas's first child to stay
  // behind the rest.
  Appareil(e, objet, toile, ct);
  engine::RectTransform& test = engine::UiBuilder::Rect(toile, "uiTest", {0, 0});
  engine::UiBuilder::Stretch(test);
  test.object().AddComponent<engine::RawImage>();
  test.object().SetActive(false);  // the screen shows it with a test view
  ct.uiTest = &test.object();
  objet.AddComponent<ApercuDecor>();
}

}  // namespace game
