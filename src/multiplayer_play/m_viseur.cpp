#include "multiplayer_play/m_viseur.h"

#include "play/viseur_base_impl.h"

namespace game {

template class ViseurBase<MultiManager>;

}  // namespace game
