// Scene 7, "onMj": the multiplayer match. Its builder makes "Main" with the
// court builder, the controller and the pool, the pool's 13 objects and the
// coin at their parking places, the main camera, the match
// and aiming canvases, the scoring flight and the track surface, and wires
// their scene values.
#pragma once

namespace engine {
class Engine;
}

namespace game {

class SceneMulti {
 public:
  SceneMulti() = delete;

  static constexpr int kNumero = 7;
  static constexpr const char* kNom = "onMj";

  // The scene and every template it spawns.
  static void Register(engine::Engine& engine);
  static void Build(engine::Engine& engine);
};

}  // namespace game
