#include "lobby/transforms.h"

#include <vector>

#include "engine/core/engine.h"

namespace game {

void Transforms::DestroyChildren(engine::SceneObject& node, bool immediate) {
  // A copy: destroying at once takes the child out of the list walked.
  std::vector<engine::Transform*> enfants = node.transform().children();
  for (engine::Transform* t : enfants) {
    if (immediate) node.engine().DestroyImmediate(t->object());
    else node.engine().Destroy(t->object());
  }
}

}  // namespace game
