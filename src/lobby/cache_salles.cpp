/*
 * Folds batches of room changes into a list searched by name; within a batch, the last change to a
 * room wins.
 */
#include "lobby/cache_salles.h"

#include <algorithm>

#include "engine/core/log.h"

namespace game {

using engine::Log;

bool CacheSalles::Ouverte(const Salle& s) {
  // A room with 3 of 4 players passes; 4 of 4 or 0 of 4 does not.
  return !s.removed && s.isOpen && s.playerCount >= 1 && s.playerCount < s.maxPlayers;
}

void CacheSalles::Applique(const std::vector<Salle>& changements) {
  Log::Info("Room list update: ", changements.size());
  for (const Salle& s : changements) {
    Log::Info(s.name, " removed ", s.removed, " open ", s.isOpen, " players ", static_cast<int>(s.playerCount), " / ",
              static_cast<int>(s.maxPlayers));
    auto tenue = std::find_if(salles_.begin(), salles_.end(), [&](const Salle& c) { return c.name == s.name; });
    if (!Ouverte(s)) {
      if (tenue != salles_.end()) {
        Log::Info("Remove ", s.name);
        salles_.erase(tenue);
      }
      continue;
    }
    Log::Info("Add ", s.name);
    // Overwriting in place keeps the room's position; one that was dropped and opens again goes to
    // the end.
    if (tenue != salles_.end()) *tenue = s;
    else salles_.push_back(s);
  }
  Log::Info("roominfos.count ", salles_.size());
}

}  // namespace game
