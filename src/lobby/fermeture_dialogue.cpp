/*
 * The tests run in priority order, so a reserved seat is emptied even with incomplete values.
 */
#include "lobby/fermeture_dialogue.h"

namespace game {

Fermeture FermetureDialogue(const ValeursDialogue& v) {
  if (v.reserve) return Fermeture::Vide;
  if (v.niveau == -1 || v.jaugePointe == -1 || v.jaugeTir == -1 || v.nom.empty()) return Fermeture::Incomplet;
  // With both kinds ready, the computer wins.
  if (v.choixIA && v.boulesIA != -1) return Fermeture::Ordinateur;
  if (v.choixJoueur && v.boulesJoueur != -1) return Fermeture::MemeEcran;
  if (!v.choixIA && !v.choixJoueur) return Fermeture::Vide;
  return Fermeture::Reste;
}

}  // namespace game
