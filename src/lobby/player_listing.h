// One player of the room panel's list. On the room's master, a player's
// properties become the record of his seat, published to the room; the
// lobby runs this once per device for every change, whatever the listings.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/services/realtime/protocol/value.h"
#include "engine/services/realtime/realtime_listener.h"

namespace game {

class MLobby;

class PlayerListing : public engine::Component {
 public:
  std::optional<engine::realtime::PlayerRef> Player;
  engine::Ref<MLobby> ml;

  void SetPlayerInfo(engine::realtime::PlayerRef player) { Player = player; }

  // The master publishes the record of each seat this player holds, once his
  // properties are usable.
  static void ProprietesChangees(MLobby& ml, const engine::realtime::RoomPlayer& joueur);
};

}  // namespace game
