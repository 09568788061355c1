// Must not compile: a controller without the spin-swipe flag. The build
// expects the compiler to name the controller concept and the missing flag.
// (Not a .cpp: the test executables' glob must leave it out.)
#include "engine/core/ref.h"
#include "play/boule_base.h"

namespace {

struct SansEffet : engine::Component {
  static inline engine::Ref<engine::SceneObject> bec, mainCam;
  static inline bool Lancer = false, Fin = false;
  static constexpr game::ReglesMode kRegles{};
  static game::SonsManageur* SonsActifs() { return nullptr; }
  static bool Pointe(bool) { return true; }
  static bool AuTour(bool) { return true; }
  static bool LanceurPointe() { return true; }
  static float Resistance(bool) { return 1; }
  static float Rebond(bool) { return 0; }
  static bool EnMouvement() { return false; }
  void Trace(engine::Vec3) {}
};

struct Balle final : game::BouleBase<SansEffet> {};

}  // namespace
