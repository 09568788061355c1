// A typed value as the realtime service carries it: a property value or a
// remote call's argument. The type travels with the value.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine::realtime {

using Bytes = std::vector<std::uint8_t>;

// A player of the room, by actor number.
struct PlayerRef {
  std::int32_t actor = 0;
  bool operator==(const PlayerRef&) const = default;
};

// std::monostate is "no value": in a property change it removes the key.
using Value = std::variant<std::monostate, bool, std::int32_t, float, std::string, Bytes, PlayerRef>;

// Custom properties of a room or a player, by key.
using Properties = std::map<std::string, Value>;

}  // namespace engine::realtime
