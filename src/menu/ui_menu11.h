// Page 11: how two players play, on one screen (page 2) or over wifi (the
// multiplayer lobby); back to the carousel, or the settings.
#pragma once

#include <memory>

#include "engine/ui/sprite.h"
#include "menu/ui_menu.h"

namespace game {

class UiMenu11 : public UiMenu {
 public:
  // Each large button is three slots: its root, its button, its label.
  enum Slots {
    kUnEcran, kBoutonUnEcran, kLibelleUnEcran, kWifi, kBoutonWifi, kLibelleWifi, kRetour, kBoutonRetour,
    kLibelleRetour, kReglages, kBoutonReglages, kSlots
  };

  std::shared_ptr<const engine::Sprite> Reglages;  // the settings button's icon

  void Generate() override;
  void Place() override;
  void SetTextes() override;
  void Clic(int val) override;

 private:
  void Bouton(int racine, const char* nom, int valeur);
};

}  // namespace game
