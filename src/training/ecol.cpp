#include "training/ecol.h"

#include "engine/physics/rigidbody.h"
#include "play/col_base_impl.h"
#include "training/e_logic.h"

namespace game {

template class ColBase<EJeu>;

// A ball enters by its sphere, on a child of its body: the ball leaves.
void Ecol::Sort(engine::SceneObject& entrant) {
  if (!elo) elo = dynamic_cast<ELogic*>(Controleur());
  engine::Rigidbody* corps = entrant.GetComponentInParent<engine::Rigidbody>();
  if (elo) elo->Out(corps ? corps->object() : entrant);
}

}  // namespace game
