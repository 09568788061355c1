// Scene 4, "SampleScene": the terrain editor. Its builder makes the object
// that holds the decor manager, the 3D preview and the camera component; the
// custom court of the matches with the editor's extras (balls standing on the
// court, the gravel in the preview's order, the two test cameras and their
// render textures, the reflection cube maps, the editor's own ground
// materials); and the main camera where the player stands.
#pragma once

namespace engine {
class Engine;
}

namespace game {

class SceneEditeur {
 public:
  SceneEditeur() = delete;

  static constexpr int kNumero = 4;
  static constexpr const char* kNom = "SampleScene";
  static constexpr const char* kObjet = "CreationTerrain";

  // The resources the scene loads by path.
  static void Register(engine::Engine& engine);
  static void Build(engine::Engine& engine);
};

}  // namespace game
