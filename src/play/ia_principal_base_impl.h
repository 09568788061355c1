// The computer driver's body; included by the one file of each mode that
// instantiates it.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "play/ia_noms.h"
#include "play/ia_principal_base.h"

namespace game {

namespace ia_principal {

// The jack's landing spot, drawn in the middle of its zone.
inline constexpr float kCochXMax = 0.9f;
inline constexpr float kCochZMin = 5, kCochZMax = 6.5f;
inline constexpr double kAttente = 0.5;
// A spin smaller than this is none.
inline constexpr float kEffetNul = 9.9999994e-11f;

}  // namespace ia_principal

template <class M>
void IAPrincipalBase<M>::Dropped() {
  DebugIA = Debog;
  PrecisionIA = CalculPrecision(Niveau());
  Type = RetourneType();
  oneShot = true;
  Mesure();
}

template <class M>
void IAPrincipalBase<M>::Mesure() {
  engine::SceneObject* bec = M::Bec().get();
  if (engine::SceneObject* coch = BouchonDuTour(); coch && Guide && bec) {
    // The guide stands at the throwing spot and only turns about the vertical.
    engine::Transform& g = Guide->transform();
    const engine::Vec3 depart = bec->transform().position();
    g.SetPosition({depart.x, kHauteurGuide, depart.z});
    const engine::Vec3 cible = coch->transform().position();
    g.LookAt({cible.x, kHauteurGuide, cible.z});
  }
  if (!bec) return;
  if (IANoms::Bouchon(*bec)) {
    this->StartRoutine(LanceCoch());
  } else if (auto* propose = this->template GetComponent<typename M::Propose>()) {
    propose->LancePropose();
  }
}

template <class M>
void IAPrincipalBase<M>::Solution(bool tire, engine::Vec3 Position, engine::Vec2 effet) {
  if (!oneShot) return;
  oneShot = false;
  Montre(tire, Position);
  if (viseur) viseur->transform().SetPosition(Position);
  if (DebugIA) {
    const auto* propose = this->template GetComponent<typename M::Propose>();
    if (M::kRegles.lignesEnLogs)
      engine::Log::Info("Ligne verte ", M::Texte(Position), " -> ", M::Texte(this->transform().position()));
    engine::Log::Info("Solution ", propose ? propose->Solution : "", ": tire => ", tire ? "True" : "False",
                      " , position => ", M::Texte(Position), " , effet ", M::Texte(effet));
  }
  if (effet.SqrLength() >= ia_principal::kEffetNul && M::Bec()) this->StartRoutine(SimuleEffet(effet));
  this->StartRoutine(Shoot(tire));
}

template <class M>
engine::Routine IAPrincipalBase<M>::LanceCoch() {
  if (*M::kRegles.logCoch) engine::Log::Info(M::kRegles.logCoch);
  co_await engine::Until([this] { return PanneauLibre(); });
  co_await engine::Seconds(ia_principal::kAttente);
  if (viseur)
    viseur->transform().SetPosition({engine::Random::Range(-ia_principal::kCochXMax, ia_principal::kCochXMax), 0,
                                     engine::Random::Range(ia_principal::kCochZMin, ia_principal::kCochZMax)});
  this->StartRoutine(Shoot(false));
}

template <class M>
engine::Routine IAPrincipalBase<M>::Shoot(bool tire) {
  // A turn that timed out meanwhile put another object in hand, maybe
  // another player's: this release is not for it.
  const engine::Ref<engine::SceneObject> pour = M::Bec();
  const auto saMain = [&pour] { return M::Bec() && M::Bec() == pour; };
  co_await engine::Seconds(ia_principal::kAttente);
  // A pause holds the release until play resumes; the end of the match drops it.
  if (M::kRegles.attendPause) co_await engine::Until([] { return !M::Pause(); });
  if (M::Fin() || !saMain() || !viseur) co_return;
  const engine::Vec3 cible = viseur->transform().position();
  M::Bec()->transform().LookAt(cible);
  Vise(cible);
  co_await engine::Seconds(ia_principal::kAttente);
  if (saMain()) Lache(*M::Bec(), tire);
  else engine::Log::Info("IA: l'objet en main a change, pas de lancer");
}

template <class M>
engine::Routine IAPrincipalBase<M>::SimuleEffet(engine::Vec2 effet) {
  effetPour_ = M::Bec();
  co_await engine::Until([this] {
    const engine::SceneObject* bec = M::Bec().get();
    if (!bec || M::Fin() || (M::kRegles.attendPause && M::Pause())) return true;
    if (M::kRegles.effetSuitSaBoule && bec != effetPour_.get()) return true;
    return bec->transform().position().z > 0;
  });
  if (M::kRegles.effetSuitSaBoule && M::Bec() != effetPour_) co_return;
  if (DebugIA) engine::Log::Info("Simule effet ", M::Texte(effet));
  if (auto* b = M::Bec() ? M::Bec()->template GetComponent<typename M::Boule>() : nullptr) {
    b->oneTrace = false;
    b->swoosh = effet;
  }
}

}  // namespace game
