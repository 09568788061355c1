// The match screen's ball-choice panels: one row per ball set, and the
// special set's two gauge sliders. A choice becomes the side's throw
// parameters at once (Principal::RegleJ1 / RegleJ2) for the rest of the
// match; the player's special gauges are kept in the stored settings.
// Controls bound in the scene open the panels and answer them.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"

namespace engine {
class SceneObject;
class Slider;
}  // namespace engine

namespace game {

class Principal;

class ChoixBoules : public engine::Component {
 public:
  using Objet = engine::Ref<engine::SceneObject>;

  static inline bool ChoixBoule1 = false;  // opened for the white side

  static constexpr const char* kJaugeMasse = "jaugeMasse";
  static constexpr const char* kJaugeDurete = "jaugeDurete";
  static constexpr const char* kJaugeMasseJ2 = "jaugeMasseJ2";
  static constexpr const char* kJaugeDureteJ2 = "jaugeDureteJ2";

  // 0 background, 1 title, then per set: row button, icon, label.
  std::array<Objet, 17> UIChoix;
  // 0 background, 1 title, 2 3 4 first gauge (label, slider, its handle),
  // 5 6 7 second gauge, 8 text area, 9 OK button, 10 its label.
  std::array<Objet, 11> ReglageSpeciale;
  engine::Ref<engine::Slider> SlMasse, SlDurete;
  Objet IA;

  void AfficheChoixBoules1(bool);
  void AfficheChoixBoules2(bool);
  void RetourChoixBoule(int jeu);
  void CacheChoixBoules();
  void AfficheRegleSpeciale();
  void RetourReglageSpecial();
  // Both panels closed without a choice: the pause menu takes the screen.
  void Ferme();

  // The layout, for a screen of w x h pixels: part of the match screen's.
  void Replace(float w, float h);

 private:
  Principal* Controleur() const;
  void Click() const;
  void MontreChoix(bool show);
  void MontreSpeciale(bool show);
};

}  // namespace game
