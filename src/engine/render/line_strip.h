// A line through world points drawn as a flat strip that turns to face the
// camera, its width given by a curve over the fraction of its length.
#pragma once

#include <vector>

#include "engine/core/vec.h"
#include "engine/render/camera_view.h"
#include "engine/render/curve.h"
#include "engine/render/mesh.h"

namespace engine {

class LineStrip {
 public:
  std::vector<Vec3> points;
  Curve widthCurve = Curve::Constant(1);
  float widthMultiplier = 0.1f;
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 1};

  // The strip as seen from `view`: u runs 0..1 along the line, v across it.
  // Fewer than two points give an empty mesh.
  Mesh& MeshFor(const CameraView& view);

 private:
  Mesh mesh_;
};

}  // namespace engine
