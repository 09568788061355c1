// The rooms the service's lobby announces, one entry per room name: each
// change replaces the room's entry, or drops it once the room is removed,
// closed, full or empty. The order is the order rooms were first seen.
#pragma once

#include <string_view>
#include <vector>

#include "engine/services/realtime/protocol/messages.h"

namespace game {

class CacheSalles {
 public:
  using Salle = engine::realtime::RoomListEntry;

  void Applique(const std::vector<Salle>& changements);
  // At every lobby join: a room gone meanwhile would otherwise stay listed.
  void Vide() { salles_.clear(); }
  const std::vector<Salle>& salles() const { return salles_; }

  // Not removed, open, at least one player and a seat free.
  static bool Ouverte(const Salle& s);

 private:
  std::vector<Salle> salles_;
};

}  // namespace game
