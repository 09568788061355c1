// A component that narrows where its widget (and the widgets below it)
// take the pointer: asked "is this screen point valid" before a hit counts.
#pragma once

#include "engine/core/vec.h"

namespace engine {

class RaycastFilter {
 public:
  virtual ~RaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;
};

}  // namespace engine
