// The training court's builder (scene 9): the court of the player's decor
// choice, without gravel or trace colour; it builds when the scene starts.
#pragma once

#include "engine/core/component.h"
#include "field/champs_terrain.h"

namespace game {

class EDecor : public engine::Component, public ChampsDecor {
 public:
  void Build();

 protected:
  void Start() override { Build(); }
};

}  // namespace game
