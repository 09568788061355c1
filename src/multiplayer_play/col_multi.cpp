#include "multiplayer_play/col_multi.h"

#include "engine/physics/rigidbody.h"
#include "multiplayer/boules_manager.h"
#include "play/col_base_impl.h"

namespace game {

template class ColBase<MultiManager>;

void ColMulti::Sort(engine::SceneObject& entrant) {
  if (!mm) mm = Controleur();
  if (!mm) return;
  // A body's collider may sit on one of its children: the body leaves.
  engine::Rigidbody* corps = entrant.GetComponentInParent<engine::Rigidbody>();
  engine::SceneObject& objet = corps ? corps->object() : entrant;
  if (objet.name().find("Coch") != std::string::npos) {
    mm->SortieBouchon();
    return;
  }
  if (corps && mm->bm) mm->bm->Range(objet);
}

}  // namespace game
