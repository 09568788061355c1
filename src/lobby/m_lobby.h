// The lobby scene's controller on "Canvases", over the seating the match
// reads. Its start finds or spawns the persistent objects and reloads the
// profile; the screen controller waits for that before its own start.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "room/placement.h"

namespace game {

class MLobby : public engine::Component, public Placement {
 public:
  std::string ModeleSons = "Sons", ModeleFade = "Fade";
  engine::Ref<engine::SceneObject> Sons, go_Fader;

  // The seat widgets, index = seat.
  std::vector<engine::Ref<engine::SceneObject>> BoutonsEquipe;
  // Seats placed in a team.
  int _joueursPrets = 0;

  // The profile is reloaded: the screen may start.
  bool Pret() const { return pret_; }

 protected:
  void Start() override;

 private:
  bool pret_ = false;
};

}  // namespace game
