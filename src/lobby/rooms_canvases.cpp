/*
 * On waking, passes itself to each lobby component it refers to, through FirstInitialize; a ref
 * still unset at that moment is skipped, and Awake does not come back to it.
 */
#include "lobby/rooms_canvases.h"

#include "lobby/create_or_join_room_canvas.h"
#include "lobby/create_room_menu.h"
#include "lobby/current_room_canvas.h"
#include "lobby/player_lisings_menu.h"
#include "lobby/room_listings_menu.h"

namespace game {

void RoomsCanvases::Awake() {
  if (auto* p = _createOrJoinRoomCanvas.get()) p->FirstInitialize(*this);
  if (auto* p = _currentRoomCanvas.get()) p->FirstInitialize(*this);
  if (auto* p = _roomListingsMenu.get()) p->FirstInitialize(*this);
  if (auto* p = _createRoomMenu.get()) p->FirstInitialize(*this);
  if (auto* p = _playerLisingsMenu.get()) p->FirstInitialize(*this);
}

}  // namespace game
