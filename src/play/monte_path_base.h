// The end-of-mène scoring flight every mode shares: the balls that score fly
// one after another, farthest first, from the court along an arc to the
// score board of their side, shrinking as they go, with a chime at each
// arrival. The mode's flight chooses the balls and says what an arrival
// adds and when the flight is over.
#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"

namespace engine {
class SceneObject;
}

namespace game {

class SonsManageur;
struct ReglesMode;

class MontePathBase : public engine::Component {
 public:
  using Objet = engine::Ref<engine::SceneObject>;

  static constexpr float kVol = 1.0f;  // one ball's flight, seconds

  // Scene values.
  float Echelle = 1;
  Objet Main;
  Objet BouleMonte;  // the flying ball, shown during a flight
  Objet UIB, UIN;    // landing points by the white and the black board
  // 0 the landing point, 1 the top of the arc, 2 the ball.
  std::array<engine::Vec3, 3> path{};

  std::vector<Objet> boules;  // still to fly, nearest to the jack first

  // The flying ball's size after `Echelle` at fraction `res` of a flight.
  static float Facteur(float res);

  // Tween callbacks.
  void Duree(float res);
  void Fin();

 protected:
  // `boules` := the first |score| balls of the ranking, each logged after
  // `log`. A ranking shorter than the score gives all it has, or none when
  // the mode's flight needs one ranked ball per point.
  void Choisit(const std::vector<Objet>& classement, int scoreMene, const char* log);
  // The flight of the last ball of `boules`.
  void Remonte();

  virtual const ReglesMode& Regles() const = 0;
  virtual SonsManageur* Sons() const = 0;
  // The match is over or being left: no further ball flies.
  virtual bool Arret() const = 0;
  // A ball has landed on its board (when each arrival scores).
  virtual void Marque() {}
  // Nothing left to fly when a flight was asked.
  virtual void Vide() { Termine(); }
  // The flight is over.
  virtual void Termine() = 0;
};

}  // namespace game
