// The computer's reading of the court at each of its ball turns, and the
// ordered list of candidate throws it draws from that reading, the level and
// its style. The first candidate of the list that passes its checks is
// thrown, so the order is the order of preference.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class IAList {
 public:
  IAList() = delete;

  // The named throws, by index; entry 7 is never proposed.
  enum Index {
    kPointeSimple = 0,
    kPointeDroite = 1,
    kPointeGauche = 2,
    kLob = 3,
    kTir = 4,
    kTirPousse = 5,
    kTirBouchon = 6,
    kPlaceEntre = 8,
    kPlaceOppose = 9,
    kPousseDroite = 10,
    kPousseGauche = 11,
    kPousseSimple = 12,
  };
  static constexpr std::array<std::string_view, 13> Catalogue = {
      "pointe simple", "pointe droite", "pointe gauche", "lob",
      "tir",           "tir pousse",    "tir bouchon",   "",
      "place entre",   "place oppose",  "pousse droite", "pousse gauche",
      "pousse simple"};

  // The situation at the start of the turn, filled by the choice routine.
  static inline std::vector<engine::Ref<engine::SceneObject>> Classement;  // nearest the jack first
  static inline engine::Ref<engine::SceneObject> Devant;                   // the white ball right in front of the jack
  static inline engine::Ref<engine::SceneObject> Bouchon;                  // the jack
  static inline engine::Ref<engine::SceneObject> Cible;                    // the player's ball nearest the jack
  static inline float DistanceDevant = 0;  // from the jack to whatever lies in front of it
  static inline int ScoreMene = 0;         // positive when the player holds the point
  // The candidates of the turn, in order of preference.
  static inline std::vector<std::string> Solutions;

  // Appends the turn's candidates to Solutions.
  static void MakeList();
  // Both side-pointing throws, in random order.
  static void AddPointeHasard();
  // The side-pointing throw that curves round the front ball.
  static void PointeDroiteOuGauche(const engine::SceneObject& devant);
  // The side push that reaches the ball from the jack's side, above level 10.
  static void PousseDroiteOuGauche(const engine::SceneObject& cible);

 private:
  static void Ajoute(Index n);
  // What the style adds after the front ball's throws, when the computer
  // holds the point and when the player does.
  static void StyleMene(int style);
  static void StyleJoueur(int style);
};

}  // namespace game
