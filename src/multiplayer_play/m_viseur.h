// The multiplayer match's reticle: the shared one, its pointing arrow as
// long as the thrower's set rolls. `vis` is the object a ball's throw is
// measured to.
#pragma once

#include "engine/core/ref.h"
#include "multiplayer/multi_manager.h"
#include "play/viseur_base.h"

namespace engine {
class SceneObject;
}

namespace game {

class MViseur final : public ViseurBase<MultiManager> {
 public:
  static inline engine::Ref<engine::SceneObject> vis;

 protected:
  float LongueurFleche() const override { return MultiManager::Jec ? MultiManager::Jec->fleche : 0; }
};

}  // namespace game
