/*
 * Sends the solo level's start and completion events with the level number, which is read once at
 * the start, so a later change of Progression::Level does not alter the completion event.
 */
#include "profile/event_manager.h"

#include "engine/platform/reachability.h"
#include "profile/device_services.h"
#include "profile/progression.h"

namespace game {

void EventManager::Start() {
  lvl = Progression::Level;
  PostStart();
}

void EventManager::PostStart() { Post("V2level_start"); }

void EventManager::PostComplete() { Post("V2level_complete"); }

void EventManager::Post(const char* event) {
  DeviceServices* device = DeviceServices::Of(engine());
  if (!device || device->reachability().Current() != engine::NetworkReach::MobileData) return;
  // Refreshed for each event sent, from the current lvl.
  niveau = std::to_string(lvl);
  device->usageEvents().Send(event, {{"V2level_index", niveau}});
}

}  // namespace game
