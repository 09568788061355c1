// The multiplayer computer player's candidate list: the shared rules with
// the thrower's level and style and his team's balls.
#pragma once

#include "multiplayer_play/mode_ia_multi.h"
#include "play/ia_liste_base.h"

namespace game {

class MIAListe final : public IAListeBase<ModeIAMulti> {
 public:
  MIAListe() = delete;
};

}  // namespace game
