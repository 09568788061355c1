// The tutorial's controls in the scene: the reticle's behaviour on
// "Viseur", the target camera's on "CameraCible" with the frame round its
// view, the touch input and the spin trail on "Main", the out-of-play
// volumes of its court; and the controller's neighbours that they answer.
#pragma once

namespace engine {
class Camera;
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

class BuildSceneTuto;
class PrincipalTuto;

class CommandesTuto {
 public:
  CommandesTuto() = delete;

  static constexpr float kHauteurVise = 0.2f;  // the bottom strip, as a fraction of the screen height

  static void Ajoute(engine::Engine& e, PrincipalTuto& principal, BuildSceneTuto& terrain, engine::Camera& cible,
                     engine::SceneObject& viseur);
};

}  // namespace game
