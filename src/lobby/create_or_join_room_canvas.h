// The create/join panel: its four groups of widgets (create, join, remove a
// player, home), of which it shows the one of the current lobby screen.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace game {

class Mui;
class RoomsCanvases;

class CreateOrJoinRoomCanvas : public engine::Component {
 public:
  using Groupe = std::vector<engine::Ref<engine::SceneObject>>;

  engine::Ref<RoomsCanvases> _roomCanvases;
  engine::Ref<Mui> ui;
  Groupe uiCreer, uiJoin, uiDeconnecte, uiDepart;

  void FirstInitialize(RoomsCanvases& canvases);
  // Shown with the group of the current screen (0, 1, 9 and 12 have one).
  void Show();
  void Hide();
};

}  // namespace game
