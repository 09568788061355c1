#include "lobby/photo_court.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace game {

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
