/*
 * Takes an object that enters the out volume out of play. A jack is handed to its own
 * Bouchon::Sortie; another entrant is erased from the match's Boules, marked with the kSortie
 * label and passed on to ColBase::Sort.
 */
#include "match/col.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "match/bouchon.h"
#include "match/ecran_jeu.h"
#include "play/col_base_impl.h"

namespace game {

template class ColBase<Principal>;

void Col::Sort(engine::SceneObject& entrant) {
  // A name match ends the call even when no Bouchon component is found, so such an object gets no
  // label.
  if (entrant.name().find("Coch") != std::string::npos) {
    if (Bouchon* coch = entrant.GetComponent<Bouchon>()) coch->Sortie();
    return;
  }
  if (Principal* principal = Controleur()) std::erase(principal->Boules, engine::Ref<engine::SceneObject>(&entrant));
  // The label faces the match camera where the ball went out.
  const engine::Quat face = Principal::mainCam ? Principal::mainCam->transform().rotation() : engine::Quat();
  engine().Spawn(EcranJeu::kSortie, entrant.transform().position(), face);
  ColBase::Sort(entrant);
}

}  // namespace game
