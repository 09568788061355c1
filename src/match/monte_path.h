// The solo's scoring flight: the shared flight to the side's board, where
// each arrival pops that side's total and adds one point; it stops as soon
// as the match is over.
#pragma once

#include "play/monte_path_base.h"

namespace game {

class MontePath : public MontePathBase {
 public:
  bool RemonteBlanche = true;

  void Monte(int scoreMene);

 protected:
  const ReglesMode& Regles() const override;
  SonsManageur* Sons() const override;
  bool Arret() const override;
  void Marque() override;
  void Termine() override;
};

}  // namespace game
