// The pieces the lobby's row templates are made of: a picture and a label
// that take no pointer, sized later by their template's layout.
#pragma once

#include <memory>

#include "engine/core/scene_object.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace game {

struct PiecesModele {
  static engine::SceneObject& Image(engine::SceneObject& parent, const char* nom,
                                    const std::shared_ptr<const engine::Sprite>& sprite,
                                    engine::Color couleur = {1, 1, 1, 1});
  static engine::SceneObject& Texte(engine::SceneObject& parent, const char* nom, engine::Color couleur,
                                    engine::TextAnchor alignement);
};

}  // namespace game
