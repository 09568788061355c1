// A ball or the jack of the training: the shared ball with the training's
// rules. The controller gives it its role and links when it lays a throw
// out; the jack's template sets `Bouchon`. The thrown ball aims at the
// active reticle when shooting and at its arrow's tip when pointing, and
// its release puts the throw in the air. Every ball sounds the thrown
// ball's contact and takes the landing drag; only a shot's targets carry
// carreau detectors.
#pragma once

#include "engine/core/ref.h"
#include "play/boule_base.h"
#include "training/e_jeu.h"

namespace engine {
class SceneObject;
}

namespace game {

class Eboule final : public BouleBase<EJeu> {
 public:
  enum class Type { BEC = 0, BAT = 1, Obstacle = 2 };

  Type type = Type::Obstacle;
  engine::Ref<engine::SceneObject> Cam;
  engine::Ref<ELogic> elo;
  bool Bouchon = false;

  bool Blanche() const override { return true; }

 protected:
  void Awake() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void RegleCorps() override {}  // the controller tunes the body for its role
  engine::SceneObject* Visee() override;
  void FreinAuSol() override;
  void AdditionneDetecteur(engine::SceneObject& sphere) override;
  Jet Vise(float distance, bool pointe) override;
  void ApresJet() override;
};

}  // namespace game
