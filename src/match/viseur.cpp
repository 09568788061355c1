/*
 * Compiles the reticle template for Principal once, here, from its implementation header.
 */
#include "match/viseur.h"

#include "play/viseur_base_impl.h"

namespace game {

template class ViseurBase<Principal>;

}  // namespace game
