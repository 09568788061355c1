/*
 * Renders test scenes through a renderer attached to the engine only when the headless window
 * opens.
 */
#include "scene_shot.h"

namespace app {

SceneShot::SceneShot(int width, int height) : window_(engine::WindowOptions::Headless(width, height)) {
  // Without a window renderer_ stays null, so check ok() before Take, which dereferences it.
  if (window_.Ok()) renderer_ = &test_->AddSystem<engine::Renderer>(&window_);
}

engine::Image SceneShot::Take(int scene) {
  test_->LoadSceneNow(scene);
  test_.Step(3);
  return renderer_->RenderAndCapture(true);
}

int SceneShot::InkPixels(const engine::Image& img, const engine::Rect& r) {
  int ink = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
      // Flips y to image rows: at height 720, y 0 reads row 719.
      const engine::Color c = img.GetPixel(x, img.height - 1 - y);
      ink += (c.r + c.g + c.b) / 3 < 0.4f ? 1 : 0;
    }
  return ink;
}

}  // namespace app
