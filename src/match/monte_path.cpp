#include "match/monte_path.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/render/mesh_renderer.h"
#include "match/principal.h"
#include "profile/sons_manageur.h"
#include "match/ui_jeu.h"

namespace game {

using engine::Log;
using engine::Vec3;

void MontePath::Monte(int scoreMene) {
  Log::Info("Monte");
  SonsManageur* sons = Principal::SonsActifs();
  RemonteBlanche = scoreMene > 0;
  if (RemonteBlanche) {
    if (sons) sons->CommentaireBon();
  } else if (sons) {
    sons->CommentaireMauvais();
  }
  const Objet& arrivee = RemonteBlanche ? UIB : UIN;
  if (arrivee) path[0] = arrivee->transform().position();
  boules.clear();
  Principal* principal = Main ? Main->GetComponent<Principal>() : nullptr;
  if (principal) {
    const std::size_t n = std::min<std::size_t>(std::abs(scoreMene), principal->Classement.size());
    for (std::size_t i = 0; i < n; ++i) {
      boules.push_back(principal->Classement[i]);
      if (boules.back()) Log::Warning("add ", boules.back()->name());
    }
  }
  Remonte();
}

void MontePath::Remonte() {
  // A ball that went since the ranking scores nothing; the others still fly.
  while (!boules.empty() && !boules.back()) {
    Log::Error("---  BUG ! ---");
    boules.pop_back();
  }
  if (boules.empty() || !BouleMonte) {
    Termine();
    return;
  }
  engine::SceneObject& boule = *boules.back();
  Log::Warning("add ", boule.name());
  BouleMonte->SetActive(true);
  const Vec3 b = boule.transform().position();
  const Vec3 p0 = path[0];
  path[1] = {p0.x + 0.5f * (b.x - p0.x), 1.5f * p0.y, p0.z + 0.5f * (b.z - p0.z)};
  path[2] = b;
  auto* vol = BouleMonte->GetComponentInChildren<engine::MeshRenderer>();
  auto* rendu = boule.GetComponentInChildren<engine::MeshRenderer>();
  if (vol && rendu) vol->material = rendu->material;
  BouleMonte->transform().SetPosition(b);
  boules.pop_back();
  if (rendu) rendu->SetEnabled(false);
  engine()
      .tweens()
      .Value(object(), 0.0f, 1.0f, kVol, [this](float r) { Duree(r); })
      .SetEase(engine::Ease::Linear)
      .OnComplete([this] { Fin(); });
}

void MontePath::Duree(float r) {
  if (!BouleMonte) return;
  const float s = Echelle * (1 + std::min(r, 1 - r)) * (0.15f + 0.85f * (1 - r));
  BouleMonte->transform().SetLocalScale({s, s, s});
  BouleMonte->transform().SetPosition(engine::Tweens::PointOnPath(path, 1 - r));
}

void MontePath::Fin() {
  if (SonsManageur* sons = Principal::SonsActifs()) sons->PlayCling();
  if (BouleMonte) BouleMonte->SetActive(false);
  const bool blanc = RemonteBlanche;
  if (Main) {
    if (UIJeu* ui = Main->GetComponent<UIJeu>()) ui->PopScore(blanc);
    if (Principal* principal = Main->GetComponent<Principal>())
      principal->RegleScoreTotal(blanc, (blanc ? Principal::ScoreBlanc : Principal::ScoreNoir) + 1);
  }
  if (!boules.empty() && !Principal::Fin)
    Remonte();
  else
    Termine();
}

void MontePath::Termine() {
  boules.clear();
  Principal::AnimFin = false;
  Principal::Montee = false;
}

}  // namespace game
