/*
 * Runs the toss from call to verdict: Lance stores the call and starts the flip, Posee keeps the
 * face the coin came down on, and WaitFin reports the comparison to the controller after the wait.
 */
#include "multiplayer_play/piece_multi.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "play/piece_base_impl.h"

namespace game {

template class PieceBase<MultiManager>;

using engine::Log;

void PieceMulti::Start() {
  PieceBase::Start();
  if (!mm) mm = engine().FindComponent<MultiManager>();
}

void PieceMulti::Lance(bool lanceurBlanc, bool choixPile) {
  Log::Info("Lance piece  blanc: ", lanceurBlanc, " choix pile: ", choixPile);
  LanceurBlanc = lanceurBlanc;
  ChoixPile = choixPile;
  StartRoutine(ShootRoutine());
}

void PieceMulti::Posee() {
  // Read once, as it comes down: a later bounce does not change it.
  Pile = PileDessus();
  StartRoutine(WaitFin());
}

engine::Routine PieceMulti::WaitFin() {
  co_await engine::Seconds(kAttenteResultat);
  // The call wins when the two flags agree, so heads called (false) with heads up (false) also
  // gives true.
  const bool commence = Pile == ChoixPile;
  Log::Info("shoot, Pile : ", Pile, " choix pile ", ChoixPile, commence ? " => Commence" : " => Perdu");
  if (mm) mm->FinTos(commence, transform().position(), Pile);
}

}  // namespace game
