/*
 * Looks a set number up in fixed tables and turns gauges into throw parameters by plain
 * arithmetic, keeping no state between calls. An unknown number returns false and leaves `out`
 * untouched.
 */
#include "play/jeux_de_boules.h"

#include <cmath>

namespace game {

bool JeuxDeBoules::JaugesDuJeu(int index, bool joueur, float jaugePointe, float jaugeTir, Jauges& out) {
  switch (index) {
    case 0: out = {0.2f, 0.92f}; return true;
    case 1: out = {0.6f, 0.92f}; return true;
    case 2: out = {0.4f, 0.96f}; return true;
    case 3: out = {0.8f, 0.98f}; return true;
    case kJeuReglable:
      out = joueur ? Jauges{jaugePointe, 0.9f + jaugeTir * 0.1f} : Jauges{1, 1};
      return true;
    default: return false;
  }
}

bool JeuxDeBoules::JaugesDuProfil(int jeu, JaugesProfil& out) {
  switch (jeu) {
    case 1: out = {0.2f, 0.2f}; return true;
    case 2: out = {0.2f, 0.6f}; return true;
    case 3: out = {0.6f, 0.2f}; return true;
    case 4: out = {0.8f, 0.8f}; return true;
    default: return false;
  }
}

JeuxDeBoules::Parametres JeuxDeBoules::Calcule(Jauges jauges, float decalage) {
  const float j = jauges.pointe;
  Parametres p;
  // Above 0.5 the gauge counts extra: 0.8 with no offset gives 1.8 + 0.45 = 2.25, and an arrow of
  // 3.4 - 1.2 = 2.2.
  p.resistance = 1 + j + (j - 0.5f) * decalage;
  if (j > 0.5f) p.resistance += 1.5f * (j - 0.5f);
  p.longFleche = std::fabs(5.2f - (1 + j)) - 1.5f * j;
  p.rebond = jauges.rebond;
  return p;
}

}  // namespace game
