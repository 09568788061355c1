// The computer's named throws. The rules and the checks work on the index;
// the texts are for the throw model's error and the logs. Entry 7 is never
// proposed and has no text.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace game {

class CatalogueIA {
 public:
  CatalogueIA() = delete;

  enum Coup {
    kInconnu = -1,
    kPointeSimple = 0,
    kPointeDroite = 1,
    kPointeGauche = 2,
    kLob = 3,
    kTir = 4,
    kTirPousse = 5,
    kTirBouchon = 6,
    kPlaceEntre = 8,
    kPlaceOppose = 9,
    kPousseDroite = 10,
    kPousseGauche = 11,
    kPousseSimple = 12,
  };

  static constexpr std::array<std::string_view, 13> Textes = {
      "pointe simple", "pointe droite", "pointe gauche", "lob",
      "tir",           "tir pousse",    "tir bouchon",   "",
      "place entre",   "place oppose",  "pousse droite", "pousse gauche",
      "pousse simple"};

  static std::string_view Texte(Coup c) { return Textes[static_cast<std::size_t>(c)]; }
  // The throw of a text; kInconnu for any other, the empty text included.
  static Coup De(std::string_view texte) {
    if (texte.empty()) return kInconnu;
    const auto it = std::find(Textes.begin(), Textes.end(), texte);
    return it == Textes.end() ? kInconnu : static_cast<Coup>(it - Textes.begin());
  }
};

}  // namespace game
