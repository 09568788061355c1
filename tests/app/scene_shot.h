// A scene drawn on a headless window, for the screens' picture tests.
#pragma once

#include "engine/core/image.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/core/rect.h"
#include "support/test_engine.h"

namespace app {

class SceneShot {
 public:
  SceneShot(int width, int height);

  // Whether the headless window opened; nothing else works without it.
  bool ok() const { return renderer_ != nullptr; }
  testing_support::TestEngine& test() { return test_; }
  engine::Renderer& renderer() { return *renderer_; }

  // Loads a registered scene, runs three frames and captures the picture.
  engine::Image Take(int scene);

  // Dark pixels (text on the light panels) in a screen rect, measured from
  // the bottom-left as the UI places things.
  static int InkPixels(const engine::Image& img, const engine::Rect& r);

 private:
  engine::Window window_;
  testing_support::TestEngine test_;
  engine::Renderer* renderer_ = nullptr;
};

}  // namespace app
