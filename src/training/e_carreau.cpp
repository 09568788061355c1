#include "training/e_carreau.h"

#include "play/carreau_base_impl.h"

namespace game {

template class CarreauBase<EJeu>;

}  // namespace game
