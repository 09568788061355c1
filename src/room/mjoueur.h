// The player record of a multiplayer seat and match player, as far as the
// seat record fills it; the lobby and the match add their links to it.
#pragma once

#include <cstdint>
#include <string>

namespace game {

struct Mjoueur {
  int actorNb = 0;
  int owner = 0;
  std::string nom;
  int niv = 0;
  int bou = 0;
  int equ = 0;
  float j1 = 0.0f;  // in the lobby, the shooting gauge
  float j2 = 0.0f;  // in the lobby, the pointing gauge
  int Ping = -1;
  int nivMj = 0;
};

}  // namespace game
