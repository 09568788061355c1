/*
 * Gives the shared path test the pool's jack and the thrower's own balls that are in play.
 */
#include "multiplayer_play/m_ia_valide.h"

#include "multiplayer/boules_manager.h"
#include "multiplayer_play/m_ia_principal.h"
#include "multiplayer_play/m_ia_propose.h"
#include "play/ia_valide_base_impl.h"

namespace game {

template class IAValideBase<ModeIAMulti>;

engine::SceneObject* MIAValide::TrouveBouchon() { return bm ? bm->Coch.get() : nullptr; }

std::vector<engine::Ref<engine::SceneObject>> MIAValide::BoulesPropres() const {
  std::vector<engine::Ref<engine::SceneObject>> propres;
  if (!bm) return propres;
  // A ball at z -2 is left out, one at -1.5 kept. AMoi reads MesBoules, so an empty list there
  // gives an empty result here.
  for (const auto& b : bm->Collection)
    if (b && b->transform().position().z > kZEnJeu && MIAPropose::AMoi(*b)) propres.push_back(b);
  return propres;
}

}  // namespace game
