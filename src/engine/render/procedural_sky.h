// A sky made from a few colours: a zenith-to-horizon gradient, a sun with a
// glow, soft clouds and a ground colour below the horizon. It fills the cube
// map that serves as background and as the reflection of shiny surfaces.
#pragma once

#include <memory>

#include "engine/core/vec.h"
#include "engine/render/cube_map.h"

namespace engine {

class ProceduralSky {
 public:
  Color zenith{0.3f, 0.5f, 0.82f};
  Color horizon{0.8f, 0.86f, 0.92f};
  Color ground{0.66f, 0.58f, 0.45f};
  Color sun{1.0f, 0.96f, 0.86f};
  Vec3 sunDirection{0.3f, 0.7f, 0.6f};  // toward the sun
  float cloudCover = 0.45f;             // 0 clear .. 1 overcast

  Color Sample(Vec3 direction) const;
  std::shared_ptr<CubeMap> BuildCubeMap(int size = 128) const;
};

}  // namespace engine
