// Principal: the marks that rolling balls leave on the ground.
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "match/principal.h"

namespace game {

void Principal::NettoieTraces() {
  if (tex && tex2) tex2->SetPixels(0, 0, tex->pixels());
}

// The marks collider lies under the ground, on a layer of its own: a ray
// from half a metre under the ball finds it only while the ball rolls.
void Principal::Trace(engine::Vec3 pos) {
  engine::RaycastHit hit;
  const engine::Vec3 origine{pos.x, pos.y - 0.5f, pos.z};
  if (!engine::Physics::Raycast(engine(), origine, {0, -1, 0}, hit, distance, 1u << kCoucheTraces, true)) return;
  if (!hit.collider || hit.object().name() != "ColliderTrace") return;
  if (!rend || !rend->material || !rend->material->mainTexture || !colli || !tex2) return;
  const int x = static_cast<int>(hit.textureCoord.x * tex2->width());
  const int y = static_cast<int>(hit.textureCoord.y * tex2->height());
  if (x < 0 || x >= tex2->width() || y < 0 || y >= tex2->height()) return;
  // Texture coordinate v runs up from the picture's bottom row.
  tex2->SetPixel(x, tex2->height() - 1 - y, {1, 1, 1, 1});
}

}  // namespace game
