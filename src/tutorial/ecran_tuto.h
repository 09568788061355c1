// The tutorial's screen objects, made by the scene on its canvas: the two
// side panels, the throw-mode button over the plate of its waiting dots,
// the pause button (handed to UITuto on "Main") and the aiming canvas of
// the tilt hint. It wires the controller's screen hooks to UITuto.
#pragma once

namespace engine {
class SceneObject;
}

namespace game {

class EcranTuto {
 public:
  EcranTuto() = delete;

  static void Build(engine::SceneObject& main, engine::SceneObject& canvas);
};

}  // namespace game
