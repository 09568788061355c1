// The seat widget's pictures: the five type icons (master, player,
// computer, same screen, favourite) and the four connection bars drawn in
// code, with the plate, cup, spinner and arrows of the lobby.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/sprite.h"

namespace game {

struct ArtLobby;

struct ArtSieges {
  using Sprite = std::shared_ptr<const engine::Sprite>;
  std::vector<Sprite> types{}, pings{};
  // Shared with the rest of the lobby.
  Sprite plaque{}, coupe{}, attente{}, fleches[2]{};
  static ArtSieges Dessine(const ArtLobby& lobby);
};

}  // namespace game
