/*
 * Each reader checks that the key exists, reads it as its own type, and on a zero or empty result
 * reads it again as the other two types. Something non-zero or non-empty there shows a value of
 * another kind.
 */
#include "profile/store_reader.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/settings_store.h"

namespace game {

namespace {

// Returning nullopt_t lets every reader return this call directly, whatever its optional holds.
std::nullopt_t Unreadable(std::string_view key, const char* kind) {
  engine::Log::Warning("stored value of \"", key, "\" is not a valid ", kind, "; read as absent");
  return std::nullopt;
}

}  // namespace

std::optional<int> StoreReader::Int(const engine::SettingsStore& store, std::string_view key) {
  if (!store.HasKey(key)) return std::nullopt;
  const int v = store.GetInt(key);
  // Text "abc" reads as int 0 but as a non-empty string, so it counts as absent; a stored 0
  // passes.
  if (v == 0 && (store.GetFloat(key) != 0.0f || !store.GetString(key).empty())) return Unreadable(key, "int");
  return v;
}

std::optional<float> StoreReader::Float(const engine::SettingsStore& store, std::string_view key) {
  if (!store.HasKey(key)) return std::nullopt;
  const float v = store.GetFloat(key);
  // NaN is not equal to zero, so the next test alone would let it through.
  if (!std::isfinite(v)) return Unreadable(key, "float");
  if (v == 0.0f && (store.GetInt(key) != 0 || !store.GetString(key).empty())) return Unreadable(key, "float");
  return v;
}

std::optional<std::string> StoreReader::Text(const engine::SettingsStore& store, std::string_view key) {
  if (!store.HasKey(key)) return std::nullopt;
  std::string v = store.GetString(key);
  if (v.empty() && (store.GetInt(key) != 0 || store.GetFloat(key) != 0.0f)) return Unreadable(key, "text");
  return v;
}

}  // namespace game
