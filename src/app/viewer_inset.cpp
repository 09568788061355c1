#include "app/viewer_inset.h"

#include "engine/core/engine.h"
#include "engine/render/renderer.h"

namespace app {

void ViewerInset::Layout() {
  const engine::Renderer* renderer = engine().GetSystem<engine::Renderer>();
  if (!inset_ || !frame_ || !renderer) return;
  const float screen = static_cast<float>(renderer->screenHeight());
  const float m = kMargin * screen, s = kSize * screen, b = kBorder * screen;
  inset_->SetPixelRect({m, m, s, s});
  frame_->SetPixelRect({m - b, m - b, s + 2 * b, s + 2 * b});
}

}  // namespace app
