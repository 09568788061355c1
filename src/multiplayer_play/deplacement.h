// On a client the pool follows the master's samples with no body of its own
// simulating, so a proxy counts as awake while it moves between frames.
#pragma once

#include "engine/core/vec.h"

namespace game {

class Deplacement {
 public:
  // Whether `p` differs from the position of the frame before.
  bool Bouge(engine::Vec3 p) {
    const bool bouge = connu_ && (p - avant_).SqrLength() >= kMemePlace;
    avant_ = p;
    connu_ = true;
    return bouge;
  }

 private:
  static constexpr float kMemePlace = 1e-10f;
  engine::Vec3 avant_;
  bool connu_ = false;
};

}  // namespace game
