// A line through world points, drawn as a camera-facing strip with a width
// curve over its length and a colour blend from start to end (see LineStrip).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/line_strip.h"
#include "engine/render/material.h"

namespace engine {

class LineRenderer : public Component {
 public:
  // An unlit, double-sided, alpha-blended material; give it a texture or a colour.
  LineRenderer();

  std::shared_ptr<Material> material;

  int positionCount() const { return static_cast<int>(strip_.points.size()); }
  // Growing adds points at the origin; shrinking drops the last ones.
  void SetPositionCount(int count);
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;
  void SetPositions(const std::vector<Vec3>& positions) { strip_.points = positions; }
  const std::vector<Vec3>& positions() const { return strip_.points; }

  Curve& widthCurve() { return strip_.widthCurve; }
  void SetWidthCurve(Curve curve) { strip_.widthCurve = std::move(curve); }
  float widthMultiplier() const { return strip_.widthMultiplier; }
  void SetWidthMultiplier(float w) { strip_.widthMultiplier = w; }
  void SetColors(Color start, Color end);

  LineStrip& strip() { return strip_; }

 private:
  LineStrip strip_;
};

}  // namespace engine
