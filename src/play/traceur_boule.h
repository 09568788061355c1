// Sets one pixel of a trace texture white where a point projects onto a
// mesh collider below it, within `distance`. The trace texture starts as a
// copy of the clean source texture.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"

namespace engine {
class MeshRenderer;
class Texture;
}  // namespace engine

namespace game {

class TraceurBoule : public engine::Component {
 public:
  float distance = 1;
  std::shared_ptr<engine::Texture> tex;   // the clean source
  std::shared_ptr<engine::Texture> tex2;  // receives the marks
  engine::Ref<engine::MeshRenderer> rend;  // the ground's renderer

  void Trace(engine::Vec3 point);

 protected:
  void Start() override;
};

}  // namespace game
