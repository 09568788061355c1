// The training balls' templates: the white ball "EBlanche" (tag "blanche",
// its aim marker the first child of its second child), the black ball
// "ENoire" and the jack "ECoch" (both tag "noire"). Each carries a body, its
// sphere, an `Eboule`, a contact trigger with an `EColBoule` as its first
// child and a child collider tagged "Ecol" by which the others know it.
#pragma once

#include "engine/physics/physics_material.h"

namespace engine {
class Engine;
}

namespace game {

class ModelesEntrainement {
 public:
  ModelesEntrainement() = delete;

  // Aiming rays pass through this layer.
  static constexpr int kCoucheBoules = 13;
  // The solo's sizes and masses, so that a throw flies as it does there.
  static constexpr float kRayonBoule = 0.0375f;
  static constexpr float kMasseBoule = 1.03f;
  static constexpr float kRayonBouchon = 0.015f;
  static constexpr float kMasseBouchon = 0.5f;
  // The contact trigger reaches a little beyond the ball.
  static constexpr float kContact = 1.1f;
  static constexpr float kEcol = 0.95f;
  static constexpr engine::PhysicsMaterial kMatTir{0.4f, 0.4f, 0.1f, engine::PhysicsCombine::Average,
                                                   engine::PhysicsCombine::Average};
  static constexpr engine::PhysicsMaterial kMatFin{0.6f, 0.6f, 0.05f, engine::PhysicsCombine::Average,
                                                   engine::PhysicsCombine::Average};

  static void Register(engine::Engine& engine);
};

}  // namespace game
