// What closing the seat dialog makes of its seat, from the values the dialog
// collected: a computer player, a same-screen player, an emptied seat, or
// nothing. A kind chosen without its ball set keeps the dialog open.
#pragma once

#include <string>

namespace game {

struct ValeursDialogue {
  bool reserve = false;  // the seat is reserved for a favourite
  int niveau = -1;
  float jaugeTir = -1, jaugePointe = -1;
  std::string nom;
  bool choixIA = false, choixJoueur = false;
  int boulesIA = -1, boulesJoueur = -1;
};

enum class Fermeture {
  Ordinateur,  // a computer player with the computer block's ball set
  MemeEcran,   // a same-screen player with its block's ball set
  Vide,        // the seat emptied
  Incomplet,   // values incomplete: nothing changes
  Reste,       // a kind chosen without a ball set: the dialog stays
};

Fermeture FermetureDialogue(const ValeursDialogue& v);

}  // namespace game
