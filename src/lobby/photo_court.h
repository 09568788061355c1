// The lobby's backdrop: the court of the player's decor, built by the
// multiplayer court builder, drawn once by its own camera into a picture
// that the background shows. Once a frame has drawn it the camera is off, so
// the lobby's frames draw only its screen.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Camera;
}

namespace game {

class PhotoCourt : public engine::Component {
 public:
  engine::Ref<engine::Camera> camera;

 protected:
  void Start() override { StartRoutine(Prends()); }

 private:
  engine::Routine Prends();
};

}  // namespace game
