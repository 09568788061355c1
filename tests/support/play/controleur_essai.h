// A mode of the tests' own for the shared match objects: its rules differ
// from the solo match's where the tests need it. Its types are named outside
// an anonymous namespace: the shared templates are instantiated for them.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/vec.h"
#include "play/regles_mode.h"

namespace game {
class SonsManageur;
}

namespace game_test {

constexpr game::ReglesMode ReglesEssai() {
  game::ReglesMode r;
  r.horsJeuZ = 3;
  r.seuilCarreau = 0.5f;
  return r;
}

struct ControleurEssai : engine::Component {
  static inline engine::Ref<engine::SceneObject> bec, mainCam;
  static inline bool Lancer = false, Effet = false, Fin = false;
  static constexpr game::ReglesMode kRegles = ReglesEssai();
  static game::SonsManageur* SonsActifs() { return nullptr; }
  static bool Pointe(bool) { return false; }
  static bool AuTour(bool) { return true; }
  static bool LanceurPointe() { return false; }
  static float Resistance(bool) { return 1.5f; }
  static float Rebond(bool) { return 0.5f; }
  static bool EnMouvement() { return false; }

  std::vector<engine::Vec3> traces;
  void Trace(engine::Vec3 p) { traces.push_back(p); }
};

}  // namespace game_test
