// The game-mode dropdown: laid out from the screen when it starts, its four
// options the format names, its picture the chosen format's. The choice is
// kept nowhere; a room's format comes from the lobby's own mode choice.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/sprite.h"

namespace game {

class DropMenuMj : public engine::Component {
 public:
  static constexpr float kCap = 0.043f;
  // The dropdown's children while its list is closed.
  static constexpr int kEnfantsFerme = 3;

  using Sprite = std::shared_ptr<const engine::Sprite>;
  Sprite spDuel, spDuelX6, spDoublette, spTriplette;
  engine::Ref<engine::SceneObject> Content, ViewPort, Item, Template, Label, Fleche, Image, ItemLabel, ItemDescro,
      ItemBackground;

  void ChangeMode();
  // The list is open: the picture hides until it closes.
  void Opened();

 protected:
  void Start() override;

 private:
  engine::Routine CacheImage();
};

}  // namespace game
