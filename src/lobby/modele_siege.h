// The seat widget's template: a plate whose pivot holds, by index, the name,
// level and detail texts, the right and left arrows, the seat's button, the
// type icon, the bars, the waiting picture, the status text and the cup. Its
// pictures come from the lobby's screen controller.
#pragma once

namespace engine {
class Engine;
}

namespace game {

struct ModeleSiege {
  static constexpr const char* kNom = "PlayerUIRoom";
  static void Register(engine::Engine& engine);
};

}  // namespace game
