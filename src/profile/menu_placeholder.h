// Scene 2 until the main menu exists: finds or spawns the persistent objects
// like every scene controller, and says that the menu is not built yet.
#pragma once

#include "engine/core/component.h"

namespace game {

class MenuPlaceholder : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace game
