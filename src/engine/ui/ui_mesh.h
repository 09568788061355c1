// The quads a widget draws, in its rect's own units, with texture
// coordinates (0, 0 the texture's bottom-left corner).
#pragma once

#include <vector>

#include "engine/core/vec.h"
#include "engine/core/rect.h"

namespace engine {

struct UiVertex {
  Vec2 position;
  Vec2 uv;
};

struct UiMesh {
  std::vector<UiVertex> vertices;  // four per quad: bottom-left, top-left, top-right, bottom-right

  void AddQuad(const Rect& r, const Rect& uv) {
    if (r.width == 0 || r.height == 0) return;
    vertices.push_back({{r.x, r.y}, {uv.x, uv.y}});
    vertices.push_back({{r.x, r.y + r.height}, {uv.x, uv.y + uv.height}});
    vertices.push_back({{r.x + r.width, r.y + r.height}, {uv.x + uv.width, uv.y + uv.height}});
    vertices.push_back({{r.x + r.width, r.y}, {uv.x + uv.width, uv.y}});
  }
  std::size_t quadCount() const { return vertices.size() / 4; }
};

}  // namespace engine
