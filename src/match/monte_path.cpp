/*
 * Sends the balls that scored in a round up to the winning side's total, then clears the flags
 * that mark the animation. The sign of the round's score picks the side, and RemonteBlanche keeps
 * that choice for every later arrival.
 */
#include "match/monte_path.h"

#include "engine/core/log.h"
#include "match/principal.h"
#include "match/ui_jeu.h"
#include "profile/sons_manageur.h"

namespace game {

using engine::Log;

void MontePath::Monte(int scoreMene) {
  Log::Info("Monte");
  SonsManageur* sons = Principal::SonsActifs();
  // A score of 3 goes to white; -2 goes to black, as would 0.
  RemonteBlanche = scoreMene > 0;
  if (RemonteBlanche) {
    if (sons) sons->CommentaireBon();
  } else if (sons) {
    sons->CommentaireMauvais();
  }
  const Objet& arrivee = RemonteBlanche ? UIB : UIN;
  if (arrivee) path[0] = arrivee->transform().position();
  Principal* principal = Main ? Main->GetComponent<Principal>() : nullptr;
  Choisit(principal ? principal->Classement : std::vector<Objet>{}, scoreMene, "add ");
  Remonte();
}

const ReglesMode& MontePath::Regles() const { return Principal::kRegles; }

SonsManageur* MontePath::Sons() const { return Principal::SonsActifs(); }

bool MontePath::Arret() const { return Principal::Fin; }

// Called per arrival and adds one point: three arrivals take a total of 7 to 10.
void MontePath::Marque() {
  if (!Main) return;
  const bool blanc = RemonteBlanche;
  if (UIJeu* ui = Main->GetComponent<UIJeu>()) ui->PopScore(blanc);
  if (Principal* principal = Main->GetComponent<Principal>())
    principal->RegleScoreTotal(blanc, (blanc ? Principal::ScoreBlanc : Principal::ScoreNoir) + 1);
}

void MontePath::Termine() {
  boules.clear();
  Principal::AnimFin = false;
  Principal::Montee = false;
}

}  // namespace game
