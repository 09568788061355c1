#include "match/ia_principal.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "match/bouchon.h"
#include "match/boule.h"
#include "match/ia_propose.h"
#include "match/message.h"
#include "match/physique_boules.h"
#include "match/principal.h"
#include "match/viseur.h"
#include "profile/progression.h"

namespace game {

using engine::Log;
using engine::SceneObject;

int IAPrincipal::TypeDuNiveau(int level) { return level >= 1 && level <= 24 ? (level - 1) % 5 : 4; }

float IAPrincipal::CalculPrecision(int level) { return std::clamp(level * 0.033f, 0.0f, 1.0f); }

void IAPrincipal::Awake() { Type = TypeDuNiveau(Progression::Level); }

void IAPrincipal::Dropped() {
  DebugIA = Debog;
  PrecisionIA = CalculPrecision(Progression::Level);
  Type = TypeDuNiveau(Progression::Level);
  oneShot = true;
  Principal* principal = Main ? Main->GetComponent<Principal>() : nullptr;
  if (principal && principal->Bouchon) Coch = principal->Bouchon;
  SceneObject* bec = Principal::bec.get();
  if (!bec) return;
  if (bec->name().find("och") != std::string::npos) {
    StartRoutine(LanceCoch());
    return;
  }
  if (IAPropose* propose = GetComponent<IAPropose>()) propose->Solution = "pointe simple";
  Solution(false, PointeVersBouchon(), {});
}

// Lands the ball short of the jack by the length of black's arrow, so that
// it rolls up to it.
engine::Vec3 IAPrincipal::PointeVersBouchon() const {
  SceneObject* coch = Coch.get();
  const engine::Vec3 depart = Principal::DropPoint;
  if (!coch) return {depart.x, 0, depart.z + 6};
  engine::Vec3 cible = coch->transform().position();
  engine::Vec3 sol{cible.x - depart.x, 0, cible.z - depart.z};
  const float longueur = sol.Length();
  const float recul = std::min(PhysiqueBoules::kMetresParFleche * Principal::longFlecheJ2, longueur * 0.5f);
  engine::Vec3 visee = cible - sol.Normalized() * recul;
  visee.y = 0;
  return visee;
}

void IAPrincipal::Solution(bool tire, engine::Vec3 Position, engine::Vec2 effet) {
  if (!oneShot) return;
  oneShot = false;
  Principal::NoirPointe = !tire;
  Viseur* v = viseur ? viseur->GetComponent<Viseur>() : nullptr;
  if (v) {
    v->Montre();
    v->UpdateCible(Position, false);
  }
  if (viseur) viseur->transform().SetPosition(Position);
  if (DebugIA) {
    const IAPropose* propose = GetComponent<IAPropose>();
    Log::Info("Solution ", propose ? propose->Solution : "", ": tire => ", tire ? "True" : "False");
  }
  if (effet.SqrLength() >= 9.9999994e-11f && Principal::bec) StartRoutine(SimuleEffet(effet));
  StartRoutine(Shoot());
}

engine::Routine IAPrincipal::LanceCoch() {
  co_await engine::Until([this] {
    const Message* m = Main ? Main->GetComponent<Message>() : nullptr;
    return !m || m->Affichage == 0;
  });
  co_await engine::Seconds(0.5);
  if (viseur)
    viseur->transform().SetPosition({engine::Random::Range(-0.9f, 0.9f), 0, engine::Random::Range(5.0f, 6.5f)});
  StartRoutine(Shoot());
}

engine::Routine IAPrincipal::Shoot() {
  co_await engine::Seconds(0.5);
  // A pause holds the release until play resumes.
  co_await engine::Until([] { return !Message::Pause; });
  if (Principal::Fin || !Principal::bec || !viseur) co_return;
  const engine::Vec3 cible = viseur->transform().position();
  Principal::bec->transform().LookAt(cible);
  if (Viseur* v = viseur->GetComponent<Viseur>()) v->UpdateCible(cible, false);
  co_await engine::Seconds(0.5);
  SceneObject* bec = Principal::bec.get();
  if (Principal::Fin || !bec) co_return;
  if (bec->name().find("och") != std::string::npos) {
    if (Bouchon* b = bec->GetComponent<Bouchon>()) b->Shoot();
  } else if (Boule* b = bec->GetComponent<Boule>()) {
    b->Shoot();
  }
}

engine::Routine IAPrincipal::SimuleEffet(engine::Vec2 effet) {
  co_await engine::Until([] {
    return !Principal::bec || Principal::bec->transform().position().z > 0 || Principal::Fin || Message::Pause;
  });
  if (DebugIA) Log::Info("Simule effet ", effet.x, ", ", effet.y);
  if (Boule* b = Principal::bec ? Principal::bec->GetComponent<Boule>() : nullptr) {
    b->oneTrace = false;
    b->swoosh = effet;
  }
}

}  // namespace game
