/*
 * Instantiates the shared carreau detector for the solo match's Principal.
 */
#include "match/carreau.h"

#include "play/carreau_base_impl.h"

namespace game {

template class CarreauBase<Principal>;

}  // namespace game
