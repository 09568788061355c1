// The parts the menu's widget templates are made of: a picture under a
// parent, a text, a button over its own picture, and a widget taken out of
// the holder the UI builder made it in.
#pragma once

#include <memory>
#include <string>

#include "engine/core/vec.h"

namespace engine {
class Engine;
class SceneObject;
class Text;
class UiImage;
struct Sprite;
}  // namespace engine

namespace game {

class PiecesMenu {
 public:
  PiecesMenu() = delete;
  using Sprite = std::shared_ptr<const engine::Sprite>;

  // Sliced when the sprite has borders; it takes no press.
  static engine::UiImage& Image(engine::SceneObject& parent, const char* nom, const Sprite& sprite,
                                engine::Color couleur);
  static engine::Text& Texte(engine::SceneObject& parent, const char* nom, engine::Color couleur);
  static engine::SceneObject& Bouton(engine::Engine& e, const std::string& nom, const Sprite& sprite,
                                     engine::Color couleur);
  // The builder makes its widgets under a parent; a template's root has none.
  static engine::SceneObject& SansParent(engine::SceneObject& porteur, engine::SceneObject& widget);
};

}  // namespace game
