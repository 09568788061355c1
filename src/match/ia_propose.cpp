/*
 * Feeds the shared proposal code with the solo match's data: ranking and score from Principal, the
 * jack found by name, and white balls as front ball and target. Without Main or its Principal the
 * ranking is empty and the score 0, the value IAList::MakeList takes for an even mène.
 */
#include "match/ia_propose.h"

#include "match/ia_principal.h"
#include "match/ia_valide.h"
#include "match/principal.h"
#include "play/ia_noms.h"
#include "play/ia_propose_base_impl.h"

namespace game {

template class IAProposeBase<ModeIASolo>;

std::vector<engine::Ref<engine::SceneObject>> IAPropose::LitClassement() const {
  const Principal* principal = Main ? Main->GetComponent<Principal>() : nullptr;
  if (!principal) return {};
  return principal->Classement;
}

engine::SceneObject* IAPropose::TrouveBouchon() { return engine().Find(Principal::kCopieBouchon); }

// The jack stored by IAPrincipal::BouchonDuTour wins; the one passed in is used only while that
// reference is empty.
const engine::SceneObject* IAPropose::BouchonConnu(const engine::SceneObject* coch) const {
  return IAPrincipal::Coch ? IAPrincipal::Coch.get() : coch;
}

bool IAPropose::DevantCompte(const engine::SceneObject& o) const { return IANoms::Blanche(o); }

bool IAPropose::CibleCompte(const engine::SceneObject& o) const { return IANoms::Blanche(o); }

int IAPropose::LitScoreMene() const {
  const Principal* principal = Main ? Main->GetComponent<Principal>() : nullptr;
  return principal ? principal->ScoreMene : 0;
}

}  // namespace game
