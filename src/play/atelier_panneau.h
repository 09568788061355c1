// The widgets a match's message panel is built from, in the panels' look:
// cream backgrounds, brown frames and ink, orange buttons with white labels.
// Each is made small and placed by the panel's own layout when it starts.
#pragma once

#include <memory>
#include <string>

#include "engine/core/vec.h"
#include "engine/ui/ui_builder.h"

namespace engine {
class Button;
class SceneObject;
class Slider;
class Text;
class UiImage;
struct Sprite;
}  // namespace engine

namespace game {

class AtelierPanneau {
 public:
  static constexpr engine::Color kFond{1, 0.97f, 0.9f, 0.97f};
  static constexpr engine::Color kCadre{0.55f, 0.33f, 0.16f, 1};
  static constexpr engine::Color kEncre{0.27f, 0.16f, 0.09f, 1};
  static constexpr engine::Color kBouton{0.8f, 0.4f, 0.2f, 1};
  static constexpr engine::Color kLabel{1, 1, 1, 1};

  explicit AtelierPanneau(engine::SceneObject& racine);

  // Under `parent`, or the root when null. Sliced when the picture has a
  // border; never a raycast target.
  engine::UiImage& Image(const std::string& nom, engine::SceneObject* parent,
                         std::shared_ptr<const engine::Sprite> sprite, engine::Color couleur);
  engine::Text& Texte(const std::string& nom, engine::SceneObject* parent, engine::Color couleur = kEncre);
  // Its label is its child 0.
  engine::Button& Bouton(const std::string& nom, engine::SceneObject* parent);
  engine::Slider& Curseur(const std::string& nom, engine::SceneObject& parent);

  engine::SceneObject& racine() { return racine_; }

 private:
  engine::SceneObject& racine_;
  engine::UiBuilder build_;
};

}  // namespace game
