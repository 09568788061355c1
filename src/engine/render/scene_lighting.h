// The light of a scene as the forward renderer takes it: one directional
// light with its shadow, the ambient light and the environment that shiny
// surfaces reflect.
#pragma once

#include "engine/core/vec.h"
#include "engine/render/ambient_light.h"
#include "engine/render/cube_map.h"

namespace engine {

struct SceneLighting {
  bool lightOn = true;
  Vec3 lightDirection{0.3f, -0.8f, 0.5f};  // the way the light travels
  Color lightColor{1, 0.97f, 0.9f};
  float lightIntensity = 1;
  bool shadows = true;
  float shadowStrength = 1;
  float shadowSoftness = 1.5f;  // penumbra radius in shadow-map texels

  AmbientLight ambient;
  CubeMap* environment = nullptr;  // reflections; none: surfaces reflect nothing
  float reflectionIntensity = 1;
  // What surfaces that use no probe reflect.
  CubeMap* sky = nullptr;
  float skyIntensity = 1;
};

}  // namespace engine
