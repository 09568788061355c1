// Copies a tree of UI objects: names, tags, layers, active flags, local
// rotation and scale, and every UI component with its references mapped
// into the copy. Other components are not copied.
#pragma once

#include "engine/core/scene_object.h"
#include "engine/ui/clone_map.h"

namespace engine {

class UiCloner {
 public:
  // The copy of `source` as the last child of `parent`, inactive until its
  // whole tree exists, then active as the source is. `map`, when given,
  // receives what was copied to what.
  static SceneObject& Clone(SceneObject& source, SceneObject* parent, CloneMap* map = nullptr);
};

}  // namespace engine
