#include "training/ecol.h"

#include "play/col_base_impl.h"
#include "training/e_logic.h"

namespace game {

template class ColBase<EJeu>;

void Ecol::Sort(engine::SceneObject& entrant) {
  if (!elo) elo = dynamic_cast<ELogic*>(Controleur());
  if (elo) elo->Out(entrant);
}

}  // namespace game
