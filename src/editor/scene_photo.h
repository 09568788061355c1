// Scene 4 with its screen: the editor's scene and 3D preview, and the
// editor screen over them.
#pragma once

namespace engine {
class Engine;
}

namespace game {

class ScenePhoto {
 public:
  ScenePhoto() = delete;
  static void Register(engine::Engine& engine);
};

}  // namespace game
