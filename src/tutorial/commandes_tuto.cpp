#include "tutorial/commandes_tuto.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "field/build_scene_tuto.h"
#include "play/commandes_visee.h"
#include "tutorial/boule_tuto.h"
#include "tutorial/cam_cible_tuto.h"
#include "tutorial/col_tuto.h"
#include "tutorial/input_tuto.h"
#include "tutorial/principal_tuto.h"
#include "tutorial/viseur_tuto.h"

namespace game {

using engine::SceneObject;
using engine::Vec3;

namespace {

// The target camera stands a little ahead of the thrower, above the line,
// looking at the middle of the court until the player aims.
constexpr Vec3 kCameraCible{0, 1.3f, -1.5f};
constexpr Vec3 kCameraCibleVise{0, 0, 5};

}  // namespace

void CommandesTuto::Ajoute(engine::Engine& e, PrincipalTuto& principal, BuildSceneTuto& terrain, engine::Camera& cible,
                           SceneObject& viseur) {
  terrain.EquipeHorsJeu = [](SceneObject& volume) { volume.AddComponent<ColTuto>(); };

  ViseurTuto& reticule = viseur.AddComponent<ViseurTuto>();
  reticule.cam = e.Find("Main Camera");

  cible.transform().SetPosition(kCameraCible);
  cible.transform().LookAt(kCameraCibleVise);
  cible.fieldOfView = CamCibleTuto::kChampDepart;
  cible.nearClipPlane = 0.05f;
  CamCibleTuto& camera = cible.object().AddComponent<CamCibleTuto>();
  camera.Main = &principal.object();
  camera.Viseur = &viseur;
  camera.Fond = &CommandesVisee::Fond(e);
  camera.useGyro = PrincipalTuto::UseGyro;

  InputTuto& input = principal.object().AddComponent<InputTuto>();
  input.Swoosh = &CommandesVisee::Swoosh(e);
  input.hauteurVise = kHauteurVise;

  VoisinsTuto& v = principal.voisins;
  engine::Ref<ViseurTuto> r = &reticule;
  engine::Ref<CamCibleTuto> c = &camera;
  v.PosFixe = [r](bool on) {
    if (r) r->PosFixe = on;
  };
  v.ScaleFixe = [r](bool on) {
    if (r) r->ScaleFixe = on;
  };
  v.ZoomOK = [] { return CamCibleTuto::ZoomOK; };
  v.Vise = [] { return CamCibleTuto::Vise; };
  v.CibleGyro = [c](bool on) {
    if (c) c->useGyro = on;
  };
  v.AjouteDetecteur = [](SceneObject& boule) {
    if (BouleTuto* b = boule.GetComponent<BouleTuto>()) b->AjouteDetecteur();
  };
}

}  // namespace game
