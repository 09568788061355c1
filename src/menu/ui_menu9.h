// Page 9: the tutorial offer, shown in place of the level board to a player
// who has not begun the solo career. "Oui" leaves for the tutorial; "Non"
// makes level 1 reachable and opens the board (the navigation table's row).
#pragma once

#include "menu/ui_menu.h"

namespace game {

class UiMenu9 : public UiMenu {
 public:
  enum Slots { kCadre, kMilieu, kInterieur, kTitre, kTexte, kNon, kLibelleNon, kOui, kLibelleOui, kSlots };
  static constexpr int kValeurNon = 1, kValeurOui = 2;

  // A build replaces the widgets of an earlier one at once.
  void Generate() override;
  void Place() override;
  void SetTextes() override;

 private:
  // A button in `slot`, its label in the next slot, clicking `valeur`.
  void Bouton(int slot, int valeur);
};

}  // namespace game
