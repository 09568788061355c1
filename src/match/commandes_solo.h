// The solo match's controls in the scene: the touch input on "Main", the
// target camera "CameraCible" with the frame "Fond" around its view, and
// the spin trail "Swoosh". The values the scene chooses are named here.
#pragma once

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

class CommandesSolo {
 public:
  CommandesSolo() = delete;

  static constexpr float kHauteurVise = 0.2f;  // the bottom strip, as a fraction of the screen height

  // `main` carries the match controller; the main camera "Main Camera" and
  // the reticle are already in the scene.
  static void Ajoute(engine::Engine& engine, engine::SceneObject& main, engine::SceneObject& viseur);
};

}  // namespace game
