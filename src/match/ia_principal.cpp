#include "match/ia_principal.h"

#include <algorithm>
#include <array>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "match/bouchon.h"
#include "match/boule.h"
#include "match/ia_noms.h"
#include "match/ia_propose.h"
#include "match/ia_trace.h"
#include "match/message.h"
#include "play/physique_boules.h"
#include "match/principal.h"
#include "match/viseur.h"
#include "profile/progression.h"

namespace game {

using engine::Log;
using engine::SceneObject;
using engine::Vec3;

namespace {

// The jack's landing spot, drawn in the middle of its zone.
constexpr float kCochXMax = 0.9f;
constexpr float kCochZMin = 5, kCochZMax = 6.5f;
constexpr double kAttente = 0.5;

}  // namespace

int IAPrincipal::TypeDuNiveau(int level) { return level >= 1 && level <= 24 ? (level - 1) % 5 : 4; }

float IAPrincipal::CalculPrecision(int level) { return std::clamp(level * 0.033f, 0.0f, 1.0f); }

// Every ball set here rolls as far past its landing spot as the reticle's
// arrow shows (about 0.3 m per arrow unit), so each style lands its pointed
// balls one arrow-roll short: the same lead for every style. Leads rising by
// style (0.25, 0.35, 0.35, 0.45, 0.6) left the mean resting distance to the
// jack at 0.236, 0.470 and 0.462 m at levels 1, 10 and 25 (60 seeded pointed
// balls per level on an empty court, IAPrecisionTest): the strongest levels
// pointed worst. With this lead: 0.181, 0.143 and 0.119 m; measured again
// with the lighter, less gripping ball that rests on its circle: 0.183, 0.134
// and 0.113 m. A change of the ball calibration (mass, friction, bounce,
// drag, kMetresParFleche) measures it again.
float IAPrincipal::AvancePointe(int type) { return type >= 0 && type <= 4 ? PhysiqueBoules::kMetresParFleche : 0.0f; }

const char* IAPrincipal::NomStyle(int type) {
  static constexpr std::array<const char*, 5> kNoms{"Pousse simple", "Pointe droite gauche", "Tir",
                                                    "Pousse droite gauche", "Hasard"};
  return type >= 0 && type < static_cast<int>(kNoms.size()) ? kNoms[type] : "";
}

void IAPrincipal::Awake() { Type = TypeDuNiveau(Progression::Level); }

void IAPrincipal::Dropped() {
  DebugIA = Debog;
  PrecisionIA = CalculPrecision(Progression::Level);
  Type = TypeDuNiveau(Progression::Level);
  oneShot = true;
  Mesure();
}

void IAPrincipal::Mesure() {
  SceneObject* bec = Principal::bec.get();
  const Principal* principal = Main ? Main->GetComponent<Principal>() : nullptr;
  if (principal && principal->Bouchon) {
    Coch = principal->Bouchon;
    // The guide stands at the throwing spot and only turns about the vertical.
    if (Guide && bec) {
      engine::Transform& g = Guide->transform();
      const Vec3 depart = bec->transform().position();
      g.SetPosition({depart.x, kHauteurGuide, depart.z});
      const Vec3 cible = Coch->transform().position();
      g.LookAt({cible.x, kHauteurGuide, cible.z});
    }
  }
  if (!bec) return;
  if (IANoms::Bouchon(*bec)) {
    StartRoutine(LanceCoch());
  } else if (IAPropose* propose = GetComponent<IAPropose>()) {
    propose->LancePropose();
  }
}

void IAPrincipal::Solution(bool tire, Vec3 Position, engine::Vec2 effet) {
  if (!oneShot) return;
  oneShot = false;
  Principal::NoirPointe = !tire;
  if (Viseur* v = viseur ? viseur->GetComponent<Viseur>() : nullptr) {
    v->Montre();
    v->UpdateCible(Position, false);
  }
  if (viseur) viseur->transform().SetPosition(Position);
  if (DebugIA) {
    const IAPropose* propose = GetComponent<IAPropose>();
    Log::Info("Solution ", propose ? propose->Solution : "", ": tire => ", tire ? "True" : "False", " , position => ",
              IATrace::Texte(Position), " , effet ", IATrace::Texte(effet));
  }
  if (effet.SqrLength() >= 9.9999994e-11f && Principal::bec) StartRoutine(SimuleEffet(effet));
  StartRoutine(Shoot());
}

engine::Routine IAPrincipal::LanceCoch() {
  co_await engine::Until([this] {
    const Message* m = Main ? Main->GetComponent<Message>() : nullptr;
    return !m || m->Affichage == 0;
  });
  co_await engine::Seconds(kAttente);
  if (viseur)
    viseur->transform().SetPosition(
        {engine::Random::Range(-kCochXMax, kCochXMax), 0, engine::Random::Range(kCochZMin, kCochZMax)});
  StartRoutine(Shoot());
}

engine::Routine IAPrincipal::Shoot() {
  co_await engine::Seconds(kAttente);
  // A pause holds the release until play resumes; the end of the match drops it.
  co_await engine::Until([] { return !Message::Pause; });
  if (Principal::Fin || !Principal::bec || !viseur) co_return;
  const Vec3 cible = viseur->transform().position();
  Principal::bec->transform().LookAt(cible);
  if (Viseur* v = viseur->GetComponent<Viseur>()) v->UpdateCible(cible, false);
  co_await engine::Seconds(kAttente);
  // The object in hand may have gone meanwhile.
  SceneObject* bec = Principal::bec.get();
  if (!bec) co_return;
  if (IANoms::Bouchon(*bec)) {
    if (Bouchon* b = bec->GetComponent<Bouchon>()) b->Shoot();
  } else if (Boule* b = bec->GetComponent<Boule>()) {
    b->Shoot();
  }
}

engine::Routine IAPrincipal::SimuleEffet(engine::Vec2 effet) {
  co_await engine::Until([] {
    return !Principal::bec || Principal::bec->transform().position().z > 0 || Principal::Fin || Message::Pause;
  });
  if (DebugIA) Log::Info("Simule effet ", IATrace::Texte(effet));
  if (Boule* b = Principal::bec ? Principal::bec->GetComponent<Boule>() : nullptr) {
    b->oneTrace = false;
    b->swoosh = effet;
  }
}

}  // namespace game
