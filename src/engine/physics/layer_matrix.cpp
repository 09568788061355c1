/*
 * Stores each layer pair in both rows, so argument order does not matter.
 */
#include "engine/physics/layer_matrix.h"

namespace engine {

namespace {
bool InRange(int layer) { return layer >= 0 && layer < LayerMatrix::kLayers; }
}  // namespace

bool LayerMatrix::Collides(int a, int b) const {
  // Layers outside 0..31 collide with nothing; shifting by them would be undefined.
  if (!InRange(a) || !InRange(b)) return false;
  return (masks_[a] >> b) & 1u;
}

void LayerMatrix::SetCollides(int a, int b, bool collide) {
  if (!InRange(a) || !InRange(b)) return;
  if (collide) {
    masks_[a] |= 1u << b;
    masks_[b] |= 1u << a;
  } else {
    masks_[a] &= ~(1u << b);
    masks_[b] &= ~(1u << a);
  }
}

}  // namespace engine
