// The light of a scene: one directional light with its shadow, the ambient
// light (flat or a sky/equator/ground gradient) and the environment that
// shiny surfaces reflect.
#pragma once

#include "engine/core/vec.h"
#include "engine/render/cube_map.h"

namespace engine {

enum class AmbientMode { Flat, Gradient };

struct SceneLighting {
  bool lightOn = true;
  Vec3 lightDirection{0.3f, -0.8f, 0.5f};  // the way the light travels
  Color lightColor{1, 0.97f, 0.9f};
  float lightIntensity = 1;
  bool shadows = true;
  float shadowStrength = 1;
  float shadowSoftness = 1.5f;  // penumbra radius in shadow-map texels

  AmbientMode ambientMode = AmbientMode::Gradient;
  Color ambientSky{0.55f, 0.62f, 0.72f};
  Color ambientEquator{0.5f, 0.5f, 0.48f};
  Color ambientGround{0.3f, 0.27f, 0.22f};
  float ambientIntensity = 1;

  CubeMap* environment = nullptr;  // reflections; none: surfaces reflect nothing
  float reflectionIntensity = 1;
};

}  // namespace engine
