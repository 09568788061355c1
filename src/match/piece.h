// The coin of the solo's toss: the player picks a face on the message
// panel, the coin is flipped and read once it rests; the player throws the
// first jack when the face up is the one picked.
#pragma once

#include "match/principal.h"
#include "play/piece_base.h"

namespace game {

class Piece final : public PieceBase<Principal> {
 public:
  static inline bool ChoixPile = false;
  static inline bool Pile = false;

  void Shoot();

 protected:
  void Posee() override;
};

}  // namespace game
