// The court objects a match scene holds for its court builder, and the scene
// values of its fields: the sun, the timber-frame court model "Boulodrome2",
// the gravel group and its five patches, the side strip, the shadow overlay,
// and the materials, textures and colours the decors take. Each mode's scene
// calls the Pose of its builder; Register makes the resources the builders
// load by path.
#pragma once

namespace engine {
class Engine;
}

namespace game {

class BuildScene;
class BuildSceneTuto;
class CreationTerrain;
class EDecor;
class MDecors;
struct ChampsDecor;
struct ChampsGraviers;

class TerrainScene {
 public:
  TerrainScene() = delete;

  static void Register(engine::Engine& engine);
  static void Pose(engine::Engine& engine, BuildScene& terrain);
  static void Pose(engine::Engine& engine, MDecors& terrain);
  static void Pose(engine::Engine& engine, EDecor& terrain);
  // The sun and the court model, which the tutorial's builder hides.
  static void Pose(engine::Engine& engine, BuildSceneTuto& terrain);
  // The terrain editor's preview court, with gravel.
  static void Pose(engine::Engine& engine, CreationTerrain& terrain);

 private:
  static void Pose(engine::Engine& engine, ChampsDecor& terrain, ChampsGraviers* graviers);
};

}  // namespace game
