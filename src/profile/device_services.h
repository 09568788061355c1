// The device as the game sees it: the settings store, the app data and state
// folders, the platform identity, the system language, internet reachability,
// the vibration, the usage-event sink and the games service's identifiers. One
// engine system owns them all; it binds its store to Progression for as long as it lives.
// While the store holds changes it cannot write, it tries again every few
// seconds, and the notice band tells the player (the games service's database
// counts too).
#pragma once

#include "engine/core/engine_system.h"
#include "engine/platform/app_data.h"
#include "engine/platform/platform_identity.h"
#include "engine/platform/reachability.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/system_language.h"
#include "engine/platform/vibration.h"
#include "profile/social_settings.h"
#include "profile/save_notice.h"
#include "profile/usage_event_sink.h"

namespace game {

class DeviceServices : public engine::EngineSystem {
 public:
  DeviceServices(engine::Engine& engine, engine::AppData appData);
  ~DeviceServices() override;

  // The system of this engine; null, with an error log, when none was added.
  static DeviceServices* Of(const engine::Engine& engine);

  const engine::AppData& appData() const { return appData_; }
  engine::SettingsStore& store() { return store_; }
  engine::PlatformIdentity& identity() { return identity_; }
  engine::SystemLanguage& language() { return language_; }
  engine::Reachability& reachability() { return reachability_; }
  engine::Vibration& vibration() { return vibration_; }
  UsageEventSink& usageEvents() { return usageEvents_; }
  const SocialSettings& gamesServiceIds() const { return gamesServiceIds_; }

  // The store's and the games service's state taken together.
  engine::SaveState saveState() const;

  void BeginFrame() override;

 private:
  engine::AppData appData_;
  engine::SettingsStore store_;
  engine::PlatformIdentity identity_;
  engine::SystemLanguage language_;
  engine::Reachability reachability_;
  engine::Vibration vibration_;
  UsageEventSink usageEvents_;
  SocialSettings gamesServiceIds_;
  SaveNotice notice_;
  double lastRetry_ = 0;
};

}  // namespace game
