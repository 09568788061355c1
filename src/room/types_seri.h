// The six records as custom types of the realtime client, in the order the
// messenger registers them, so that a record itself can be a remote-call
// argument or a property value.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <typeindex>

#include "room/codec_seri.h"

namespace game {

struct TypeSeri {
  std::uint8_t code;
  std::type_index type;  // what `serialise` expects to find in its argument
  Octets (*serialise)(const std::any& record);
  std::optional<std::any> (*deserialise)(std::span<const std::uint8_t> bytes);
};

const std::array<TypeSeri, 6>& TypesSeri();

}  // namespace game
