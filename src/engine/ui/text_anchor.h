// Where content sits in a box: a text in its rect, children in a layout
// group. The anchors are the renderer's (3D text uses the same ones).
#pragma once

#include "engine/core/vec.h"
#include "engine/render/text_quads.h"

namespace engine {

// The anchor as fractions of the box from its bottom-left: (0, 1) upper left.
inline Vec2 AnchorFraction(TextAnchor a) {
  const int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine
