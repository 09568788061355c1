// The coin of a match's toss, whatever the mode: flipped by physics with an
// impulse up and away, spun while in the air, and read once it is down by
// which side its first child (the marker on the "Pile" face) lies. The
// mode's rules say how it spins and when it counts as down; the mode's coin
// says what the result does.
#pragma once

#include <cmath>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/vec.h"
#include "play/controleur_partie.h"

namespace engine {
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace game {

template <ControleurPartie C>
class PieceBase : public engine::Component {
 public:
  static constexpr engine::Vec3 kImpulsion{0, 0.5f, 0.5f};
  static constexpr float kHauteurTourne = 0.2f;  // no spin below this height

  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::SceneObject> child;
  float Tourne = 0;   // by step: degrees added per frame; else the time the spin ends
  bool Turn = false;  // flipped and not yet down

 protected:
  void Start() override;
  void Update() override;

  engine::Routine ShootRoutine();
  // Tails up: the marker lies above the coin's centre.
  bool PileDessus() const;
  // The coin is down: called once per flip.
  virtual void Posee() = 0;

 private:
  // Read once at rest, else the first frame below the rules' height.
  static bool LueAuRepos() { return !std::isfinite(C::kRegles.hauteurPiecePosee); }
  void TourneParPas();
  void TourneJusquA();
  void Descendue();
  engine::Routine AuRepos();

  double lancee_ = 0;   // when the flip's impulse was given
  bool enAir_ = false;  // flipped, to be read as it comes down
};

}  // namespace game
