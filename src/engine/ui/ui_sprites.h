// The default look of the widgets, drawn in code: a rounded panel (sliced),
// a round knob, a check mark and a dropdown arrow, all white so that a
// widget's colour tints them.
#pragma once

#include <memory>

#include "engine/ui/sprite.h"
#include "engine/ui/ui_builder.h"

namespace engine {

class UiSprites {
 public:
  static std::shared_ptr<const Sprite> Panel();
  static std::shared_ptr<const Sprite> Knob();
  static std::shared_ptr<const Sprite> Checkmark();
  static std::shared_ptr<const Sprite> Arrow();
  // A style made of the four.
  static UiStyle Style();
};

}  // namespace engine
