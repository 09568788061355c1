// One throw of a ball: how far its aim is, pointed or shot, and its errors.
// The player's reticle, the computer or a network message make it; the ball
// turns it into its impulse with the throw model.
#pragma once

#include "engine/core/vec.h"
#include "play/modele_lancer.h"

namespace game {

struct Jet {
  float distance = 0;
  bool pointe = true;
  float erreur = 0;    // lateral
  float longueur = 0;  // added to the pointing allonge, or to the shot's forward lift

  engine::Vec3 Impulsion() const {
    if (pointe) return ModeleLancer::ImpulsionPointe(distance, erreur, ModeleLancer::AllongePointe(distance) + longueur);
    const float levee = ModeleLancer::LeveeTir(distance);
    return ModeleLancer::ImpulsionTir(distance, erreur, levee, levee + longueur);
  }
};

}  // namespace game
