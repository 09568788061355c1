// The cameras every mode's scene makes: each on a new object with its
// drawing order, the main one behind the throwing line looking down the court.
#pragma once

namespace engine {
class Camera;
class Engine;
}  // namespace engine

namespace game {

class CamerasScene {
 public:
  CamerasScene() = delete;

  static engine::Camera& Cree(engine::Engine& e, const char* name, float depth);
  // "Main Camera", placed and framed as the player sees the court.
  static engine::Camera& Principale(engine::Engine& e);
};

}  // namespace game
