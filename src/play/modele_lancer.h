// The throw model: a throw is one impulse in the thrown object's own frame
// (x across, y up, z toward the aim), computed from the distance d between
// the object and its aim, plus a random error that only balls take. The
// player's error follows the size of the reticle's circle; the computer's
// follows the level, its ball set and the name of the throw it chose.
// Random draws come from engine::Random.
#pragma once

#include <string_view>

#include "engine/core/vec.h"

namespace game {

class ModeleLancer {
 public:
  ModeleLancer() = delete;

  // The aim distance at which both ball formulas need no correction.
  static constexpr float kDistanceNeutre = 9.7f;

  // Pointing: L shortens the forward push as the aim gets farther.
  static float AllongePointe(float d) { return 0.45f * (d - kDistanceNeutre); }
  static engine::Vec3 ImpulsionPointe(float d, float x, float allonge) {
    return {x, 0.985f * d, 0.44f * d - allonge};
  }
  // Shooting: c lifts the shot away from the neutral distance; c2 is c plus
  // the computer's length error.
  static float LeveeTir(float d);
  static engine::Vec3 ImpulsionTir(float d, float x, float levee, float levee2) {
    return {x, 0.225f * d + levee, 2.3f * d - levee2};
  }
  static engine::Vec3 ImpulsionBouchon(float d);

  // The player's lateral error, s being the x scale of the reticle's circle.
  static float ErreurPointeJoueur(float s);
  static float ErreurTirJoueur(float s);

  // The computer's pointing error: returns the lateral x and changes the
  // allonge. `niveau` is the level played.
  static float ErreurPointeIA(int niveau, float precision, int jeu, std::string_view solution, float& allonge);
  // The computer's shooting error: returns the lateral x and sets levee2.
  static float ErreurTirIA(float precision, std::string_view solution, float levee, float& levee2);
};

}  // namespace game
