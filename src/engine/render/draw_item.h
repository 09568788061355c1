// One surface to draw: a mesh (or a camera-facing line) with a material at a
// world transform, on a layer that cameras select by mask.
#pragma once

#include "engine/core/mat4.h"
#include "engine/render/line_strip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

struct DrawItem {
  Mesh* mesh = nullptr;        // or
  LineStrip* line = nullptr;   // rebuilt for each camera, in world coordinates
  Material* material = nullptr;
  Mat4 model;
  int layer = 0;
  bool castShadows = true;
  bool shadowsOnly = false;
  bool reflectionProbes = true;
};

}  // namespace engine
