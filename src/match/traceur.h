// Stamps a black disc into a detail mask where a point above the ground
// projects onto a ground surface (collision layer 10). The mask starts
// white; each mark writes its pixels on the CPU side and the texture goes
// up once, the next time it is drawn.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "field/build_scene.h"

namespace engine {
class Texture;
}

namespace game {

class Traceur : public engine::Component {
 public:
  static constexpr int kCoucheSol = BuildScene::kCoucheTerrain;
  static constexpr int kRayon = 20;  // pixels

  std::shared_ptr<engine::Texture> tex;      // main texture of the ground hit last
  std::shared_ptr<engine::Texture> Details;  // the detail mask
  engine::Color BumpColor;                   // colour of `tex` under the last mark

  void Trace(engine::Vec3 point);
  // A filled black disc of radius r around (cx, cy), in texture pixels
  // counted from the bottom-left; pixels outside the mask are skipped.
  void Circle(const engine::Texture* source, int cx, int cy, int r);

 protected:
  void Start() override;
};

}  // namespace game
