// A ball of the solo match. It starts the computer's turn when a black ball
// is readied, watches itself while it moves (leaving play, lightening the
// jack after a shot, hit sounds, ground marks, the player's spin swipe),
// takes its side's drag and spin when it first touches the ground, and
// carries the carreau detector that a shot at it may enter.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "engine/physics/physics_listener.h"

namespace engine {
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace game {

class Bouchon;
class Principal;

class Boule : public engine::Component, public engine::PhysicsListener {
 public:
  engine::Ref<Bouchon> bouch;
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::SceneObject> viseur;
  engine::Ref<engine::SceneObject> vis;
  engine::Ref<engine::SceneObject> Main;
  engine::Ref<Principal> principal;
  engine::Ref<engine::SceneObject> IA;
  float oldVelo = 0;
  bool move = false;
  bool oneTrace = false;
  engine::Vec2 startSwoosh, moveSwoosh, swoosh;

  // The throw of the ball in hand toward the reticle's mark.
  void Shoot();
  void AjouteDetecteur();
  // A detector was entered: the carreau response, once per throw.
  void Carreau(bool droite);
  void CarreauSurPlace(bool droite);
  void RebondCarreau(bool droite);
  void _AddForce(engine::Vec2 mvt);

  // Whether this ball is the white side's, by its name.
  bool Blanche() const;

 protected:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine ApresChoc(bool droite);
  void Enregistre(engine::Vec3 position);
  bool EnMain() const;

  bool carreau_ = false;  // this throw's carreau has been detected
};

}  // namespace game
