// A ball of a match, whatever the mode: it throws itself with a Jet, watches
// itself while it moves (leaving play, ground marks, hit sounds, the
// player's spin swipe), takes its side's drag and spin when it first touches
// the ground, and carries the carreau detector that a shot at it may enter.
// The mode's controller C gives the shared state; the mode's own ball adds
// what only it does through the protected hooks.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "engine/physics/physics_listener.h"
#include "play/controleur_partie.h"
#include "play/jet.h"

namespace engine {
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace game {

template <ControleurPartie C>
class BouleBase : public engine::Component, public engine::PhysicsListener {
 public:
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::SceneObject> viseur;
  engine::Ref<engine::SceneObject> vis;
  engine::Ref<engine::SceneObject> Main;
  engine::Ref<C> principal;
  float oldVelo = 0;
  bool move = false;
  bool oneTrace = false;
  engine::Vec2 startSwoosh, moveSwoosh, swoosh;

  // The throw of the ball in hand toward the reticle's mark.
  void Shoot();
  // The impulse, in the ball's own axes, sets it on its way.
  void Jette(engine::Vec3 impulsion);
  void AjouteDetecteur();
  // A detector was entered: the carreau response, once per throw.
  void Carreau(bool droite);
  void CarreauSurPlace(bool droite);
  void RebondCarreau(bool droite);
  void _AddForce(engine::Vec2 mvt);

  // Whether this ball is the white side's.
  virtual bool Blanche() const = 0;

 protected:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  bool EnMain() const { return C::bec == &object(); }

  // Hooks of the mode's ball.
  virtual void Prepare() {}                 // at start, before the body is tuned
  virtual void RegleCorps();                // at start: the body's drags
  virtual void Pret() {}                    // at the end of the start
  virtual void Surveille(engine::Vec3) {}  // each frame the body is awake
  virtual bool Eveille();                   // this frame: by default the body is awake
  virtual void Sort();                      // the ball has left play
  virtual void AdditionneDetecteur(engine::SceneObject& sphere) = 0;  // the mode's detector
  virtual bool Lancable() { return true; }  // a release may throw this ball
  virtual void AvantTir() {}  // a throw begins
  virtual bool Pointe() const { return C::LanceurPointe(); }  // this throw is pointed
  // What the throw aims at: the distance to it is the aim distance.
  virtual engine::SceneObject* Visee();
  // The drag the ball takes as it lands.
  virtual void FreinAuSol();
  // The throw's record for an aim `distance` away.
  virtual Jet Vise(float distance, bool pointe) = 0;
  virtual void AvantJet(const Jet&) {}  // before the impulse
  virtual bool JetIci() const { return true; }  // this device moves the ball
  virtual void ApresJet() {}             // once the throw is on its way

 private:
  engine::Routine ApresChoc(bool droite);
  void Enregistre(engine::Vec3 position);
  static const ReglesMode& R() { return C::kRegles; }

  bool carreau_ = false;  // this throw's carreau has been detected
};

}  // namespace game
