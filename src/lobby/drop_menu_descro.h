// The description text of a mode dropdown's item: on its start, the item's
// name (its parent object) picks the text by the first option digit it
// holds, "0" to "3"; any other name keeps the text. `DropMenuDescro2` gives
// each format's players and balls; `DropMenuDescro` takes four other lobby
// texts and is placed on no screen.
#pragma once

#include <array>

#include "engine/ui/ui_behaviour.h"

namespace game {

class DescroItem : public engine::UiBehaviour {
 public:
  static constexpr float kCap = 0.025f;

 protected:
  explicit DescroItem(std::array<int, 4> textes) : textes_(textes) {}
  void Start() override;

 private:
  std::array<int, 4> textes_;
};

class DropMenuDescro2 final : public DescroItem {
 public:
  DropMenuDescro2() : DescroItem({11, 12, 13, 14}) {}
  UiBehaviour& CloneTo(engine::SceneObject& target) const override;
};

class DropMenuDescro final : public DescroItem {
 public:
  DropMenuDescro() : DescroItem({14, 15, 25, 26}) {}
  UiBehaviour& CloneTo(engine::SceneObject& target) const override;
};

}  // namespace game
