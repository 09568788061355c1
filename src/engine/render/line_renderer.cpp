/*
 * Gives a new line its default material and edits the points and colours held in its strip.
 */
#include "engine/render/line_renderer.h"

namespace engine {

LineRenderer::LineRenderer() : material(std::make_shared<Material>()) {
  material->lit = false;
  material->cull = CullMode::Off;
  material->renderMode = RenderMode::Transparent;
}

// A negative count is treated as 0 and empties the line.
void LineRenderer::SetPositionCount(int count) { strip_.points.resize(static_cast<std::size_t>(std::max(count, 0))); }

// An index outside the current count is ignored; only SetPositionCount or SetPositions makes room.
void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index >= 0 && index < positionCount()) strip_.points[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return strip_.points[static_cast<std::size_t>(index)];
}

void LineRenderer::SetColors(Color start, Color end) {
  strip_.startColor = start;
  strip_.endColor = end;
}

}  // namespace engine
