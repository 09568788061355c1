// The two panels of the lobby screen: the create/join panel of the
// room-finding screens and the room panel. When created, it hands itself to
// both, and to the room list and the room creation.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class CreateOrJoinRoomCanvas;
class CreateRoomMenu;
class CurrentRoomCanvas;
class PlayerLisingsMenu;
class RoomListingsMenu;

class RoomsCanvases : public engine::Component {
 public:
  engine::Ref<game::CreateOrJoinRoomCanvas> _createOrJoinRoomCanvas;
  engine::Ref<game::CurrentRoomCanvas> _currentRoomCanvas;
  // Given the panels when these are.
  engine::Ref<RoomListingsMenu> _roomListingsMenu;
  engine::Ref<CreateRoomMenu> _createRoomMenu;
  engine::Ref<PlayerLisingsMenu> _playerLisingsMenu;

  game::CreateOrJoinRoomCanvas* CreateOrJoinRoomCanvas() const { return _createOrJoinRoomCanvas.get(); }
  game::CurrentRoomCanvas* CurrentRoomCanvas() const { return _currentRoomCanvas.get(); }

 protected:
  void Awake() override;
};

}  // namespace game
