// The training court's builder (scene 9): the court of the player's decor
// choice, without gravel or trace colour; it builds when the scene starts.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "field/champs_terrain.h"

namespace game {

class EDecor : public engine::Component, public ChampsDecor {
 public:
  void Build();
  void BuildCustom();
  std::shared_ptr<engine::Texture> LoadPhoto();

 protected:
  void Start() override { Build(); }
};

}  // namespace game
