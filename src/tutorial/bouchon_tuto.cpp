/*
 * Compiles the shared jack base's definitions for the tutorial's controller.
 */
#include "tutorial/bouchon_tuto.h"

#include "play/bouchon_base_impl.h"

namespace game {

template class BouchonBase<PrincipalTuto>;

}  // namespace game
