// The scenes and templates of the profile subsystem: the start-up scene (0),
// the persistent scene changer "Fade", a bare "Sons" for as long as the sound
// manager registers none, and scene 2 until the menu registers its own.
#pragma once

namespace engine {
class Engine;
}

namespace game {

class ProfileScenes {
 public:
  static void Register(engine::Engine& engine);
};

}  // namespace game
