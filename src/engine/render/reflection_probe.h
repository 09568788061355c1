// What shiny surfaces reflect: a cube map (from a procedural sky, for one)
// that replaces the scene's sky in reflections while the probe is active.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/cube_map.h"

namespace engine {

class ReflectionProbe : public Component {
 public:
  std::shared_ptr<CubeMap> cubemap;
  float intensity = 1;
};

}  // namespace engine
