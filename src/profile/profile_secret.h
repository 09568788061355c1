// The profile's secret: proves its user id to the realtime service. Made once
// from the system's random source, kept in the stored settings beside the id,
// never logged or shown.
#pragma once

#include <string>

namespace engine {
class SettingsStore;
}

namespace game {

class ProfileSecret {
 public:
  static constexpr const char* kKey = "secret";
  // The stored secret, made and stored first when there is none; empty, with
  // an error log, when the system gives no random bytes.
  static std::string Get(engine::SettingsStore& store);
};

}  // namespace game
