// Scene 6, "MLobby": the multiplayer lobby. Its builder makes "Canvases"
// with the lobby controller, the screen controller and the two panels, and
// every widget of the lobby screen, children in the order the layout reads.
#pragma once

namespace engine {
class Engine;
}

namespace game {

class SceneLobby {
 public:
  SceneLobby() = delete;

  static constexpr int kNumero = 6;
  static constexpr const char* kNom = "MLobby";

  static void Register(engine::Engine& engine);
  static void Build(engine::Engine& engine);
};

}  // namespace game
