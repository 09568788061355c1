// The match scene's messenger bound to the match: the state its checks read
// and what its handlers call, and the panel's sends through it.
#pragma once

namespace engine {
class SceneObject;
}

namespace game {

class Messagerie;
class MultiManager;

class LiensMessagerie {
 public:
  LiensMessagerie() = delete;

  // `swoosh` is the spin-trail object of the scene.
  static void Lie(Messagerie& mes, MultiManager& mm, engine::SceneObject& swoosh);
};

}  // namespace game
