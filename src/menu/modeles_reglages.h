// The settings page's object templates: the page "menu5" with its pictures
// (flags, ball previews, check marks, the test's target and pointer, the
// control demonstrations) and the widgets only it spawns: ball previews,
// the language button with its flag list, the performance panel with the
// render-scale slider, the check button, volume, gauge and ball-colour
// sliders, the touch and gyroscope choice buttons.
#pragma once

namespace engine {
class Engine;
}

namespace game {

class ModelesReglages {
 public:
  ModelesReglages() = delete;

  static constexpr const char* kPage = "menu5";
  static constexpr const char* kApercus[5] = {"Apercu1", "Apercu2", "Apercu3", "Apercu4", "Apercu5"};
  static constexpr const char* kBoutonLangues = "BoutonLangues";
  static constexpr const char* kPanneauPerf = "PanneauPerf";
  static constexpr const char* kBoutonCheck = "BoutonCheck";
  static constexpr const char* kSliderVolume = "SliderVolume";
  static constexpr const char* kSliderJauge = "SliderJauge";
  static constexpr const char* kSliderCouleur = "SliderCouleur";
  static constexpr const char* kChoixTactile = "ChoixTactile";
  static constexpr const char* kChoixGyro = "ChoixGyro";

  // The vertical offsets of the page's groups (balls, language row,
  // volumes), in screen heights: each group closes up under the one above.
  static constexpr float kDecalageBoules = -0.14f, kDecalageLangues = -0.055f, kDecalageOptions = -0.08f;

  static void Register(engine::Engine& engine);
};

}  // namespace game
