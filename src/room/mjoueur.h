// The player record of a multiplayer seat and match player: the fields the
// lobby fills. Built with named fields only, never by position.
#pragma once

#include <optional>
#include <string>

#include "engine/services/realtime/protocol/value.h"

namespace game {

struct Mjoueur {
  std::string nom{};
  int niv = 0;
  int bou = 0;  // ball set 0 to 4
  int equ = 0;  // team: 1 white, 2 black, 0 none
  int owner = 0;
  int actorNb = 0;
  int Ping = -1;
  int nivMj = 0;
  float j1 = 0.0f;  // in the lobby, the shooting gauge
  float j2 = 0.0f;  // in the lobby, the pointing gauge
  // The room player holding the seat, by actor number; none for the others.
  std::optional<engine::realtime::PlayerRef> Player{};
};

}  // namespace game
