/*
 * Attaches the aiming, camera, tilt and touch components to existing scene objects, then fills the
 * controller's `voisins` with callbacks onto them. The controller so reaches its neighbours
 * through functions and needs none of their types. The callbacks over static flags capture
 * nothing, while those over a component hold a handle to it.
 */
#include "tutorial/commandes_tuto.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "field/build_scene_tuto.h"
#include "play/commandes_scene.h"
#include "play/swooo.h"
#include "tutorial/boule_tuto.h"
#include "tutorial/cam_cible_tuto.h"
#include "tutorial/col_tuto.h"
#include "tutorial/gyro_tuto.h"
#include "tutorial/input_tuto.h"
#include "tutorial/messages_tuto.h"
#include "tutorial/principal_tuto.h"
#include "tutorial/viseur_tuto.h"

namespace game {

using engine::SceneObject;

void CommandesTuto::Ajoute(engine::Engine& e, PrincipalTuto& principal, BuildSceneTuto& terrain, engine::Camera& cible,
                           SceneObject& viseur) {
  terrain.EquipeHorsJeu = [](SceneObject& volume) { volume.AddComponent<ColTuto>(); };

  ViseurTuto& reticule = viseur.AddComponent<ViseurTuto>();
  reticule.cam = e.Find("Main Camera");

  cible.transform().SetPosition(CommandesScene::kPositionCible);
  cible.transform().LookAt(CommandesScene::kViseCible);
  cible.fieldOfView = CamCibleTuto::kChampDepart;
  cible.nearClipPlane = 0.05f;
  CamCibleTuto& camera = cible.object().AddComponent<CamCibleTuto>();
  camera.Main = &principal.object();
  camera.Viseur = &viseur;
  camera.Fond = &CommandesScene::Fond(e);
  camera.useGyro = PrincipalTuto::UseGyro;
  GyroTuto& gyro = cible.object().AddComponent<GyroTuto>();
  CommandesScene::Limites(gyro);
  // The messages component has to be on the controller's object before this runs. Otherwise the
  // handle stays empty and both the test readings and `DropTest` are dropped.
  MessagesTuto* messages = principal.GetComponent<MessagesTuto>();
  gyro.MessageGO = messages;

  InputTuto& input = principal.object().AddComponent<InputTuto>();
  input.Swoosh = &CommandesScene::Trainee(e).object();
  input.hauteurVise = kHauteurVise;

  VoisinsTuto& v = principal.voisins;
  // The callbacks outlive this function, so they copy these handles and test them at each call
  // instead of keeping references to locals.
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
  engine::Ref<GyroTuto> g = &gyro;
  // The running flag is static and GyroTuto's Awake clears it, so a new reader starts stopped
  // until a step or the target view sets it.
  v.MarcheTuto = [](bool on) { GyroTuto::MarcheTuto = on; };
  v.Marche = [] { return GyroTuto::MarcheTuto; };
  v.LanceGyro = [g] {
    if (g) g->Lance();
  };
  v.DropTest = [m = engine::Ref<MessagesTuto>(messages)] {
    if (m) m->DropTest();
  };
  v.AjouteDetecteur = [](SceneObject& boule) {
    if (BouleTuto* b = boule.GetComponent<BouleTuto>()) b->AjouteDetecteur();
  };
}

}  // namespace game
