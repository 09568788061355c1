// Counts the pixels of a screen rect (from the bottom-left, as the UI
// places things) that pass a test, and the distinct colours in one.
#pragma once

#include <cmath>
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

// Pixels of a text's colour in the rows just above and just below the strip
// it is written on, across the text's box: a text that keeps to its strip
// leaves none (`marge` pixels high each side).
inline int HorsDeSaBande(const engine::Image& img, const engine::Rect& bande, const engine::Rect& texte,
                         engine::Color couleur, float marge) {
  auto proche = [couleur](engine::Color p) {
    return std::abs(p.r - couleur.r) + std::abs(p.g - couleur.g) + std::abs(p.b - couleur.b) < 0.15f;
  };
  return Compte(img, {texte.x, bande.y + bande.height, texte.width, marge}, proche) +
         Compte(img, {texte.x, bande.y - marge, texte.width, marge}, proche);
}

}  // namespace app
