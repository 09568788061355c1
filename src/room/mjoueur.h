// The player record of a multiplayer seat and match player: the fields the
// lobby fills and those the match keeps. Built with named fields, or by
// `Cree` in the lobby's order, never by position.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/services/realtime/protocol/value.h"

namespace engine {
class SceneObject;
}

namespace game {

struct Mjoueur {
  std::string nom{};
  int niv = 0;
  int bou = 0;  // ball set 0 to 4
  int equ = 0;  // team: 1 white, 2 black, 0 none
  int latence = 0;
  int owner = 0;
  int actorNb = 0;
  int Ping = -1;
  int nivMj = 0;
  int ResteBoules = 0;  // balls left in the mène, kept where the match is refereed
  float j1 = 0.0f;      // in the lobby, the shooting gauge; in the match, pointing + 1
  float j2 = 0.0f;      // in the lobby, the pointing gauge; in the match, the rebound
  float fleche = 0.0f;
  float rebond = 0.0f;
  float resistance = 0.0f;
  engine::Ref<engine::SceneObject> go{};
  engine::Ref<engine::SceneObject> UiScore{};
  // The balls thrown in a mène, the next one at index ResteBoules.
  std::vector<engine::Ref<engine::SceneObject>> Boules{};
  std::vector<engine::Ref<engine::SceneObject>> UiBoules{};
  // The room player holding the seat, by actor number; none for the others.
  std::optional<engine::realtime::PlayerRef> Player{};

  // The lobby's way of making a record, its arguments in the lobby's order.
  static Mjoueur Cree(int actorNb, int owner, std::string nom, int niv, int bou, int equ, float j1, float j2,
                      engine::Ref<engine::SceneObject> go, std::optional<engine::realtime::PlayerRef> player,
                      int ping, int nivMj) {
    return Mjoueur{.nom = std::move(nom), .niv = niv, .bou = bou, .equ = equ, .owner = owner, .actorNb = actorNb,
                   .Ping = ping, .nivMj = nivMj, .j1 = j1, .j2 = j2, .go = std::move(go), .Player = player};
  }
};

}  // namespace game
