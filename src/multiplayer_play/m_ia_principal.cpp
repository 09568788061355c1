/*
 * Ties the shared computer driver to the match: level and ball set come from the player to throw,
 * the jack from the pool, and the aim goes to the reticle. A missing reticle makes the aiming
 * steps do nothing, and a missing pool gives a null jack.
 */
#include "multiplayer_play/m_ia_principal.h"

#include "engine/core/log.h"
#include "multiplayer/boules_manager.h"
#include "multiplayer/multi_manager.h"
#include "multiplayer_play/m_boules.h"
#include "multiplayer_play/m_coch.h"
#include "multiplayer_play/m_ia_propose.h"
#include "multiplayer_play/m_viseur.h"
#include "play/ia_principal_base_impl.h"

namespace game {

template class IAPrincipalBase<ModeIAMulti>;

using MM = MultiManager;

MIAPrincipal* MIAPrincipal::De(const engine::Ref<engine::SceneObject>& objet) {
  return objet ? objet->GetComponent<MIAPrincipal>() : nullptr;
}

int MIAPrincipal::Niveau() const { return ModeIAMulti::Niveau(); }

int MIAPrincipal::RetourneType() {
  if (!MM::Jec) return Type;
  const int type = ModeIAMulti::StyleDe(*MM::Jec);
  // A set number out of range is logged but still played: -1, for instance, becomes set 0.
  if (type != MM::Jec->bou) engine::Log::Error("Type IA ", MM::Jec->bou, " hors limites: ", type);
  return type;
}

engine::SceneObject* MIAPrincipal::BouchonDuTour() { return bm ? bm->Coch.get() : nullptr; }

void MIAPrincipal::Montre(bool tire, engine::Vec3 cible) {
  if (!Mvis) return;
  Mvis->Montre(tire);
  Mvis->UpdateCible(cible, false);
}

void MIAPrincipal::Vise(engine::Vec3 cible) {
  if (Mvis) Mvis->UpdateCible(cible, false);
}

void MIAPrincipal::Lache(engine::SceneObject& bec, bool tire) {
  // The jack is told by its name and thrown without a style; `tire` reaches only a ball.
  if (IANoms::Bouchon(bec)) {
    if (MCoch* c = bec.GetComponent<MCoch>()) c->Shoot();
  } else if (MBoules* b = bec.GetComponent<MBoules>()) {
    b->Shoot(tire);
  }
}

}  // namespace game
