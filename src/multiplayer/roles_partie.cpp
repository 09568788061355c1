/*
 * Derives a device's role from the offline flag and the realtime client. A missing client counts
 * as not being master, so online exactly one of MaitreEnLigne and Client is true.
 */
#include "multiplayer/roles_partie.h"

#include "engine/core/engine.h"
#include "engine/services/realtime/realtime_client.h"
#include "room/placement.h"

namespace game {

namespace {
bool MaitreDuSalon(const engine::Engine& e) {
  const auto* client = e.GetSystem<engine::realtime::RealtimeClient>();
  return client && client->IsMasterClient();
}
}  // namespace

bool RolesPartie::CoteMaitre(const engine::Engine& e) { return Placement::ModeHorsLigne || MaitreDuSalon(e); }

bool RolesPartie::MaitreEnLigne(const engine::Engine& e) { return !Placement::ModeHorsLigne && MaitreDuSalon(e); }

bool RolesPartie::Client(const engine::Engine& e) { return !Placement::ModeHorsLigne && !MaitreDuSalon(e); }

}  // namespace game
