// The tutorial's screen objects, made by the scene on its canvas: the two
// side panels, the throw-mode button over the plate of its waiting dots,
// the pause button (handed to UITuto on "Main"), the aiming canvas of the
// tilt hint, and the overhead view's frames and tap target (handed to its
// camera). It wires the controller's hooks of the screen, the highlight and
// the overhead view.
#pragma once

namespace engine {
class SceneObject;
}

namespace game {

class CamplanTuto;

class EcranTuto {
 public:
  EcranTuto() = delete;

  static void Build(engine::SceneObject& main, engine::SceneObject& canvas, CamplanTuto& plan);
};

}  // namespace game
