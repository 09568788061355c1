/*
 * Gives the shared path test the jack, found by name, and the computer's own balls, picked out of
 * Principal's Boules.
 */
#include "match/ia_valide.h"

#include "match/ia_principal.h"
#include "match/ia_propose.h"
#include "match/principal.h"
#include "play/ia_noms.h"
#include "play/ia_valide_base_impl.h"

namespace game {

template class IAValideBase<ModeIASolo>;

engine::SceneObject* IAValide::TrouveBouchon() { return engine().Find(Principal::kCopieBouchon); }

std::vector<engine::Ref<engine::SceneObject>> IAValide::BoulesPropres() const {
  std::vector<engine::Ref<engine::SceneObject>> noires;
  const Principal* principal = Main ? Main->GetComponent<Principal>() : nullptr;
  if (!principal) return noires;
  // Empty references are skipped, and balls that Col::Sort has erased from Boules no longer appear
  // here.
  for (const auto& b : principal->Boules)
    if (b && IANoms::Noire(*b)) noires.push_back(b);
  return noires;
}

}  // namespace game
