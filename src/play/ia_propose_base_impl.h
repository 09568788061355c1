// The proposals' body; included by the one file of each mode that
// instantiates it.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "play/ia_geometrie.h"
#include "play/ia_principal_base.h"
#include "play/ia_propose_base.h"

namespace game {

namespace ia_propose {

inline constexpr float kLimitePointeCote = 1.4f;  // a side-pointing throw needs room on its side
// Offset of the preliminary aim only: Calcule tests that aim against the side's own balls, then
// replaces it with its own 0.09 offset.
inline constexpr float kDecalageTirPousse = 0.086f;
inline constexpr float kPousseProche = 0.25f;    // the last resort pushes a ball this close to the jack...
inline constexpr float kPrecisionPousse = 0.2f;  // ...from this precision on
inline constexpr float kAvancePousse = 0.3f;
inline constexpr engine::Vec2 kEffetDroite{-0.8f, 0}, kEffetGauche{0.8f, 0};

}  // namespace ia_propose

// The situation is read before MakeList, which orders the candidates by it. SolutionsTestees is
// emptied before CompareSolutions because its size is the index of the next candidate. The list's
// fields and the validation's settings are static, so one choice per mode M can run at a time.
template <class M>
void IAProposeBase<M>::LancePropose() {
  lastSolution.clear();
  if (M::Principal::DebugIA) engine::Log::Info("------------Start IA----------");
  LitSituation();
  SolutionsTestees.clear();
  Validation = false;
  Liste::Solutions.clear();
  Liste::MakeList();
  CompareSolutions();
}

template <class M>
void IAProposeBase<M>::LitSituation() {
  using engine::Vec3;
  AvantSituation();
  Liste::Classement = LitClassement();
  Liste::Bouchon = TrouveBouchon();
  // Cleared first, since the ray may meet nothing. DistanceDevant takes whatever the ray meets,
  // even when DevantCompte then turns it down and Devant stays null.
  Liste::Devant = nullptr;
  Liste::DistanceDevant = 0;
  if (const engine::SceneObject* coch = Liste::Bouchon.get()) {
    // What lies first on the line from the jack back to the thrower.
    const Vec3 j = IAGeometrie::Pos(*coch);
    const Vec3 face = Guide ? IAGeometrie::Face(j, IAGeometrie::Pos(*Guide)) : Vec3{0, 0, -1};
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(this->engine(), j, face, hit, engine::kInfiniteDistance,
                                 engine::kDefaultRaycastLayers, !M::kRegles.devantSansDeclencheurs)) {
      Liste::DistanceDevant = hit.distance;
      if (DevantCompte(hit.object())) Liste::Devant = &hit.object();
    }
  } else {
    engine::Log::Warning("PAS DE BOUCHON");
  }
  Liste::Cible = nullptr;
  // The first ball in rank order that counts wins; empty entries are skipped. When none counts,
  // Cible stays null and Preliminaires refuses the pushes, the placements and the shots at a ball.
  for (const auto& b : Liste::Classement)
    if (b && CibleCompte(*b)) {
      Liste::Cible = b;
      break;
    }
  Liste::ScoreMene = LitScoreMene();
  ApresSituation();
}

// Tire and Effet are reset for each candidate but Position is not: a candidate that sets none
// keeps the aim of the one before.
template <class M>
bool IAProposeBase<M>::Preliminaires(const std::string& sol) {
  using C = CatalogueIA;
  using V = typename M::Valide;
  using namespace ia_propose;
  const engine::SceneObject* coch = Liste::Bouchon.get();
  const engine::SceneObject* cible = Liste::Cible.get();
  const engine::SceneObject* devant = Liste::Devant.get();
  const engine::SceneObject* connu = BouchonConnu(coch);
  V::Tire = false;
  V::Effet = {};
  switch (const C::Coup coup = C::De(sol)) {
    case C::kPointeSimple:
      if (connu) V::Position = IAGeometrie::Pos(*connu);
      return true;
    case C::kPointeDroite:
    case C::kPointeGauche: {
      const bool droite = coup == C::kPointeDroite;
      // At x 1.5 the right-hand throw is refused and the left-hand one goes on; at -1.5 it is the
      // reverse.
      if (!coch || (droite ? IAGeometrie::Pos(*coch).x >= kLimitePointeCote
                           : IAGeometrie::Pos(*coch).x <= -kLimitePointeCote))
        return false;
      V::Position = IAGeometrie::Pos(*coch);
      V::Effet = droite ? kEffetDroite : kEffetGauche;
      return true;
    }
    case C::kLob:
      if (!devant) return false;
      V::Position = IAGeometrie::Pos(*devant);
      return true;
    case C::kTir:
      if (!cible) return false;
      V::Tire = true;
      V::Position = IAGeometrie::Pos(*cible);
      return true;
    case C::kTirPousse: {
      if (!cible) return false;
      V::Tire = true;
      const engine::Vec3 t = IAGeometrie::Pos(*cible);
      engine::Vec3 g{1, 0, 0};
      if (Guide) {
        // Facing the target makes right() square to the line of the shot. The aim then moves
        // toward x 0: with right() along x, a target at 0.5 is aimed at 0.414, one at -0.5 at
        // -0.414.
        Guide->transform().LookAt(t);
        g = Guide->transform().right();
      }
      V::Position = t.x >= 0 ? t - g * kDecalageTirPousse : t + g * kDecalageTirPousse;
      return true;
    }
    case C::kTirBouchon:
      if (!coch) return false;
      V::Tire = true;
      V::Position = IAGeometrie::Pos(*coch);
      return true;
    case C::kPousseSimple:
    case C::kPousseDroite:
    case C::kPousseGauche:
      if (!cible) return false;
      V::Position = IAGeometrie::Pos(*cible);
      if (coup == C::kPousseDroite) V::Effet = kEffetDroite;
      if (coup == C::kPousseGauche) V::Effet = kEffetGauche;
      return true;
    case C::kPlaceEntre:
    case C::kPlaceOppose:
      if (!coch || !cible) return false;
      if (connu) V::Position = IAGeometrie::Pos(*connu);
      return true;
    case C::kInconnu:
      break;
  }
  return false;
}

template <class M>
void IAProposeBase<M>::CompareSolutions() {
  // With three candidates the fourth call finds 3 >= 3 and goes to the last resort, as does the
  // first call on an empty list.
  if (SolutionsTestees.size() >= Liste::Solutions.size()) {
    DernierChoix();
    return;
  }
  Solution = Liste::Solutions[SolutionsTestees.size()];
  // Taken up once, refused at once or not, so the list is walked once.
  SolutionsTestees.push_back(Solution);
  if (!Preliminaires(Solution)) {
    // DrawDebug reads the verdict from the member, so it is set before the routine starts. Going
    // through the routine leaves an end of frame between two candidates and keeps a run of
    // refusals from nesting calls.
    Validation = false;
    this->StartRoutine(DrawDebug(Solution));
    return;
  }
  const engine::Vec3 p = M::Valide::Position;
  using P = typename M::Principal;
  // Aiming at the guide's own height turns it without tilting it.
  if (Guide) Guide->transform().LookAt({p.x, P::kHauteurGuide, p.z});
  if (P::DebugIA) engine::Log::Info("Propose ", Solution);
  if (auto* valide = this->template GetComponent<typename M::Valide>()) {
    valide->Valide(Solution);
  } else {
    // Without a validation component the candidate counts as refused, so the walk still ends.
    Validation = false;
    this->StartRoutine(DrawDebug(Solution));
  }
}

template <class M>
void IAProposeBase<M>::RetourValid(bool valid, const std::string& sol) {
  Validation = valid;
  this->StartRoutine(DrawDebug(sol));
}

// Takes the name by value: the routine waits, and the string RetourValid holds by reference may be
// gone by then.
template <class M>
engine::Routine IAProposeBase<M>::DrawDebug(std::string sol) {
  using V = typename M::Valide;
  if (Validation) {
    lastSolution = sol;
    if (M::Principal::DebugIA) engine::Log::Info("Valide ", Solution);
    co_await engine::EndOfFrame();
    // The driver logs this name, so it is set before the call. The static settings are read only
    // now, after the wait: nothing may change them in between.
    Solution = sol;
    if (auto* ia = this->template GetComponent<typename M::Principal>()) ia->Solution(V::Tire, V::Position, V::Effet);
    co_return;
  }
  if (M::Principal::DebugIA) engine::Log::Info("Refusé ", Solution);
  co_await engine::EndOfFrame();
  CompareSolutions();
}

template <class M>
void IAProposeBase<M>::DernierChoix() {
  using engine::Vec3;
  using V = typename M::Valide;
  using namespace ia_propose;
  if (!Liste::Bouchon) {
    Liste::Bouchon = TrouveBouchon();
    if (!Liste::Bouchon) engine::Log::Warning("PAS DE BOUCHON");
  }
  auto* ia = this->template GetComponent<typename M::Principal>();
  const int type = ia ? ia->Type : -1;
  const engine::SceneObject* coch = Liste::Bouchon.get();
  const engine::SceneObject* cible = Liste::Cible.get();
  const Vec3 guide = Guide ? IAGeometrie::Pos(*Guide) : M::DropPoint();
  // Pointed to stop at the jack known when the turn started.
  auto pointe = [&] {
    // Aims short of the jack, on the thrower's side, by the same Fleche times Avance as Calcule's
    // simple pointing. With no known jack it keeps the aim left in Position.
    const engine::SceneObject* connu = BouchonConnu(coch);
    if (!connu) return V::Position;
    const Vec3 j = IAGeometrie::Pos(*connu);
    return j + IAGeometrie::Face(j, guide) * (M::Fleche() * M::Avance(type));
  };
  std::string nom = "pointe simple";
  bool tire = false;
  Vec3 visee;
  if (!cible) {
    visee = pointe();
    if (*M::kRegles.logSansCible) engine::Log::Error(M::kRegles.logSansCible);
  } else if (coch && Vec3::Distance(IAGeometrie::Pos(*cible), IAGeometrie::Pos(*coch)) < kPousseProche &&
             M::Principal::PrecisionIA > kPrecisionPousse) {
    // Precision is the level times 0.033, so level 7 (0.231) can push while level 6 (0.198) falls
    // through to the style rule.
    nom = "pousse simple";
    const Vec3 t = IAGeometrie::Pos(*cible);
    if (Guide) Guide->transform().LookAt(t);
    V::Tire = false;
    V::Effet = {};
    // Aimed 0.3 short of the target, along the line from the jack, not from the target, to the
    // thrower.
    visee = t + IAGeometrie::Face(IAGeometrie::Pos(*coch), guide) * kAvancePousse;
  } else if (M::TireEnDernier(type)) {
    nom = "tir";
    tire = true;
    visee = IAGeometrie::Pos(*cible);
  } else {
    visee = pointe();
  }
  if (M::Principal::DebugIA) engine::Log::Warning("Dernier choix => ", nom);
  if (ia) ia->Solution(tire, visee, {});
}

}  // namespace game
