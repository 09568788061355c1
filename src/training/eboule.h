// The role and the links of a training ball, set by the training controller
// when it lays a throw out. The jack's template sets `Bouchon`.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"

namespace engine {
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace game {

class ELogic;

class Eboule : public engine::Component {
 public:
  enum class Type { BEC = 0, BAT = 1, Obstacle = 2 };

  Type type = Type::Obstacle;
  engine::Ref<engine::SceneObject> Cam;
  engine::Ref<ELogic> elo;
  engine::Ref<engine::Rigidbody> rb;
  bool Bouchon = false;
  bool oneTrace = false;
  engine::Vec2 startSwoosh, swoosh;

 protected:
  void Awake() override;
};

}  // namespace game
