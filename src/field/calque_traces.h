// The tracks rolling balls leave on a court: a transparent layer over the
// ground between the throwing line and the far end that shows the painted
// texture, and the collider a metre under the ground whose texture
// coordinates say where to paint.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/core/vec.h"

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
  // The mark under a ball rolling at `pos`: the marks collider lies under
  // the ground, on a layer of its own, so a ray from half a metre under the
  // ball, `portee` long, finds it only while the ball rolls on the court.
  static void Marque(engine::Engine& e, engine::Vec3 pos, float portee, int couche, const engine::MeshRenderer* rend,
                     engine::Texture* tex2);
};

}  // namespace game
