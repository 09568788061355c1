// The two panels of the lobby screen: the create/join panel of the
// room-finding screens and the room panel. When created, it hands itself to
// both.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class CreateOrJoinRoomCanvas;
class CurrentRoomCanvas;

class RoomsCanvases : public engine::Component {
 public:
  engine::Ref<game::CreateOrJoinRoomCanvas> _createOrJoinRoomCanvas;
  engine::Ref<game::CurrentRoomCanvas> _currentRoomCanvas;

  game::CreateOrJoinRoomCanvas* CreateOrJoinRoomCanvas() const { return _createOrJoinRoomCanvas.get(); }
  game::CurrentRoomCanvas* CurrentRoomCanvas() const { return _currentRoomCanvas.get(); }

 protected:
  void Awake() override;
};

}  // namespace game
