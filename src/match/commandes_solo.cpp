/*
 * Assembles the solo controls in one call: a target camera whose CameraCible knows the match
 * object, the reticle and the frame, then an InputManager on the match object that holds the
 * trail.
 */
#include "match/commandes_solo.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "match/camera_cible.h"
#include "match/input_manager.h"
#include "play/commandes_scene.h"
#include "play/gyro.h"
#include "play/swooo.h"

namespace game {

using engine::SceneObject;

namespace {

struct Valeurs {
  static constexpr int kCouchePlan = 8;  // the overhead view's own line
};

}  // namespace

void CommandesSolo::Ajoute(engine::Engine& e, SceneObject& main, SceneObject& viseur) {
  using V = Valeurs;
  engine::Camera& camera = CommandesScene::CameraCible(e, CameraCible::kChampDepart);
  // Clears one bit only, so the camera skips that layer and keeps its setting for the others.
  camera.cullingMask &= ~(1u << V::kCouchePlan);
  SceneObject& cible = camera.object();
  CameraCible& cameraCible = cible.AddComponent<CameraCible>();
  cameraCible.Main = &main;
  cameraCible.Viseur = &viseur;
  cameraCible.Fond = &CommandesScene::Fond(e);
  // The camera object must already carry a Gyro by this line, since the result is used directly.
  cible.GetComponent<Gyro>()->MessageGO = &main;

  InputManager& input = main.AddComponent<InputManager>();
  input.Swoosh = &CommandesScene::Trainee(e).object();
  input.hauteurVise = kHauteurVise;
}

}  // namespace game
