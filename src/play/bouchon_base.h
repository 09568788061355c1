// The jack of a match, whatever the mode: its body tuned when it starts and
// its throw toward the reticle. The mode's jack adds its zone, its heavy
// mode and what it reports.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "engine/physics/physics_material.h"
#include "play/controleur_partie.h"
#include "play/physique_boules.h"

namespace engine {
class Rigidbody;
class SceneObject;
class SphereCollider;
}  // namespace engine

namespace game {

template <ControleurPartie C>
class BouchonBase : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::SphereCollider> sc;
  engine::Ref<engine::SceneObject> viseur;
  engine::Ref<engine::SceneObject> Main;
  engine::Ref<C> principal;
  bool move = false;
  // The heavy mode, while a shot is under way: harder to knock away.
  bool Lourd = false;
  float masseLourd = PhysiqueBoules::kMasseLourd;
  engine::PhysicsMaterial matTire = PhysiqueBoules::kMatBouchonLourd;
  engine::PhysicsMaterial matNormal = PhysiqueBoules::kMatBouchon;

  void Shoot();
  // The impulse, in the jack's own axes, sets it on its way.
  void Jette(engine::Vec3 impulsion);
  // Heavy (true) or normal; each value is written only when it changes.
  void SetPhysicMat(bool tire);

 protected:
  void Awake() override;
  void Start() override;

  virtual void Prepare() {}   // at start, before the body is tuned
  virtual void Pret() {}      // at the end of the start
  virtual bool AvantJet(engine::Vec3 /*impulsion*/) { return true; }  // false: this device does not throw it
  virtual void ApresJet() {}  // once the throw is on its way
};

}  // namespace game
