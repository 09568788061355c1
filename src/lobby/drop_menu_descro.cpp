/*
 * Fills a dropdown item's description once, on start, from its parent's name; CloneTo adds a new
 * component whose constructor supplies the same four texts.
 */
#include "lobby/drop_menu_descro.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "lobby/mui.h"
#include "play/widgets.h"
#include "profile/traductions.h"

namespace game {

void DescroItem::Start() {
  const engine::Transform* parent = transform().parent();
  const std::string nom = parent ? parent->object().name() : std::string();
  engine::Text* t = GetComponent<engine::Text>();
  if (!t) return;
  for (int k = 0; k < 4; ++k) {
    // Digits are tried from 0 upward, not in name order: "Item 3: 10" picks text 0.
    if (nom.find(static_cast<char>('0' + k)) == std::string::npos) continue;
    t->SetText(Traductions::Texte(textes_[static_cast<std::size_t>(k)]));
    break;
  }
  // Runs even when no digit matched.
  Police(&object(), Mui::Cap(engine().screen().size(), kCap), true);
}

engine::UiBehaviour& DropMenuDescro2::CloneTo(engine::SceneObject& target) const {
  return target.AddComponent<DropMenuDescro2>();
}

engine::UiBehaviour& DropMenuDescro::CloneTo(engine::SceneObject& target) const {
  return target.AddComponent<DropMenuDescro>();
}

}  // namespace game
