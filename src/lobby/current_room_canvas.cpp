/*
 * Shows the room widgets and, when hiding, compares the lobby screen with the client's state to
 * detect a lost room. FirstInitialize also passes the canvases on to the leave menu, which needs
 * them to reach this panel.
 */
#include "lobby/current_room_canvas.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/realtime/realtime_client.h"
#include "lobby/leave_room_menu.h"
#include "lobby/mui.h"
#include "lobby/rooms_canvases.h"
#include "lobby/test_connect.h"

namespace game {

void CurrentRoomCanvas::FirstInitialize(RoomsCanvases& canvases) {
  _roomCanvases = &canvases;
  if (auto* leave = _leaveRoomMenu.get()) leave->FirstInitialize(canvases);
}

void CurrentRoomCanvas::Show() {
  object().SetActive(true);
  for (const auto& o : uiRoom)
    if (o) o->SetActive(true);
}

void CurrentRoomCanvas::Hide() {
  auto* client = engine().GetSystem<engine::realtime::RealtimeClient>();
  const bool enSalle = client && client->InRoom();
  // A missing client counts as not in a room, so the warning is logged even then.
  if (ui && ui->Affichage == Mui::Affiche::Room && !enSalle) {
    engine::Log::Warning("MasterLeft: la partie est perdue");
    // Without the service the lobby is offline: no room, no master to lose.
    if (client && ui->tc) ui->tc->MasterLeft();
  }
  object().SetActive(false);
}

}  // namespace game
