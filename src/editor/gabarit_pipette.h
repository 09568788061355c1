// The eyedropper's widget on the editor's canvas: its fourteen children
// (see Pipette), hidden until the editor opens it, and the camera that takes
// its render target.
#pragma once

namespace engine {
class SceneObject;
}

namespace game {

class Pipette;

class GabaritPipette {
 public:
  GabaritPipette() = delete;

  // The editor screen sets the eyedropper's `uip`.
  static Pipette& Build(engine::SceneObject& toile);
};

}  // namespace game
