#include "training/e_col_boule.h"

#include "engine/physics/collider.h"
#include "field/build_scene.h"
#include "training/e_logic.h"

namespace game {

void EColBoule::OnTriggerEnter(engine::Collider& other) {
  const engine::Transform* balle = transform().parent();
  if (!elo || !balle || EJeu::Bec != &balle->object()) return;
  engine::SceneObject& o = other.object();
  const bool sol = o.name() == "sol";
  if (!sol && o.layer() != BuildScene::kCoucheBords && o.tag() == "Ecol") {
    // A loose "Ecol" collider belongs to no ball.
    if (const engine::Transform* p = o.transform().parent()) elo->Touche(p->object());
  } else if (sol) {
    if (elo->HitSol == engine::Vec3{}) elo->HitSol = transform().position();
    elo->Touche(o);
  }
}

}  // namespace game
