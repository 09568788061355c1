// A court seen from beside the throwing circle, down its length: the view of
// the lobby's backdrop and of the level board's court pictures. PhotoCourt
// turns its camera off once a drawn frame has put the court, built by its
// builder's start, into the camera's picture, so later frames draw only
// the screen.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Camera;
class Engine;
}  // namespace engine

namespace game {

class PhotoCourt : public engine::Component {
 public:
  engine::Ref<engine::Camera> camera;

  // A camera named `nom` at `profondeur` with the court's photo view.
  static engine::Camera& Camera(engine::Engine& e, const char* nom, float profondeur);

 protected:
  void Start() override { StartRoutine(Prends()); }

 private:
  engine::Routine Prends();
};

}  // namespace game
