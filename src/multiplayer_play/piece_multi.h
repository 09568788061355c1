// The coin of the multiplayer toss, flipped on the master side only: spun
// while high, read the moment it comes down (or where it lies when held up),
// and a second later reported to the match controller, which gives the
// first jack to the tosser's side when the call was right.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "multiplayer/multi_manager.h"
#include "play/piece_base.h"

namespace game {

class PieceMulti final : public PieceBase<MultiManager> {
 public:
  static constexpr float kAttenteResultat = 1;

  engine::Ref<MultiManager> mm;  // the scene's controller, found when the coin starts
  bool LanceurBlanc = false;  // logged only: the outcome does not depend on it
  bool ChoixPile = false;     // the call: tails
  bool Pile = false;          // the result: tails up

  void Lance(bool lanceurBlanc, bool choixPile);

 protected:
  void Start() override;
  void Posee() override;

 private:
  engine::Routine WaitFin();
};

}  // namespace game
