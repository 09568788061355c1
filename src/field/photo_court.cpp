#include "field/photo_court.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "play/cameras_scene.h"

namespace game {

namespace {
constexpr engine::Vec3 kPlace{1.1f, 1.9f, -3.2f}, kVise{-0.2f, 0.1f, 5};
constexpr float kChamp = 50;
}  // namespace

engine::Camera& PhotoCourt::Camera(engine::Engine& e, const char* nom, float profondeur) {
  engine::Camera& c = CamerasScene::Cree(e, nom, profondeur);
  c.fieldOfView = kChamp;
  c.transform().SetPosition(kPlace);
  c.transform().LookAt(kVise);
  return c;
}

engine::Routine PhotoCourt::Prends() {
  // On until a drawn frame has put the court, built by its builder's start,
  // into the camera's picture.
  for (;;) {
    co_await engine::EndOfFrame();
    const auto* r = engine().GetSystem<engine::Renderer>();
    if (r && r->drawing() && r->presented()) break;
  }
  if (auto* c = camera.get()) c->SetEnabled(false);
}

}  // namespace game
