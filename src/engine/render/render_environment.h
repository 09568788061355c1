// The scene-wide light settings besides the directional light: the ambient
// light and the sky that the background and reflections show. A scene load
// puts them back to these defaults.
#pragma once

#include <memory>

#include "engine/render/ambient_light.h"
#include "engine/render/cube_map.h"

namespace engine {

struct RenderEnvironment {
  AmbientLight ambient;
  std::shared_ptr<CubeMap> sky;  // background of sky-clearing cameras; default reflection
  float reflectionIntensity = 1;
};

}  // namespace engine
