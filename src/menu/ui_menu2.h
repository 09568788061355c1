// Page 2: two players on one device. Each player picks a ball set (player
// 1's is stored, player 2's only shown), the decor is chosen among those the
// highest level reached has opened, and play leaves for scene 4.
#pragma once

#include <array>
#include <memory>

#include "engine/core/routine.h"
#include "engine/render/texture.h"
#include "engine/core/vec.h"
#include "menu/ui_menu.h"

namespace game {

class UiMenu2 : public UiMenu {
 public:
  enum Slots {
    kCadre, kMilieu, kInterieur, kNom, kRetour, kLibelleRetour, kNiveau, kBande, kFondBoules, kJouer, kLibelleJouer,
    kTitreJ1, kTitreJ2, kBoulesJ1, kBoulesJ2 = kBoulesJ1 + 5, kTitreDecors = kBoulesJ2 + 5, kFondDecor, kDecor,
    kBandeJ2, kBandeJ1, kDecors, kAnneauJ1 = kDecors + 5, kAnneauJ2, kAnneauDecor, kSlots
  };
  static constexpr int kValeurRetour = 1, kValeurJouer = 2;

  std::array<std::shared_ptr<engine::Texture>, 5> Fonds;  // decor d at [d - 1]
  engine::Color gris{0.5f, 0.5f, 0.5f, 1};
  int Boules1 = 0, Boules2 = 0, Decor = 0;

  void Construit() override;
  void Generate() override;
  void Place() override;
  void SetTextes() override;
  void Clic(int val) override;

  // 1 to 5 player 1's sets (stored), 6 to 10 player 2's.
  void SelectBoules(int v);
  // Decor button 1 to 5 (0 reads as 1); the courts' decor d - 1 is stored.
  void SelectDecors(int v);

 private:
  engine::Routine Init();
  void Bouton(int slot, const char* modele, int valeur);
  void Anneau(int anneau, int cible);
};

}  // namespace game
