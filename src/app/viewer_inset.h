// Keeps the viewer scene's overhead inset and its frame in the bottom-left
// corner of the screen, sized by the screen's height.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

namespace app {

class ViewerInset : public engine::Component {
 public:
  ViewerInset(engine::Camera& inset, engine::Camera& frame) : inset_(inset), frame_(frame) {}

  static constexpr float kMargin = 0.02f;  // of the screen height
  static constexpr float kSize = 0.32f;
  static constexpr float kBorder = 0.006f;

 protected:
  void Start() override { Layout(); }
  void LateUpdate() override { Layout(); }

 private:
  void Layout();
  engine::Ref<engine::Camera> inset_, frame_;
};

}  // namespace app
