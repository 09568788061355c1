/*
 * Flies the scoring balls to the board one at a time. Choisit fills the list, Remonte launches its
 * last ball on a tween, Duree moves and scales the flying ball, and Fin either launches the next
 * or ends the sequence. The list shrinks at each launch, so Fin sees only the balls still waiting.
 */
#include "play/monte_path_base.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/render/mesh_renderer.h"
#include "play/regles_mode.h"
#include "profile/sons_manageur.h"

namespace game {

using engine::Log;
using engine::Vec3;

// The size factor is 1 at the start, 0.8625 halfway (1.5 x 0.575) and 0.15 on landing.
float MontePathBase::Facteur(float res) {
  const float m = res < 0.5f ? res : 1 - res;
  return (1 + m) * (0.15f + 0.85f * (1 - res));
}

void MontePathBase::Choisit(const std::vector<Objet>& classement, int scoreMene, const char* log) {
  boules.clear();
  // Only the size of the score counts here; its sign is dropped.
  const std::size_t n = static_cast<std::size_t>(std::abs(scoreMene));
  if (classement.size() < n && Regles().volSurClassementComplet) {
    for (std::size_t i = 0; i < n; ++i) Log::Info(" +++++ Bug monte boules 2: longueur => ", n);
    return;
  }
  for (std::size_t i = 0; i < std::min(n, classement.size()); ++i) {
    boules.push_back(classement[i]);
    if (boules.back()) Log::Warning(log, boules.back()->name());
  }
}

void MontePathBase::Remonte() {
  // A ball that went since the ranking scores nothing; the others still fly.
  while (!boules.empty() && !boules.back()) {
    Log::Error("---  BUG ! ---");
    boules.pop_back();
  }
  if (boules.empty() || !BouleMonte) {
    boules.clear();
    Vide();
    return;
  }
  engine::SceneObject& boule = *boules.back();
  Log::Warning("add ", boule.name());
  BouleMonte->SetActive(true);
  const Vec3 b = boule.transform().position();
  const Vec3 p0 = path[0];
  // path[0] must be set before the launch: the middle point lies halfway across the ground, at 1.5
  // times the landing point's height.
  path[1] = {p0.x + 0.5f * (b.x - p0.x), 1.5f * p0.y, p0.z + 0.5f * (b.z - p0.z)};
  path[2] = b;
  auto* vol = BouleMonte->GetComponentInChildren<engine::MeshRenderer>();
  auto* rendu = boule.GetComponentInChildren<engine::MeshRenderer>();
  // The flying ball borrows the look of the real one, whose renderer is then switched off so that
  // the ball isn't seen twice.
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

void MontePathBase::Duree(float res) {
  if (!BouleMonte) return;
  const float s = Echelle * Facteur(res);
  BouleMonte->transform().SetLocalScale({s, s, s});
  // The path is stored from the board to the ball, so it is run backwards: res = 0 is the ball,
  // res = 1 the board.
  BouleMonte->transform().SetPosition(engine::Tweens::PointOnPath(path, 1 - res));
}

void MontePathBase::Fin() {
  if (SonsManageur* sons = Sons()) sons->PlayCling();
  if (BouleMonte) BouleMonte->SetActive(false);
  // Scored before the stop test, so a ball that has landed still counts when the rest are dropped.
  if (Regles().pointParArrivee) Marque();
  if (!boules.empty() && !Arret()) {
    Remonte();
    return;
  }
  boules.clear();
  Termine();
}

}  // namespace game
