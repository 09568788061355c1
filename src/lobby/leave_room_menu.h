// Leaving the current room, as an inactive member for the room's player
// time-to-live, then hiding the room panel.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class RoomsCanvases;

class LeaveRoomMenu : public engine::Component {
 public:
  engine::Ref<RoomsCanvases> _roomCanvases;

  void FirstInitialize(RoomsCanvases& canvases) { _roomCanvases = &canvases; }
  void OnClick_LeaveRoom();
};

}  // namespace game
