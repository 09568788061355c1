/*
 * A texture copied once at start is painted pixel by pixel: each trace casts a ray straight down
 * and hands the hit's texture coordinate to MarqueSol.
 */
#include "play/traceur_boule.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "play/marque_sol.h"

namespace game {

void TraceurBoule::Start() {
  if (tex && tex2) tex2->SetPixels(0, 0, tex->pixels());
}

void TraceurBoule::Trace(engine::Vec3 point) {
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(engine(), point, {0, -1, 0}, hit, distance)) return;
  using engine::Log;
  // The digit logged tells which check stopped the trace; a ray that misses or a null tex2 logs
  // nothing.
  if (!rend) return Log::Info("1");
  if (!rend->material) return Log::Info("2");
  if (!rend->material->mainTexture) return Log::Info("3");
  if (!dynamic_cast<const engine::MeshCollider*>(hit.collider)) return Log::Info("4");
  if (!tex2) return;
  Log::Info("Draw");
  int x = 0, y = 0;
  MarqueSol::PixelDe(*tex2, hit.textureCoord, x, y);
  MarqueSol::Peins(*tex2, x, y, {1, 1, 1, 1});
}

}  // namespace game
