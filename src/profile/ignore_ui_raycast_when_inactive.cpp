/*
 * Lets the pointer hit a widget only while its object is active.
 */
#include "profile/ignore_ui_raycast_when_inactive.h"

#include "engine/core/scene_object.h"

namespace game {

bool IgnoreUiRaycastWhenInactive::IsRaycastLocationValid(engine::Vec2) const {
  return object().activeInHierarchy();
}

}  // namespace game
