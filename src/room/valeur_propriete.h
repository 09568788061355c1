// A room or player property read by type: a value of another type counts as
// missing, as an absent one does.
#pragma once

#include <string>
#include <variant>

#include "engine/services/realtime/protocol/value.h"

namespace game {

template <class T>
const T* ValeurPropriete(const engine::realtime::Properties& proprietes, const std::string& cle) {
  auto it = proprietes.find(cle);
  return it == proprietes.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace game
