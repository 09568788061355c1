// Builds the terrain editor's screen on scene 4's canvas: the panel with
// every state's widgets, the video help, the tab strip with its menu switch,
// the intro's back button and the camera backgrounds; binds each widget to
// its handler of UIPhoto.
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace game {

class UIPhoto;

class EcranPhoto {
 public:
  EcranPhoto() = delete;

  static constexpr const char* kClip = "aide_editeur.webm";

  // The help clip: next to the game's executable.
  static std::string CheminClip();
  static UIPhoto& Build(engine::Engine& engine);
};

}  // namespace game
