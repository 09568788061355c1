// The tracks rolling balls leave on a court: a transparent layer over the
// ground between the throwing line and the far end that shows the painted
// texture, and the collider a metre under the ground whose texture
// coordinates say where to paint.
#pragma once

#include <memory>

#include "engine/core/ref.h"

namespace engine {
class Engine;
class MeshCollider;
class MeshRenderer;
class Texture;
}  // namespace engine

namespace game {

struct CalqueTraces {
  std::shared_ptr<engine::Texture> tex;   // the clean source
  std::shared_ptr<engine::Texture> tex2;  // painted
  engine::Ref<engine::MeshRenderer> rend;
  engine::Ref<engine::MeshCollider> colli;

  // A pixel is about the width of a ball's rolling track.
  static constexpr int kPixels = 128;
  // Under every mode's court, met only by the rays that find where to paint.
  static constexpr int kCouche = 12;

  // The collider "ColliderTrace" on layer `couche`.
  static CalqueTraces Pose(engine::Engine& e, int couche);
};

}  // namespace game
