/*
 * Passes each measured change of orientation to one receiver: the menu's screen on this object,
 * the panel on MessageGO, or this object's own rotation. Update does nothing unless Marche is set
 * and the last Lance succeeded.
 */
#include "play/gyro.h"

#include <string>

#include "engine/core/engine.h"
#include "play/ecran_test_gyro.h"
#include "play/vue_gyro.h"
#include "profile/progression.h"

namespace game {

using engine::Vec2;

namespace {

bool Contient(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

EcranTestGyro* EcranDe(const engine::SceneObject* o) { return o ? o->GetComponent<EcranTestGyro>() : nullptr; }

}  // namespace

void Gyro::Awake() {
  scene = engine().activeScene();
  sceneMenu = Contient(scene.name, "enu");
  // Marche is static and would otherwise carry its value over from an earlier reader.
  Marche = false;
}

void Gyro::Start() { Lance(); }

void Gyro::Lance() { gyroEnabled = EnableGyro(); }

bool Gyro::EnableGyro() {
  if (!Calibre()) return false;
  if (!sceneMenu)
    if (VueGyro* c = GetComponent<VueGyro>()) c->useGyro = Progression::UseGyro;
  return true;
}

bool Gyro::SceneDeMatch() const {
  return Contient(scene.name, "euSolo") || Contient(scene.name, "nMj") || Contient(scene.name, "entrainement");
}

void Gyro::Update() {
  if (!Marche || !gyroEnabled) return;
  const std::optional<Vec2> change = Mesure();
  if (!change) return;

  if (sceneMenu) {
    TestGyro = *change;
    if (EcranTestGyro* ecran = EcranDe(&object())) ecran->UpdateTest(*change);
    return;
  }
  // A running test takes the change before aiming does. In a scene that is neither menu nor match,
  // the panel gets it even with no test running.
  EcranTestGyro* panneau = EcranDe(MessageGO.get());
  if (SceneDeMatch() && !(panneau && panneau->TestEnCours())) {
    Tourne(*change);
    return;
  }
  TestGyro = *change;
  if (panneau) panneau->UpdateTest(*change);
}

}  // namespace game
