// What a device in a match asks of its link to the realtime service: the
// server clock as it reads it, and whether it reaches the internet. While
// its client is connected to the room server it does, whatever the
// machine's routes say (a server on this machine needs no network);
// otherwise as the device's network says.
#pragma once

#include <cstdint>

#include "engine/platform/reachability.h"

namespace engine {
class Engine;
}

namespace game {

class LienReseau {
 public:
  LienReseau() = delete;

  // 0 outside the service, until its first answer.
  static std::int32_t HeureServeur(const engine::Engine& e);
  static bool Joignable(engine::Engine& e);
  // The device's own network, for the logs.
  static engine::NetworkReach Reseau(engine::Engine& e);
};

}  // namespace game
