// Scene 2, "menu": the menu canvas over a backdrop, and "Main" with the
// scene's controller and the title intro. Registers the menu's templates.
#pragma once

namespace engine {
class Engine;
}

namespace game {

class SceneMenu {
 public:
  SceneMenu() = delete;

  static constexpr int kNumero = 2;
  static constexpr const char* kNom = "menu";

  static void Register(engine::Engine& engine);
  static void Build(engine::Engine& engine);
};

}  // namespace game
