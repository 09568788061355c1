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
class Camera;
class LineRenderer;
class Material;
class Texture;
}  // namespace engine

namespace game {

class Swooo : public engine::Component {
 public:
  static inline bool trace = false;
  static constexpr float kProfondeur = 0.295f;  // the trail's points, in front of the camera

  std::vector<engine::Vec3> positions;  // world points, oldest first
  std::shared_ptr<engine::Texture> trail;
  std::shared_ptr<engine::Material> mat;
  engine::Ref<engine::LineRenderer> lr;

  void Clean();
  void Trace(engine::Vec3 point);
  // The point under the pointer at `ecran`, on the trail.
  void TraceEcran(const engine::Camera& cam, engine::Vec2 ecran);
  // From the trail's first point to its last; 0 with fewer than two.
  float Longueur() const;

 protected:
  void Awake() override;
  // A mode whose turn change clears `trace` keeps it at the trail's start.
  virtual bool RemetTrace() const { return true; }
};

}  // namespace game
