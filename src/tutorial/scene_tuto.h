// Scene 5, "tuto": the tutorial. Its builder makes "Main" (the controller,
// the dialog panel and the control demonstration), the cameras "Main
// Camera", "CameraCible" and "CameraPlan", the reticle object "Viseur", the
// screen's canvas with the match screen, and the track surface
// "ColliderTrace" under the court.
#pragma once

namespace engine {
class Engine;
}

namespace game {

class SceneTuto {
 public:
  SceneTuto() = delete;

  static constexpr int kNumero = 5;
  static constexpr const char* kNom = "tuto";

  // The scene and every template it spawns.
  static void Register(engine::Engine& engine);
  static void Build(engine::Engine& engine);
};

}  // namespace game
