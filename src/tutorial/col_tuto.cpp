/*
 * Instantiates the shared out-of-play volume code for the tutorial's controller.
 */
#include "tutorial/col_tuto.h"

#include "play/col_base_impl.h"

namespace game {

template class ColBase<PrincipalTuto>;

}  // namespace game
