// Counts the pixels of a screen rect (from the bottom-left, as the UI
// places things) that pass a test, and the distinct colours in one.
#pragma once

#include <cstdint>
#include <set>

#include "engine/core/image.h"
#include "engine/core/rect.h"

namespace app {

template <typename Test>
int Compte(const engine::Image& img, const engine::Rect& r, Test test) {
  int n = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
      n += test(img.GetPixel(x, img.height - 1 - y)) ? 1 : 0;
  return n;
}

// Distinct colours, a few bits each, of a screen rect.
inline std::size_t Couleurs(const engine::Image& img, const engine::Rect& zone) {
  std::set<std::uint32_t> vues;
  for (int y = static_cast<int>(zone.y) + 2; y < static_cast<int>(zone.y + zone.height) - 2; y += 3)
    for (int x = static_cast<int>(zone.x) + 2; x < static_cast<int>(zone.x + zone.width) - 2; x += 3) {
      const engine::Color c = img.GetPixel(x, img.height - 1 - y);
      vues.insert(static_cast<std::uint32_t>(c.r * 31) << 10 | static_cast<std::uint32_t>(c.g * 31) << 5 |
                  static_cast<std::uint32_t>(c.b * 31));
    }
  return vues.size();
}

}  // namespace app
