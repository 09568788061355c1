// The court objects a match scene holds for its BuildScene, and the scene
// values of its fields: the sun, the timber-frame court model "Boulodrome2",
// the gravel group and its five patches, the side strip, the shadow overlay,
// the ground around the court, and the materials, textures and colours the
// decors take. Register makes the resources BuildScene loads by path.
#pragma once

namespace engine {
class Engine;
}

namespace game {

class BuildScene;

class TerrainScene {
 public:
  TerrainScene() = delete;

  static void Register(engine::Engine& engine);
  static void Pose(engine::Engine& engine, BuildScene& terrain);
};

}  // namespace game
