// The spin trail: the thin line that follows the player's finger while a
// pointed ball flies, and the shared flag `trace` that tells the ball in
// flight a spin swipe is being drawn (the ball records the swipe itself).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"

namespace engine {
class LineRenderer;
class Material;
class Texture;
}  // namespace engine

namespace game {

class Swooo : public engine::Component {
 public:
  static inline bool trace = false;

  std::vector<engine::Vec3> positions;  // world points, oldest first
  std::shared_ptr<engine::Texture> trail;
  std::shared_ptr<engine::Material> mat;
  engine::Ref<engine::LineRenderer> lr;

  void Clean();
  void Trace(engine::Vec3 point);

 protected:
  void Awake() override;
};

}  // namespace game
