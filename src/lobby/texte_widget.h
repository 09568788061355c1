// The text of a lobby widget: its own, or its label child's when it is a button.
#pragma once

#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "play/widgets.h"

namespace game {

inline engine::Text* TexteDe(engine::SceneObject* o) {
  if (!o) return nullptr;
  if (auto* t = o->GetComponent<engine::Text>()) return t;
  engine::SceneObject* label = Enfant(o, 0);
  return label ? label->GetComponent<engine::Text>() : nullptr;
}

inline void Ecris(engine::SceneObject* o, const std::string& texte) {
  if (engine::Text* t = TexteDe(o)) t->SetText(texte);
}

}  // namespace game
