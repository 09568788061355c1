// The hint pop-up's template, "AlertePop": the frame, the background, the
// gesture picture and the frame's background over an AlertePop. Each mode
// registers it with its own aiming view's flag that it has grown.
#pragma once

namespace engine {
class Engine;
}

namespace game {

class ModeleAlerte {
 public:
  ModeleAlerte() = delete;

  static constexpr const char* kAlerte = "AlertePop";

  // `nom` keeps a mode's own copy apart from the others' (none: "AlertePop").
  static void Register(engine::Engine& engine, const bool* zoomOK, const char* nom = kAlerte);
};

}  // namespace game
