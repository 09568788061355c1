// Page 7: the first-run dialog. The player types a nickname and may pick
// the language; a valid nickname is stored as soon as editing ends, and OK
// then leads to the carousel. A refused entry blinks its reason in red in
// the field for 2 s.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "menu/ui_menu.h"

namespace game {

class UiMenu7 : public UiMenu {
 public:
  enum Slots {
    kCadre,
    kMilieu,
    kInterieur,
    kLangues,
    kLibelleLangues,
    kTitre,
    kChamp,
    kIndication,
    kSaisie,
    kOk,
    kLibelleOk,
    kSlots
  };
  static constexpr int kLongueurMax = 15;
  static constexpr double kDureeErreur = 2.0;

  std::string TexteRetour;
  bool Valide = false;
  bool Clignotte = false;

  // A nickname's length in 16-bit text units: a character outside the basic
  // plane counts 2.
  static int Unites(std::string_view utf8);
  // The empty text or spaces only, however many.
  static bool Vide(std::string_view texte);

  void Construit() override;
  void Generate() override;
  void Place() override;
  void SetTextes() override;
  void Clic(int val) override;
  void SetName();
  void ClicSetReglages();
  void Cache(bool masque);
  engine::Routine Error(std::string val);

 private:
  std::string Texte() const;
  // Menu text 52 for a blank entry, 53 for a too long one, "" for a nickname.
  static int Refus(std::string_view texte);
};

}  // namespace game
