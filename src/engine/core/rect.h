// An axis-aligned rectangle: (x, y) is its bottom-left corner, y up.
#pragma once

#include <algorithm>

#include "engine/core/vec.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  // The corners are not sorted: a max below min gives a negative size.
  static Rect MinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  // All four edges count as inside, so two rects that share an edge both contain its points.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  Rect Intersect(const Rect& o) const {
    const Vec2 lo{std::max(x, o.x), std::max(y, o.y)};
    const Vec2 hi{std::min(x + width, o.x + o.width), std::min(y + height, o.y + o.height)};
    // Raising hi to lo keeps sizes from going negative: (0, 0, 10, 10) with (20, 0, 5, 5) gives x
    // 20, width 0, height 5.
    return MinMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
