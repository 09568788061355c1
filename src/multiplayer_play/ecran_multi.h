// The multiplayer match screen's widgets on "CanJeu", made by the scene:
// the panel container (its first child), the group hidden during the pause,
// the buttons and their backgrounds, the totals, the mène badge and the turn
// frame, wired to the screen's `MuiJeu`; and the two player-panel
// templates, eight children each (name, score, six ball icons).
#pragma once

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

class MuiJeu;

class EcranMulti {
 public:
  EcranMulti() = delete;

  static constexpr const char* kScoreBlanc = "ScoreMj1";
  static constexpr const char* kScoreNoir = "ScoreMj2";

  static void RegisterTemplates(engine::Engine& engine);
  static MuiJeu& Build(engine::Engine& engine, engine::SceneObject& canJeu);
};

}  // namespace game
