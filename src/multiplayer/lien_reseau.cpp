/*
 * Answers clock and network questions by looking up the realtime client and the device services on
 * each call, keeping no state. Without them the clock reads 0 and the network None.
 */
#include "multiplayer/lien_reseau.h"

#include "engine/core/engine.h"
#include "engine/services/realtime/realtime_client.h"
#include "profile/device_services.h"

namespace game {

std::int32_t LienReseau::HeureServeur(const engine::Engine& e) {
  const auto* client = e.GetSystem<engine::realtime::RealtimeClient>();
  return client ? client->ServerTime() : 0;
}

engine::NetworkReach LienReseau::Reseau(engine::Engine& e) {
  DeviceServices* device = DeviceServices::Of(e);
  return device ? device->reachability().Current() : engine::NetworkReach::None;
}

bool LienReseau::Joignable(engine::Engine& e) {
  const auto* client = e.GetSystem<engine::realtime::RealtimeClient>();
  // Tested first, so Reseau decides only when no connection is up.
  if (client && client->IsConnected()) return true;
  return Reseau(e) != engine::NetworkReach::None;
}

}  // namespace game
