// The jack of a match, whatever the mode: its body tuned when it starts and
// its throw toward the reticle. The mode's jack adds its zone, its heavy
// mode and what it reports.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "play/controleur_partie.h"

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

  void Shoot();

 protected:
  void Awake() override;
  void Start() override;

  virtual void Prepare() {}   // at start, before the body is tuned
  virtual void Pret() {}      // at the end of the start
  virtual void ApresJet() {}  // once the throw is on its way
};

}  // namespace game
