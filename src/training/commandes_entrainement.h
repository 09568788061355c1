// The training's controls in the scene: the input on "Main", the target
// camera "CameraCible" with its frame, the two reticles "ViseurTir" and
// "ViseurPointe" (hidden until an aim shows one) and the spin trail
// "Swoosh". The values the scene chooses are named here.
#pragma once

namespace engine {
class Camera;
class Engine;
}  // namespace engine

namespace game {

class ELogic;

class CommandesEntrainement {
 public:
  CommandesEntrainement() = delete;

  static void Ajoute(engine::Engine& e, ELogic& logic, engine::Camera& principale);
};

}  // namespace game
