// The room panel. Hidden while the room screen is up and the device is no
// longer in a room, it reports the room as lost.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace game {

class LeaveRoomMenu;
class Mui;
class RoomsCanvases;

class CurrentRoomCanvas : public engine::Component {
 public:
  engine::Ref<game::LeaveRoomMenu> _leaveRoomMenu;
  engine::Ref<RoomsCanvases> _roomCanvases;
  engine::Ref<Mui> ui;
  std::vector<engine::Ref<engine::SceneObject>> uiRoom;

  game::LeaveRoomMenu* LeaveRoomMenu() const { return _leaveRoomMenu.get(); }

  void FirstInitialize(RoomsCanvases& canvases);
  void Show();
  void Hide();
};

}  // namespace game
