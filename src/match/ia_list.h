// The solo computer's candidate list: the shared rules with the solo's
// level, style and ball counts.
#pragma once

#include "match/mode_ia_solo.h"
#include "play/ia_liste_base.h"

namespace game {

class IAList final : public IAListeBase<ModeIASolo> {
 public:
  IAList() = delete;
};

}  // namespace game
