/*
 * Leaves the room first, then hides its panel, because Hide reads the client's room state; a
 * missing client skips only the leaving.
 */
#include "lobby/leave_room_menu.h"

#include "engine/core/engine.h"
#include "engine/services/realtime/realtime_client.h"
#include "lobby/current_room_canvas.h"
#include "lobby/rooms_canvases.h"

namespace game {

void LeaveRoomMenu::OnClick_LeaveRoom() {
  if (auto* client = engine().GetSystem<engine::realtime::RealtimeClient>()) client->LeaveRoom(true);
  if (auto* salles = _roomCanvases.get())
    if (auto* room = salles->CurrentRoomCanvas()) room->Hide();
}

}  // namespace game
