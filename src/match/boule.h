// A ball of the solo match. It starts the computer's turn when a black ball
// is readied, lightens the jack again when a shot sets a ball moving, takes
// the computer's errors for the black side's throws, and readies the jack
// and the detectors before a throw.
#pragma once

#include "engine/core/ref.h"
#include "match/principal.h"
#include "play/boule_base.h"

namespace game {

class Bouchon;

class Boule final : public BouleBase<Principal> {
 public:
  engine::Ref<Bouchon> bouch;
  engine::Ref<engine::SceneObject> IA;

  // Whether this ball is the white side's, by its name.
  bool Blanche() const override;

 protected:
  void Prepare() override;
  void Pret() override;
  void Surveille(engine::Vec3 p) override;
  void Sort() override;
  void AdditionneDetecteur(engine::SceneObject& sphere) override;
  void AvantTir() override;
  Jet Vise(float distance, bool pointe) override;
  void AvantJet(const Jet& jet) override;
  void ApresJet() override;
};

}  // namespace game
