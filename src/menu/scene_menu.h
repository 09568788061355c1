// Scene 2, "menu": the menu canvas over the title scene, and "Main" with the
// scene's controller and the title intro. Registers the menu's templates.
#pragma once

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

class SceneMenu {
 public:
  SceneMenu() = delete;

  static constexpr int kNumero = 2;
  static constexpr const char* kNom = "menu";

  static void Register(engine::Engine& engine);
  static void Build(engine::Engine& engine);
  // A canvas over the menu's painted backdrop, for the notices of other scenes.
  static engine::SceneObject& Toile(engine::Engine& engine);
};

}  // namespace game
