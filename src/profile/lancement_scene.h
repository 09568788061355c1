// The start-up scene (0, "lancement"): a plain background, a wait spinner
// and the status text, with the controller Lancement. Its look lives here.
#pragma once

namespace engine {
class Engine;
}

namespace game {

class LancementScene {
 public:
  static void Build(engine::Engine& engine);
};

}  // namespace game
