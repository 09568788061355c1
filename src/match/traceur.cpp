/*
 * Start fills the mask, then Trace turns a world point into a pixel of the ground's own texture
 * and Circle paints around that pixel in Details. The same pixel numbers serve both textures, so
 * marks line up when the two have the same size.
 */
#include "match/traceur.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/image.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "play/marque_sol.h"

namespace game {

void Traceur::Start() {
  if (!Details) return;
  engine::Image blanc(Details->width(), Details->height());
  for (int y = 0; y < blanc.height; ++y)
    for (int x = 0; x < blanc.width; ++x) blanc.SetPixel(x, y, {1, 1, 1, 1});
  Details->SetPixels(0, 0, blanc);
}

void Traceur::Trace(engine::Vec3 point) {
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(engine(), point, {0, -1, 0}, hit)) return;
  // The ray's hit has to be the ground itself; if it reports something on another layer, no mark
  // is made.
  if (hit.layer != kCoucheSol) return;
  const auto* rend = hit.object().GetComponent<engine::MeshRenderer>();
  if (!rend || !rend->material || !rend->material->mainTexture) return;
  tex = rend->material->mainTexture;
  int cx = 0, cy = 0;
  MarqueSol::PixelDe(*tex, hit.textureCoord, cx, cy);
  MarqueSol::Lis(*tex, cx, cy, BumpColor);
  Circle(tex.get(), cx, cy, kRayon);
  engine::Log::Info("trace ", hit.object().name());
}

void Traceur::Circle(const engine::Texture*, int cx, int cy, int r) {
  if (!Details) return;
  constexpr engine::Color kNoir{0, 0, 0, 1};
  for (int i = 0; i <= r; ++i) {
    // Half-height of column i, rounded up: with r = 20, i = 12 gives 16, and i = 19 gives the root
    // of 39, about 6.2, so 7.
    const int h = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(r * r - i * i))));
    for (int j = 0; j <= h; ++j) {
      // One quadrant is computed and mirrored into four; pixels on the axes are painted more than
      // once, in the same black.
      MarqueSol::Peins(*Details, cx + i, cy + j, kNoir);
      MarqueSol::Peins(*Details, cx - i, cy + j, kNoir);
      MarqueSol::Peins(*Details, cx + i, cy - j, kNoir);
      MarqueSol::Peins(*Details, cx - i, cy - j, kNoir);
    }
  }
}

}  // namespace game
