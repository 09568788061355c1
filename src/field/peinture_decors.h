// The pictures of the built-in decors, drawn in code: the backdrop of each
// decor (what stands beyond the court, lit by its sun; its sky left clear so
// the decor's sky shows through), the decor's sky, and the foliage shadows
// the overlay casts on the court.
#pragma once

#include "engine/core/image.h"
#include "engine/render/procedural_sky.h"

namespace game {

class PeintureDecors {
 public:
  PeintureDecors() = delete;

  static constexpr int kFonds = 5;
  // Backdrop `n` (1 to 5), square, row 0 at the top, 36 m across; the
  // court's ground meets it at `horizon` of its height from the top.
  static engine::Image Fond(int n, int size, float horizon);
  // Sky `n` (1 to 5), matching backdrop n.
  static engine::ProceduralSky Ciel(int n);
  // The picture with its edges eaten away in a ragged outline (alpha).
  static engine::Image Eparpille(engine::Image image, unsigned seed);
  // Leaf shadows in alpha (opaque where leaves are), tileable.
  static engine::Image Feuillage(int size, float densite, unsigned seed);
};

}  // namespace game
