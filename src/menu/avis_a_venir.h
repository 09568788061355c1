// The screen of a scene whose subsystem is not built yet: a notice that says
// so, and a way back to the menu by its button or Escape.
#pragma once

#include "engine/core/component.h"

namespace engine {
class Engine;
}

namespace game {

class AvisAVenir : public engine::Component {
 public:
  // The scene's builder, for every number not built yet.
  static void Build(engine::Engine& engine);

  void Retour();

 protected:
  void Start() override;
  void Update() override;

 private:
  bool parti_ = false;
};

}  // namespace game
