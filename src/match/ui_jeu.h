// The match screen, as far as the match needs it until the screen itself is
// built: every operation keeps what it would show, so the match can be
// followed and tested, and the jack-out award's count-down really counts
// (one point per 0.5 s flight).
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class UIJeu : public engine::Component {
 public:
  static constexpr float kDescente = 0.5f;

  engine::Ref<engine::SceneObject> AlerteInstance;

  void MontreScore(bool show) { scoreVisible = show; }
  void MontreNom(bool show) { nomsVisibles = show; }
  void MontreScoreMene(bool show) { scoreMeneVisible = show; }
  void RegleScoreMene(int score);
  void RegleScoreTotal(bool blanc, int score);
  void UIBoulesRestantes();
  void RegleTirePointe(bool blanc);
  void ForcePointe();
  void AfficheTirePointe() { tirePointeVisible = true; }
  void CacheTirePointe() { tirePointeVisible = false; }
  void MontreAlerte();
  void DestroyAlerte();
  void CacheBoutonPause() {}
  void Descend(int count, bool blanc);
  void FinBouchon();

  // What the screen shows.
  bool scoreVisible = false;
  bool nomsVisibles = false;
  bool scoreMeneVisible = false;
  bool tirePointeVisible = false;
  bool pointeAffiche = true;  // the throw-mode button shows pointing
  std::string texteScoreMene;
  std::string texteTotalBlanc;
  std::string texteTotalNoir;
  int iconesBlanc = 3;
  int iconesNoir = 3;

 private:
  engine::Routine Descente(bool blanc);
};

}  // namespace game
