#include "menu/intro.h"

#include "menu/menu_principal.h"

namespace game {

void Intro::Starter() {
  Apparition = true;
  MenuPrincipal::FinIntro = true;
}

void Intro::RegleFin() { MenuPrincipal::FinIntro = true; }

}  // namespace game
