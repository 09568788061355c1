// Base of every UI component. A UI component can copy itself onto another
// object, which is how a widget's template (a dropdown's list) is cloned.
#pragma once

#include "engine/core/component.h"

namespace engine {

class CloneMap;

class UiBehaviour : public Component {
 public:
  // Adds a component with this one's settings to `target`.
  virtual UiBehaviour& CloneTo(SceneObject& target) const = 0;
  // Once the whole tree is copied: points the copy's references at the
  // copies of what this component's references point at.
  virtual void MapReferences(const UiBehaviour& /*source*/, const CloneMap& /*map*/) {}
};

}  // namespace engine
