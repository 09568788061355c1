// The multiplayer match's spin trail: the shared one, whose `trace` the
// turn change clears, not the trail's start.
#pragma once

#include "play/swooo.h"

namespace game {

class Mswoo final : public Swooo {
 protected:
  bool RemetTrace() const override { return false; }
};

}  // namespace game
