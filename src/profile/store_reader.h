// Typed reads of the settings store that tell "absent" apart from a value.
// The store reads a key held as another kind as 0, 0.0 or ""; here such a
// value, and a float that is not finite, counts as absent and is logged.
// A value of the wrong kind that is itself zero or empty cannot be told from
// a stored zero and reads as one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class SettingsStore;
}

namespace game {

class StoreReader {
 public:
  static std::optional<int> Int(const engine::SettingsStore& store, std::string_view key);
  static std::optional<float> Float(const engine::SettingsStore& store, std::string_view key);
  static std::optional<std::string> Text(const engine::SettingsStore& store, std::string_view key);
};

}  // namespace game
