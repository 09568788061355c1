// Page 0: the host of the mode carousel, its only widget, spawned anew at
// every visit so that it centres again on the last play mode opened.
#pragma once

#include "menu/ui_menu.h"

namespace game {

class UiMenu0 : public UiMenu {
 public:
  static constexpr int kSlots = 1;

  void Construit() override;
  void Generate() override;
  void Place() override {}
  void SetTextes() override {}
};

}  // namespace game
