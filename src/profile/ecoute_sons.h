// The listening scene (102, not one of the game's scenes): a page with one
// button per operation of the sound manager, a few of them with several
// arguments, so the sounds can be heard one by one with `./play --scene 102`.
// Each press is announced in the log.
#pragma once

#include <cstddef>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Engine;
}

namespace game {

class SonsManageur;

class EcouteSons : public engine::Component {
 public:
  static constexpr int kScene = 102;

  static void RegisterScene(engine::Engine& engine);

  // Plays step `etape` of the page, in the order of its buttons.
  void Joue(std::size_t etape);

 protected:
  void Awake() override;

 private:
  static void Build(engine::Engine& engine);

  engine::Ref<SonsManageur> sons_;
};

}  // namespace game
