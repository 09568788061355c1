// The multiplayer match screen's widgets on "CanJeu", made by the scene:
// the panel container (its first child), the group hidden during the pause,
// the buttons and their backgrounds, the totals, the mène badge and the turn
// frame, wired to the screen's `MuiJeu`; the overhead camera's pieces; and
// the two player-panel
// templates, eight children each (name, score, six ball icons).
#pragma once

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

class MCamPlan;
class MuiJeu;
class MultiManager;

class EcranMulti {
 public:
  EcranMulti() = delete;

  static constexpr const char* kScoreBlanc = "ScoreMj1";
  static constexpr const char* kScoreNoir = "ScoreMj2";

  static void RegisterTemplates(engine::Engine& engine);
  static MuiJeu& Build(engine::Engine& engine, engine::SceneObject& canJeu);
  // The overhead camera with its line, its frame, its marker option and the
  // jack marker, linked to the screen and the controller.
  static MCamPlan& Plan(engine::Engine& engine, MuiJeu& ui, MultiManager& mm);
};

}  // namespace game
