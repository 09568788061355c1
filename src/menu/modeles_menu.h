// The menu's object templates: the pages "menu0" to "menu12" (no 4, no 8),
// the carousel "ScrollMenu" and the widgets the pages spawn (frame, banner,
// buttons, text, a scroll view over a text, a one-line input field).
// Pictures are drawn at the first spawn and shared by every copy.
#pragma once

namespace engine {
class Engine;
}

namespace game {

class ModelesMenu {
 public:
  ModelesMenu() = delete;

  static constexpr const char* kScrollMenu = "ScrollMenu";
  static constexpr const char* kFondReglages = "FondReglages";
  static constexpr const char* kButtonRetour = "ButtonRetour";
  static constexpr const char* kTexte = "Texte";
  static constexpr const char* kFondEtText = "FondEtText";
  static constexpr const char* kBouton1 = "Bouton1";
  static constexpr const char* kScrollTexte = "ScrollTexte";
  static constexpr const char* kChampTexte = "ChampTexte";
  static constexpr const char* kImage = "Image";
  static constexpr const char* kImageNoire = "ImageNoire";
  static constexpr const char* kButtonDroite = "ButtonDroite";
  static constexpr const char* kButtonGauche = "ButtonGauche";
  static constexpr const char* kButtonNiveau = "ButtonNiveau";
  static constexpr const char* kSelecteur = "Selecteur";
  static constexpr const char* kSlider = "Slider";
  static constexpr const char* kButtonCustom = "ButtonCustom";
  static constexpr const char* kDecors[5] = {"decor1", "decor2", "decor3", "decor4", "decor5"};

  static void Register(engine::Engine& engine);
};

}  // namespace game
