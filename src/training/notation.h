// How a training throw is scored: points (0, 1, 3 or 5) and a precision in
// percent to the hundredth, from plain facts of the throw (what the thrown
// ball touched in order, where it first touched the ground, where the balls
// lie and which of them still exist). No scene object is read here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/vec.h"

namespace game {

class Notation {
 public:
  Notation() = delete;

  static constexpr float kRayonCercle = 0.5f;   // compared strictly
  static constexpr float kZoneMorte = 0.075f;   // a pointed ball this near counts as touching
  static constexpr float kAvanceBoule = 0.05f;  // a ball target is aimed this much in front of its marker
  static constexpr float kAvanceBouchon = 0.071f, kHausseBouchon = 0.025f;
  static constexpr float kSansNoir = 10;        // the nearest black ball when there is none

  struct Resultat {
    int points = 0;
    float pourcent = 0;
  };

  // A shot.
  struct Tir {
    std::vector<std::string> touched;  // "sol" or a ball's name, in order
    engine::Vec3 hitSol;               // the first ground contact; zero for none
    engine::Vec3 centre;               // the active circle
    std::optional<engine::Vec3> bec;   // the thrown ball, if it is still in play
    std::optional<engine::Vec3> bat;   // the target, if it is still in play
    bool epreuveBouchon = false;       // the target is the jack
    float pourcent = 0;                // the precision taken at the first contact
  };

  // A pointed throw.
  struct Pointe {
    std::vector<std::string> touched;
    std::optional<engine::Vec3> bouchon;
    std::optional<engine::Vec3> bec;
    std::vector<engine::Vec3> noirs;  // every black ball but the jack
  };

  // Where a shot aims: in front of a jack and a little above it, or in
  // front of a ball target's marker.
  static engine::Vec3 Visee(bool bouchon, engine::Vec3 cible);
  // 100 - 200 d for a first contact d from the aim point; no lower bound.
  static float PourcentTir(engine::Vec3 bec, engine::Vec3 visee);
  // 100 - 100 e, e the distance beyond the dead zone; no lower bound.
  static float PourcentPointe(float distance);

  static Resultat ScoreTir(const Tir& tir);
  // The points of a pointed throw, and the distance from the jack to the
  // thrown ball that its precision comes from; no distance when either is
  // gone (such a throw records no precision, as the board shows it).
  static int PointsPointe(const Pointe& pointe, std::optional<float>& distance);

  // A series' total and its mean precision to the hundredth; an empty list
  // gives 0 with an error in the log.
  struct Bilan {
    float total = 0;
    float precision = 0;
  };
  static Bilan Resultats(const std::vector<float>& scores, const std::vector<float>& precisions);

  // p to the hundredth, half-way cases to the even hundredth.
  static float Centiemes(double p);
};

}  // namespace game
