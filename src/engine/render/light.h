// The scene's directional light, shining along its object's forward axis.
// The renderer uses the first active one it finds.
#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine {

class Light : public Component {
 public:
  Color color{1, 0.97f, 0.9f};
  float intensity = 1;
  bool shadows = true;
  bool softShadows = true;  // false: hard-edged shadows
  float shadowStrength = 1;
  float shadowSoftness = 1.5f;  // penumbra radius in shadow-map texels
  float shadowDistance = 12;    // shadows cover this far from the main camera
};

}  // namespace engine
