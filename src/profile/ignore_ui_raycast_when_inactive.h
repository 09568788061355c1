// A pointer filter for a widget: it takes hits only while its object is
// active in the hierarchy, wherever the pointer is.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/raycast_filter.h"

namespace game {

class IgnoreUiRaycastWhenInactive : public engine::Component, public engine::RaycastFilter {
 public:
  bool IsRaycastLocationValid(engine::Vec2 screenPoint) const override;
};

}  // namespace game
