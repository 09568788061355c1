// Emptying a node of the scene tree.
#pragma once

namespace engine {
class SceneObject;
}

namespace game {

class Transforms {
 public:
  Transforms() = delete;

  // Every child's object destroyed, at once or at the end of the frame.
  static void DestroyChildren(engine::SceneObject& node, bool immediate);
};

}  // namespace game
