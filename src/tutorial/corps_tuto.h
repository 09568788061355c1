// The bodies of the tutorial's exercises: the player's white ball
// "bouleBlancheTuto", the black target ball "bouleNoireTuto" and the jack
// "CochTuto", with the match's looks and physical values. The white ball
// is held where it is dropped until it is thrown; the target ball and the
// jack lie on the court. Also the reticle's two marks, with the match's
// looks.
#pragma once

namespace engine {
class Engine;
}

namespace game {

class CorpsTuto {
 public:
  CorpsTuto() = delete;

  // Aiming rays pass through this layer.
  static constexpr int kCoucheBoules = 13;

  static void Register(engine::Engine& engine);
};

}  // namespace game
