// The templates of the tutorial's dialog panel: the frame, the backdrop, a
// text, an image, a dialog button and a chapter button (child 0 their
// label), and a control-choice button (child 0 its label, child 1 its
// picture).
#pragma once

namespace engine {
class Engine;
}

namespace game {

class ModelesTuto {
 public:
  ModelesTuto() = delete;

  static constexpr const char* kCadre = "tuto/Cadre";
  static constexpr const char* kFond = "tuto/Fond";
  static constexpr const char* kTexte = "tuto/Texte";
  static constexpr const char* kImage = "tuto/Image";
  static constexpr const char* kBouton = "tuto/Bouton";
  static constexpr const char* kChapitre = "tuto/Chapitre";
  static constexpr const char* kChoix = "tuto/Choix";

  static void Register(engine::Engine& engine);
};

}  // namespace game
