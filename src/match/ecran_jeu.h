// The solo match's screen objects, made by the scene: the canvases, the
// side panels, the badge, the throw-mode button with its waiting dots, the
// pause button and the flying icon (handed to UIJeu); the overhead view's
// frames, minimap button, option toggle and jack marker (handed to
// CamPlan); the flying ball and its landing points (handed to MontePath);
// and the ball-out label's template "Sortie".
#pragma once

#include "engine/core/vec.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

class CamPlan;
class MontePath;

class EcranJeu {
 public:
  EcranJeu() = delete;

  static constexpr const char* kSortie = "Sortie";

  static void RegisterTemplates(engine::Engine& engine);
  // Builds the screen canvas (returned) and the aiming canvas, and wires the
  // screen on `main`, the overhead camera and the scoring animation.
  static engine::SceneObject& Build(engine::Engine& engine, engine::SceneObject& main, CamPlan& plan,
                                    MontePath& monte, engine::SceneObject& camera);
};

}  // namespace game
