// The training balls' templates: the white ball "EBlanche" (tag "blanche",
// its aim marker the first child of its second child), the black ball
// "ENoire" and the jack "ECoch" (both tag "noire"). Each carries a body, an
// `Eboule`, a contact trigger with an `EColBoule` as its first child, and
// its physical sphere on its second child, tagged "Ecol", by which the
// others know it.
#pragma once

#include "engine/physics/physics_material.h"
#include "play/physique_boules.h"

namespace engine {
class Engine;
}

namespace game {

class ModelesEntrainement {
 public:
  ModelesEntrainement() = delete;

  // Aiming rays pass through this layer.
  static constexpr int kCoucheBoules = 13;
  // The match's sizes, masses and surfaces, so that a throw flies and rolls
  // as it does there: the thrown ball has the match ball's, the others the
  // surface of a ranked ball.
  static constexpr float kRayonBoule = PhysiqueBoules::kRayonBoule;
  static constexpr float kMasseBoule = PhysiqueBoules::kMasseBoule;
  static constexpr float kRayonBouchon = PhysiqueBoules::kRayonBouchon;
  static constexpr float kMasseBouchon = PhysiqueBoules::kMasseBouchon;
  // The contact trigger reaches a little beyond the ball.
  static constexpr float kContact = 1.1f;
  static constexpr engine::PhysicsMaterial kMatTir = PhysiqueBoules::kMatBoule;
  static constexpr engine::PhysicsMaterial kMatFin = PhysiqueBoules::kMatFinLancer;

  static void Register(engine::Engine& engine);
};

}  // namespace game
