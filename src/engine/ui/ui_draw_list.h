// Everything the canvases draw this frame, in order, as screen-space
// vertices (four per quad) with their colour, grouped in batches that share
// a texture and a clip rectangle. Built without a GPU; the renderer's UI
// pass uploads it.
#pragma once

#include <vector>

#include "engine/core/vec.h"
#include "engine/core/rect.h"
#include "engine/ui/ui_texture.h"

namespace engine {

class UiSystem;

struct UiDrawVertex {
  Vec2 position;  // screen pixels from the bottom-left
  Vec2 uv;
  Color color;
};

struct UiDrawBatch {
  UiTexture texture;
  bool clipped = false;
  Rect clip;  // screen pixels
  std::size_t firstVertex = 0;
  std::size_t vertexCount = 0;
};

class UiDrawList {
 public:
  void Build(UiSystem& ui);
  const std::vector<UiDrawVertex>& vertices() const { return vertices_; }
  const std::vector<UiDrawBatch>& batches() const { return batches_; }

 private:
  std::vector<UiDrawVertex> vertices_;
  std::vector<UiDrawBatch> batches_;
};

}  // namespace engine
