#include "app/ui_screen.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"

namespace app {

engine::Vec2 UiScreen::Open(engine::Engine& engine) {
  engine::SceneObject& cameraObject = engine.CreateObject("Camera");
  cameraObject.AddComponent<engine::Camera>();
  cameraObject.transform().SetPosition({0, 1, -5});

  engine::UiSystem& ui = engine::UiSystem::Of(engine);
  if (auto* r = engine.GetSystem<engine::Renderer>())
    ui.SetScreenSize({static_cast<float>(r->screenWidth()), static_cast<float>(r->screenHeight())});
  return ui.screenSize();
}

}  // namespace app
