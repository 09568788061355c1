// Scene 9, "entrainement": the training. Its builder makes "Main" with the
// controller and the court builder, the main and overhead cameras, the four
// target circles, the track surface "ColliderTrace" under the court and the
// spin-swipe trail, and wires their scene values.
#pragma once

namespace engine {
class Engine;
}

namespace game {

class SceneEntrainement {
 public:
  SceneEntrainement() = delete;

  static constexpr int kNumero = 9;
  static constexpr const char* kNom = "entrainement";

  // The scene and every template it spawns.
  static void Register(engine::Engine& engine);
  static void Build(engine::Engine& engine);
};

}  // namespace game
