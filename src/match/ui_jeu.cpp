#include "match/ui_jeu.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "match/principal.h"
#include "profile/sons_manageur.h"

namespace game {

using engine::Log;

void UIJeu::RegleScoreMene(int score) {
  if (SonsManageur* sons = Principal::SonsActifs()) sons->ChangeNiveauCigales(score);
  std::string texte = score >= 1 ? "+" : "";
  texte += std::to_string(score);
  texteScoreMene = std::move(texte);
}

void UIJeu::RegleScoreTotal(bool blanc, int score) {
  Log::Info("RegleScoreTotal , blanc ", blanc ? "True" : "False", " score ", score);
  std::string texte = std::to_string(score);
  texte += " / 13";
  (blanc ? texteTotalBlanc : texteTotalNoir) = std::move(texte);
}

void UIJeu::UIBoulesRestantes() {
  if (Principal::ResteBlanc >= 0 && Principal::ResteBlanc <= 3) iconesBlanc = Principal::ResteBlanc;
  if (Principal::ResteNoir >= 0 && Principal::ResteNoir <= 3) iconesNoir = Principal::ResteNoir;
}

void UIJeu::RegleTirePointe(bool blanc) { pointeAffiche = blanc ? Principal::BlancPointe : Principal::NoirPointe; }

void UIJeu::ForcePointe() {
  if (!Principal::MonTour || Principal::BlancPointe) return;
  Principal::BlancPointe = true;
  pointeAffiche = true;
  AfficheTirePointe();
}

void UIJeu::MontreAlerte() { Log::Info("Montre alerte"); }

void UIJeu::DestroyAlerte() {
  if (AlerteInstance) engine().DestroyImmediate(*AlerteInstance);
}

void UIJeu::Descend(int count, bool blanc) {
  if (count <= 0 || count > 3) return;
  --(blanc ? Principal::ResteBlanc : Principal::ResteNoir);
  UIBoulesRestantes();
  StartRoutine(Descente(blanc));
}

engine::Routine UIJeu::Descente(bool blanc) {
  co_await engine::Seconds(kDescente);
  if (SonsManageur* sons = Principal::SonsActifs()) sons->PlayCling();
  Principal* principal = GetComponent<Principal>();
  if (principal) principal->RegleScoreTotal(blanc, (blanc ? Principal::ScoreBlanc : Principal::ScoreNoir) + 1);
  const int reste = blanc ? Principal::ResteBlanc : Principal::ResteNoir;
  Log::Info(blanc ? "Fin descente -> ResteBlanc " : "Fin descente -> Reste noir ", reste);
  if (reste <= 0 || Principal::Fin) {
    Principal::ResteBlanc = Principal::ResteNoir = 3;
    Principal::AnimFin = false;
    MontreNom(false);
  } else {
    FinBouchon();
  }
}

void UIJeu::FinBouchon() {
  if (Principal::ResteNoir > 0)
    Descend(Principal::ResteNoir, false);
  else if (Principal::ResteBlanc > 0)
    Descend(Principal::ResteBlanc, true);
}

}  // namespace game
