/*
 * Flattens the UI layers into one vertex array and the batches that index it. Each graphic's quads
 * are moved to screen space, snapped if they are unrotated text, culled against the clip and then
 * joined to the last batch or given a new one, so vertices and batches stay in drawing order.
 */
#include "engine/ui/ui_draw_list.h"

#include <cmath>

#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {
// Compares the quad's bounding box, so a rotated quad may be kept though it misses the clip; one
// that only touches an edge counts as outside.
bool Outside(const UiDrawVertex* q, const Rect& clip) {
  float lo[2] = {q[0].position.x, q[0].position.y}, hi[2] = {lo[0], lo[1]};
  for (int i = 1; i < 4; ++i) {
    lo[0] = std::min(lo[0], q[i].position.x), hi[0] = std::max(hi[0], q[i].position.x);
    lo[1] = std::min(lo[1], q[i].position.y), hi[1] = std::max(hi[1], q[i].position.y);
  }
  return hi[0] <= clip.x || lo[0] >= clip.x + clip.width || hi[1] <= clip.y || lo[1] >= clip.y + clip.height;
}
}  // namespace

void UiDrawList::Build(UiSystem& ui) {
  vertices_.clear();
  batches_.clear();
  UiMesh mesh;
  for (const UiLayer& layer : ui.Layers()) {
    for (const UiLayer::Item& item : layer.items) {
      Graphic& g = *item.graphic;
      Color color = g.drawColor();
      color.a *= item.alpha;
      if (color.a <= 0) continue;
      mesh.vertices.clear();
      g.Populate(mesh);
      if (mesh.vertices.empty()) continue;
      const Mat4 m = g.rectTransform().localToScreen();
      const UiTexture texture = g.mainTexture();
      // Text pictures land on whole pixels, so each texel is one pixel.
      const bool snap = texture.text && m.m[0][1] == 0 && m.m[1][0] == 0;
      std::size_t start = vertices_.size();
      for (const UiVertex& v : mesh.vertices) {
        const Vec3 p = m.TransformPoint({v.position.x, v.position.y, 0});
        vertices_.push_back({{p.x, p.y}, v.uv, color});
      }
      if (snap) {
        // One shift for the whole text keeps its shape: a first corner at x = 10.3 moves every
        // vertex by -0.3.
        const Vec2 origin = vertices_[start].position;
        const Vec2 shift{std::round(origin.x) - origin.x, std::round(origin.y) - origin.y};
        for (std::size_t i = start; i < vertices_.size(); ++i) vertices_[i].position += shift;
      }
      if (item.clipped) {
        // Quads wholly outside the clip are dropped here; the rest is cut by the GPU.
        std::size_t kept = start;
        // Compacts in place; kept never passes q, so no vertex is overwritten before it is read.
        for (std::size_t q = start; q < vertices_.size(); q += 4) {
          if (Outside(&vertices_[q], item.clip)) continue;
          for (int k = 0; k < 4; ++k) vertices_[kept++] = vertices_[q + k];
        }
        vertices_.resize(kept);
        if (kept == start) continue;
      }
      UiDrawBatch* last = batches_.empty() ? nullptr : &batches_.back();
      // Only the last batch is tried: joining an earlier one would change what covers what.
      if (last && last->texture == texture && last->clipped == item.clipped &&
          (!item.clipped || last->clip == item.clip)) {
        last->vertexCount += vertices_.size() - start;
      } else {
        batches_.push_back({texture, item.clipped, item.clip, start, vertices_.size() - start});
      }
    }
  }
}

}  // namespace engine
