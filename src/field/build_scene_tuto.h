// The tutorial court's builder (scene 5): one fixed court close to decor 0,
// whatever the player's choices. Its scene controller calls Build.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "field/champs_terrain.h"

namespace game {

class BuildSceneTuto : public engine::Component {
 public:
  int Decor = 0;
  engine::Ref<engine::SceneObject> Boulodrome2;
  // Called on each out-of-play volume as it is laid out.
  std::function<void(engine::SceneObject&)> EquipeHorsJeu;

  void Build();

 private:
  // The sun, found by its name at each build.
  engine::Ref<engine::SceneObject> Soleil;
};

}  // namespace game
