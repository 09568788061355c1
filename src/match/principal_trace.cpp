// Principal: the marks that rolling balls leave on the ground.
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "match/principal.h"
#include "play/marque_sol.h"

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
  int x = 0, y = 0;
  MarqueSol::PixelDe(*tex2, hit.textureCoord, x, y);
  MarqueSol::Peins(*tex2, x, y, {1, 1, 1, 1});
}

}  // namespace game
