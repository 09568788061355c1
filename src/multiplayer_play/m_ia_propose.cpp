/*
 * Feeds the shared choice of a throw with the match's data. AvantSituation gathers the balls of
 * the thrower's team into MesBoules, and AMoi then searches that list to tell his balls from the
 * others, so the list must be filled before the front ball or target is judged.
 */
#include "multiplayer_play/m_ia_propose.h"

#include <algorithm>

#include "engine/core/log.h"
#include "multiplayer/boules_manager.h"
#include "multiplayer/multi_manager.h"
#include "multiplayer_play/m_ia_principal.h"
#include "multiplayer_play/m_ia_valide.h"
#include "play/ia_propose_base_impl.h"

namespace game {

template class IAProposeBase<ModeIAMulti>;

using MM = MultiManager;

bool MIAPropose::AMoi(const engine::SceneObject& o) {
  // Compares the objects themselves, not their names; anything absent from the list counts as not
  // his.
  return std::any_of(MesBoules.begin(), MesBoules.end(), [&o](const auto& b) { return b.get() == &o; });
}

void MIAPropose::AvantSituation() {
  // Emptied before the test, so that without a pool or a thrower no ball from an earlier turn
  // still passes as his own.
  MesBoules.clear();
  if (!bm || !MM::Jec) return;
  for (const auto& b : bm->Collection)
    if (b && ModeIAMulti::DeLEquipe(*b, MM::Jec->equ)) MesBoules.push_back(b);
}

void MIAPropose::ApresSituation() {
  if (Cible)
    engine::Log::Warning("========> Cible : ", Cible->name());
  else
    engine::Log::Warning("=======> Cible null ");
}

std::vector<engine::Ref<engine::SceneObject>> MIAPropose::LitClassement() const {
  if (!bm) return {};
  return bm->Classement;
}

engine::SceneObject* MIAPropose::TrouveBouchon() { return bm ? bm->Coch.get() : nullptr; }

int MIAPropose::LitScoreMene() const {
  if (!mm) return 0;
  return MM::Jec && MM::Jec->equ == 2 ? mm->scoreMeneBlanc : -mm->scoreMeneBlanc;
}

}  // namespace game
