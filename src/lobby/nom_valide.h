// The one check of the names a player types: the nickname and the match name.
#pragma once

#include <cstddef>
#include <string_view>

namespace game {

class NomValide {
 public:
  NomValide() = delete;

  static constexpr std::size_t kJoueur = 14, kPartie = 12;

  // 1 to `max` code points, no "|" (the room name's separator), and not
  // white space only (space, tab, no-break space).
  static bool Verifie(std::string_view nom, std::size_t max);
};

}  // namespace game
