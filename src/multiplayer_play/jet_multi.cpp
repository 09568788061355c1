/*
 * Picks one of four error draws of `ModeleLancer`, by shot or point and by computer or person, and
 * stores the result in a `Jet` that starts with no error and no added length.
 */
#include "multiplayer_play/jet_multi.h"

#include <algorithm>

#include "engine/core/log.h"
#include "play/jeux_de_boules.h"
#include "play/modele_lancer.h"
#include "room/codes_sieges.h"
#include "room/mjoueur.h"

namespace game {

// Level 10 gives 0.33; from level 31 on, 1.023 and above is cut to 1.
float JetMulti::Precision(int niveau) { return std::clamp(static_cast<float>(niveau) * 0.033f, 0.0f, 1.0f); }

Jet JetMulti::Cree(float distance, bool tire, bool scaleFixe, const Mjoueur& lanceur, std::string_view solution,
                   float cercle) {
  Jet jet{distance, !tire, 0, 0};
  if (scaleFixe) return jet;
  const bool ordinateur = lanceur.owner == kOwnerOrdinateur;
  if (tire) {
    const float levee = ModeleLancer::LeveeTir(distance);
    if (ordinateur) {
      // Starts equal to `levee`, so the added length is 0 unless the draw changes it.
      float levee2 = levee;
      jet.erreur = ModeleLancer::ErreurTirIA(Precision(lanceur.niv), solution, levee, levee2);
      jet.longueur = levee2 - levee;
    } else {
      jet.erreur = ModeleLancer::ErreurTirJoueur(cercle);
    }
    return jet;
  }
  if (ordinateur) {
    // A ball set from another device: only sets 0 to 4 exist.
    const int jeu = std::clamp(lanceur.bou, 0, JeuxDeBoules::kJeux - 1);
    if (jeu != lanceur.bou) engine::Log::Error("Jeu de boules ", lanceur.bou, " hors limites: ", jeu);
    float allonge = 0;
    jet.erreur = ModeleLancer::ErreurPointeIA(lanceur.niv, Precision(lanceur.niv), jeu, solution, allonge);
    jet.longueur = allonge;
  } else {
    jet.erreur = ModeleLancer::ErreurPointeJoueur(cercle);
  }
  return jet;
}

}  // namespace game
