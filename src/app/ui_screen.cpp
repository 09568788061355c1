/*
 * Places a camera one unit above and five behind the origin, then returns the size callers scale
 * their layouts by.
 */
#include "app/ui_screen.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"

namespace app {

engine::Vec2 UiScreen::Open(engine::Engine& engine) {
  engine::SceneObject& cameraObject = engine.CreateObject("Camera");
  cameraObject.AddComponent<engine::Camera>();
  cameraObject.transform().SetPosition({0, 1, -5});

  return engine.screen().size();
}

}  // namespace app
