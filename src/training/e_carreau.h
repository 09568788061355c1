// A carreau detector of the training: only the thrown ball counts.
#pragma once

#include "play/carreau_base.h"
#include "training/e_jeu.h"

namespace game {

class ECarreau final : public CarreauBase<EJeu> {};

}  // namespace game
