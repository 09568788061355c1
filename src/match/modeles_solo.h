// The object templates the solo match spawns: the white ball "bouleBlanche",
// the black ball "bouleNoire", the jack "Coch", and the reticle's three marks
// "ViseurPointe", "ViseurTir" and "ViseurCoch".
#pragma once

namespace engine {
class Engine;
}

namespace game {

class ModelesSolo {
 public:
  ModelesSolo() = delete;

  // Balls and the jack are on this layer, which aiming rays pass through.
  static constexpr int kCoucheBoules = 13;

  static void Register(engine::Engine& engine);
};

}  // namespace game
