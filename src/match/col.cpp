#include "match/col.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "match/bouchon.h"
#include "match/ecran_jeu.h"
#include "match/principal.h"

namespace game {

void Col::Awake() {
  if (!Main) Main = engine().Find("Main");
}

void Col::OnTriggerEnter(engine::Collider& other) {
  engine::SceneObject& entrant = other.object();
  if (entrant.name().find("Coch") != std::string::npos) {
    if (Bouchon* coch = entrant.GetComponent<Bouchon>()) coch->Sortie();
    return;
  }
  if (Principal* principal = Main ? Main->GetComponent<Principal>() : nullptr)
    std::erase(principal->Boules, engine::Ref<engine::SceneObject>(&entrant));
  // The label faces the match camera where the ball went out.
  const engine::Quat face = Principal::mainCam ? Principal::mainCam->transform().rotation() : engine::Quat();
  engine().Spawn(EcranJeu::kSortie, entrant.transform().position(), face);
  engine().Destroy(entrant);
}

}  // namespace game
