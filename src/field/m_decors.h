// The multiplayer court's builder (scene 7): the court of the player's decor
// choice with its gravel; it builds when the scene starts.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "field/champs_terrain.h"

namespace game {

class MDecors : public engine::Component, public ChampsDecor, public ChampsGraviers {
 public:
  void Build();
  void BuildCustom();
  std::shared_ptr<engine::Texture> LoadPhoto();
  void SetGraviers();

 protected:
  void Start() override { Build(); }
};

}  // namespace game
