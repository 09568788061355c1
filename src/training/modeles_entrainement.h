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
  // The match's sizes; the balls at rest have the surface of a ranked ball.
  static constexpr float kRayonBoule = PhysiqueBoules::kRayonBoule;
  // The training's own reticle and throw were measured with the match's
  // former solid ball, which lands them on its circle here: kept as it was
  // until the training's throws are measured again.
  static constexpr float kMasseBoule = 1.0235f;
  static constexpr float kRayonBouchon = PhysiqueBoules::kRayonBouchon;
  static constexpr float kMasseBouchon = PhysiqueBoules::kMasseBouchon;
  // The contact trigger reaches a little beyond the ball.
  static constexpr float kContact = 1.1f;
  static constexpr engine::PhysicsMaterial kMatTir{0.3f, 0.3f, 0.15f, engine::PhysicsCombine::Average,
                                                   engine::PhysicsCombine::Average};
  static constexpr engine::PhysicsMaterial kMatFin = PhysiqueBoules::kMatFinLancer;

  static void Register(engine::Engine& engine);
};

}  // namespace game
