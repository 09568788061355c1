// A menu page whose own screen is not built yet: the full-page frame, a
// notice saying so, and a back button that goes through the navigation
// table with the value that leaves this page in it.
#pragma once

#include "menu/ui_menu.h"

namespace game {

class PageAVenir : public UiMenu {
 public:
  enum Slots { kCadre, kMilieu, kInterieur, kAvis, kRetour, kLibelle, kSlots };

  int Numero = 0;

  // The back button's value in the navigation table, by page number.
  static int ValeurRetour(int page);

  void Generate() override;
  void Place() override;
  void SetTextes() override;
};

}  // namespace game
