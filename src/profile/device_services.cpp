#include "profile/device_services.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "profile/progression.h"

namespace game {

DeviceServices::DeviceServices(engine::Engine& engine, engine::AppData appData)
    : EngineSystem(engine),
      appData_(std::move(appData)),
      store_(appData_.DataFolder() / engine::SettingsStore::kFileName),
      usageEvents_(appData_.StateFolder() / "events.jsonl"),
      gamesServiceIds_(SocialSettings::ForDataFolder(appData_.DataFolder())) {
  Progression::UseStore(&store_);
}

DeviceServices::~DeviceServices() {
  if (Progression::Store() == &store_) Progression::UseStore(nullptr);
}

DeviceServices* DeviceServices::Of(const engine::Engine& engine) {
  DeviceServices* device = engine.GetSystem<DeviceServices>();
  if (!device) engine::Log::Error("no device services in this engine");
  return device;
}

}  // namespace game
