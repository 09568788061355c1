/*
 * Instantiates the shared reticle's template code here for the tutorial's controller.
 */
#include "tutorial/viseur_tuto.h"

#include "play/viseur_base_impl.h"

namespace game {

template class ViseurBase<PrincipalTuto>;

}  // namespace game
