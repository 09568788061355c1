// The three roles of a device in a match. The master side referees and
// simulates: offline the only device, online the room's master. Offline
// there is no room, so a step for the online master alone never runs there.
#pragma once

namespace engine {
class Engine;
}

namespace game {

class RolesPartie {
 public:
  RolesPartie() = delete;

  // Offline, or the room's master client.
  static bool CoteMaitre(const engine::Engine& e);
  // Online and the room's master client.
  static bool MaitreEnLigne(const engine::Engine& e);
  // Online and not the master.
  static bool Client(const engine::Engine& e);
};

}  // namespace game
