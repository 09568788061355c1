// Scene 3, "jeuSolo": the solo match. Its builder makes the scene's objects
// ("Main" with the controller, the match screen, the message panel and the
// field builder; the cameras; the reticle "Viseur"; the computer "IA"; the
// scoring object; the ground-mark layer; the usage events) and wires their
// scene values.
#pragma once

namespace engine {
class Engine;
}

namespace game {

class SceneSolo {
 public:
  SceneSolo() = delete;

  static constexpr int kNumero = 3;
  static constexpr const char* kNom = "jeuSolo";

  // The scene and every template it spawns.
  static void Register(engine::Engine& engine);
  static void Build(engine::Engine& engine);
};

}  // namespace game
