// Principal: the marks that rolling balls leave on the ground.
#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "match/principal.h"

namespace game {

void Principal::NettoieTraces() {
  if (tex && tex2) tex2->SetPixels(0, 0, tex->pixels());
}

void Principal::Trace(engine::Vec3 pos) {
  if (colli) CalqueTraces::Marque(engine(), pos, distance, kCoucheTraces, rend.get(), tex2.get());
}

}  // namespace game
