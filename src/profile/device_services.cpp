/*
 * Ties the settings store to the engine's life: construction binds it to Progression, destruction
 * unbinds it, and each frame retries held writes before the notice is given the combined state.
 */
#include "profile/device_services.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/local_games_service.h"
#include "profile/progression.h"

namespace game {

// appData_ is declared first, so it already holds the moved value when the members after it ask
// for its folders; the parameter itself is moved from by then.
DeviceServices::DeviceServices(engine::Engine& engine, engine::AppData appData)
    : EngineSystem(engine),
      appData_(std::move(appData)),
      store_(appData_.DataFolder() / engine::SettingsStore::kFileName),
      usageEvents_(appData_.StateFolder() / "events.jsonl"),
      gamesServiceIds_(SocialSettings::ForDataFolder(appData_.DataFolder())) {
  engine::AppData::RemoveLeftovers(appData_.DataFolder());
  Progression::UseStore(&store_);
}

DeviceServices::~DeviceServices() {
  // A store that another instance has bound since is left in place.
  if (Progression::Store() == &store_) Progression::UseStore(nullptr);
}

engine::SaveState DeviceServices::saveState() const {
  engine::SaveState state = store_.saveState();
  if (const auto* service = engine().GetSystem<engine::LocalGamesService>())
    state = std::max(state, service->saveState());
  return state;
}

void DeviceServices::BeginFrame() {
  const double now = engine().time().realTime;
  // Real time spaces the retries, and only while changes are held.
  if (store_.saveState() == engine::SaveState::Held && now - lastRetry_ >= engine::SqliteFile::kRetrySeconds) {
    lastRetry_ = now;
    store_.Retry();
  }
  notice_.Show(engine(), saveState());
}

DeviceServices* DeviceServices::Of(const engine::Engine& engine) {
  DeviceServices* device = engine.GetSystem<DeviceServices>();
  if (!device) engine::Log::Error("no device services in this engine");
  return device;
}

}  // namespace game
