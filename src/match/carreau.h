// The solo match's carreau detector.
#pragma once

#include "match/principal.h"
#include "play/carreau_base.h"

namespace game {

class Carreau final : public CarreauBase<Principal> {};

}  // namespace game
