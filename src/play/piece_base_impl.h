// The bodies of PieceBase, included only by the .cpp that instantiates it
// for its mode.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "play/piece_base.h"
#include "profile/sons_manageur.h"

namespace game {

// The engine calls Start before the first Update. A coin without children leaves `child` null, and
// PileDessus then answers false on every toss.
template <ControleurPartie C>
void PieceBase<C>::Start() {
  rb = GetComponent<engine::Rigidbody>();
  if (transform().childCount() > 0) child = &transform().GetChild(0)->object();
}

template <ControleurPartie C>
engine::Routine PieceBase<C>::ShootRoutine() {
  // Without a rigidbody the impulse is skipped, yet the flip is still timed and reported, so the
  // toss cannot hang on it.
  co_await engine::Seconds(0.5);
  if (rb) {
    rb->SetUseGravity(true);
    rb->AddForce(kImpulsion, engine::ForceMode::Impulse);
  }
  lancee_ = time().timeSinceLevelLoad;
  const float maintenant = static_cast<float>(lancee_);
  // By step, the time since the scene loaded is part of the step: a later
  // toss spins by larger steps.
  Tourne = C::kRegles.pieceTourneParPas ? maintenant + static_cast<float>(engine::Random::Range(5, 15))
                                        : maintenant + engine::Random::Range(0.6f, 1.0f);
  // Exactly one reader is armed per flip: AuRepos waits for the body to sleep, or enAir_ lets
  // Update watch the height. Arming both would call Posee twice.
  Turn = true;
  if (SonsManageur* sons = C::SonsActifs()) sons->PlayCoin();
  if (LueAuRepos()) StartRoutine(AuRepos());
  else enAir_ = true;
}

template <ControleurPartie C>
void PieceBase<C>::Update() {
  if (C::kRegles.pieceTourneParPas)
    TourneParPas();
  else
    TourneJusquA();
  if (!enAir_) return;
  const float y = transform().position().y;
  if (y < C::kRegles.hauteurPiecePosee) {
    Descendue();
  } else if (time().timeSinceLevelLoad - lancee_ >= C::kRegles.attenteMaxPiece) {
    // A coin held up would never report: it is read where it lies.
    engine::Log::Warning("Piece pas descendue a ", y, ": lue sur place");
    Descendue();
  }
}

// The step grows with the angle: at x = 30 with Tourne = 12, the new x is 72, not 42.
template <ControleurPartie C>
void PieceBase<C>::TourneParPas() {
  if (!Turn || transform().position().y <= kHauteurTourne) return;
  const engine::Vec3 e = transform().localEulerAngles();
  transform().SetLocalEulerAngles({2 * e.x + Tourne, 2 * e.y + Tourne, 2 * e.z + Tourne});
}

template <ControleurPartie C>
void PieceBase<C>::Descendue() {
  // Cleared before Posee, so the next Update finds enAir_ false and does not report the same flip
  // again.
  Turn = enAir_ = false;
  Posee();
}

// Here Tourne is a clock time: a flip at 40 s that drew 0.8 spins until 40.8. The early returns
// leave Turn as it was.
template <ControleurPartie C>
void PieceBase<C>::TourneJusquA() {
  if (!rb || rb->IsSleeping()) return;
  const engine::Vec3 p = transform().position();
  if (p.y <= kHauteurTourne || p.z <= -1.82f) return;
  Turn = time().timeSinceLevelLoad < Tourne;
  if (!Turn) return;
  const engine::Vec3 a = transform().localEulerAngles();
  transform().SetLocalEulerAngles({2 * a.x + 10, 2 * a.y + 10, 2 * a.z + 10});
}

// A missing rigidbody ends the wait as sleep does, so Posee still runs.
template <ControleurPartie C>
engine::Routine PieceBase<C>::AuRepos() {
  co_await engine::Until([this] { return !rb || rb->IsSleeping(); });
  Posee();
}

template <ControleurPartie C>
bool PieceBase<C>::PileDessus() const {
  return child && child->transform().position().y > transform().position().y;
}

}  // namespace game
