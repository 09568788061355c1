#include "match/ia_propose.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "match/ia_geometrie.h"
#include "match/ia_noms.h"
#include "match/ia_principal.h"
#include "match/ia_valide.h"
#include "match/principal.h"

namespace game {

using engine::Log;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kLimitePointeCote = 1.4f;  // a side-pointing throw needs room on its side
constexpr float kDecalageTirPousse = 0.086f;
constexpr float kPousseProche = 0.25f;    // the last resort pushes a ball this close to the jack...
constexpr float kPrecisionPousse = 0.2f;  // ...from this precision on
constexpr float kAvancePousse = 0.3f;
const Vec2 kEffetDroite{-0.8f, 0}, kEffetGauche{0.8f, 0};

}  // namespace

void IAPropose::LancePropose() {
  if (IAPrincipal::DebugIA) Log::Info("------------Start IA----------");
  LitSituation();
  SolutionsTestees.clear();
  Validation = false;
  Solutions.clear();
  IAList::MakeList();
  CompareSolutions();
}

void IAPropose::LitSituation() {
  const Principal* principal = Main ? Main->GetComponent<Principal>() : nullptr;
  IAList::Classement.clear();
  if (principal) IAList::Classement = principal->Classement;
  IAList::Bouchon = engine().Find(Principal::kCopieBouchon);
  IAList::Devant = nullptr;
  IAList::DistanceDevant = 0;
  if (const SceneObject* coch = IAList::Bouchon.get()) {
    // What lies first on the line from the jack back to the thrower.
    const Vec3 j = IAGeometrie::Pos(*coch);
    const Vec3 face = Guide ? IAGeometrie::Face(j, IAGeometrie::Pos(*Guide)) : Vec3{0, 0, -1};
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(engine(), j, face, hit)) {
      IAList::DistanceDevant = hit.distance;
      if (IANoms::Blanche(hit.object())) IAList::Devant = &hit.object();
    }
  } else {
    Log::Warning("PAS DE BOUCHON");
  }
  IAList::Cible = nullptr;
  for (const auto& b : IAList::Classement)
    if (b && IANoms::Blanche(*b)) {
      IAList::Cible = b;
      break;
    }
  IAList::ScoreMene = principal ? principal->ScoreMene : 0;
}

bool IAPropose::Preliminaires(const std::string& sol) {
  const SceneObject* coch = IAList::Bouchon.get();
  const SceneObject* cible = Cible.get();
  const SceneObject* devant = IAList::Devant.get();
  // The jack as known when the turn started, else as found now.
  const SceneObject* connu = IAPrincipal::Coch ? IAPrincipal::Coch.get() : coch;
  IAValide::Tire = false;
  IAValide::Effet = {};
  if (sol == "pointe simple") {
    if (connu) IAValide::Position = IAGeometrie::Pos(*connu);
  } else if (sol == "pointe droite" || sol == "pointe gauche") {
    const bool droite = sol == "pointe droite";
    if (!coch ||
        (droite ? IAGeometrie::Pos(*coch).x >= kLimitePointeCote : IAGeometrie::Pos(*coch).x <= -kLimitePointeCote))
      return false;
    IAValide::Position = IAGeometrie::Pos(*coch);
    IAValide::Effet = droite ? kEffetDroite : kEffetGauche;
  } else if (sol == "lob") {
    if (!devant) return false;
    IAValide::Position = IAGeometrie::Pos(*devant);
  } else if (sol == "tir") {
    if (!cible) return false;
    IAValide::Tire = true;
    IAValide::Position = IAGeometrie::Pos(*cible);
  } else if (sol == "tir pousse") {
    if (!cible) return false;
    IAValide::Tire = true;
    const Vec3 t = IAGeometrie::Pos(*cible);
    Vec3 g{1, 0, 0};
    if (Guide) {
      Guide->transform().LookAt(t);
      g = Guide->transform().right();
    }
    IAValide::Position = t.x >= 0 ? t - g * kDecalageTirPousse : t + g * kDecalageTirPousse;
  } else if (sol == "tir bouchon") {
    if (!coch) return false;
    IAValide::Tire = true;
    IAValide::Position = IAGeometrie::Pos(*coch);
  } else if (sol == "pousse simple" || sol == "pousse droite" || sol == "pousse gauche") {
    if (!cible) return false;
    IAValide::Position = IAGeometrie::Pos(*cible);
    if (sol == "pousse droite") IAValide::Effet = kEffetDroite;
    if (sol == "pousse gauche") IAValide::Effet = kEffetGauche;
  } else if (sol == "place entre" || sol == "place oppose") {
    if (!coch || !cible) return false;
    if (connu) IAValide::Position = IAGeometrie::Pos(*connu);
  } else {
    return false;
  }
  return true;
}

void IAPropose::CompareSolutions() {
  if (SolutionsTestees.size() >= Solutions.size()) {
    DernierChoix();
    return;
  }
  Solution = Solutions[SolutionsTestees.size()];
  // Taken up once, refused at once or not, so the list is walked once.
  SolutionsTestees.push_back(Solution);
  if (!Preliminaires(Solution)) {
    Validation = false;
    StartRoutine(DrawDebug(Solution));
    return;
  }
  if (Guide) Guide->transform().LookAt({IAValide::Position.x, IAPrincipal::kHauteurGuide, IAValide::Position.z});
  if (IAPrincipal::DebugIA) Log::Info("Propose ", Solution);
  if (IAValide* valide = GetComponent<IAValide>()) {
    valide->Valide(Solution);
  } else {
    Validation = false;
    StartRoutine(DrawDebug(Solution));
  }
}

void IAPropose::RetourValid(bool valid, const std::string& sol) {
  Validation = valid;
  StartRoutine(DrawDebug(sol));
}

engine::Routine IAPropose::DrawDebug(std::string sol) {
  if (Validation) {
    if (IAPrincipal::DebugIA) Log::Info("Valide ", Solution);
    co_await engine::EndOfFrame();
    Solution = sol;
    if (IAPrincipal* ia = GetComponent<IAPrincipal>())
      ia->Solution(IAValide::Tire, IAValide::Position, IAValide::Effet);
    co_return;
  }
  if (IAPrincipal::DebugIA) Log::Info("Refusé ", Solution);
  co_await engine::EndOfFrame();
  CompareSolutions();
}

void IAPropose::DernierChoix() {
  if (!IAList::Bouchon) {
    IAList::Bouchon = engine().Find(Principal::kCopieBouchon);
    if (!IAList::Bouchon) Log::Warning("PAS DE BOUCHON");
  }
  IAPrincipal* ia = GetComponent<IAPrincipal>();
  const SceneObject* coch = IAList::Bouchon.get();
  const SceneObject* cible = Cible.get();
  const Vec3 guide = Guide ? IAGeometrie::Pos(*Guide) : Principal::DropPoint;
  // Pointed to stop at the jack known when the turn started.
  auto pointe = [&] {
    const SceneObject* connu = IAPrincipal::Coch ? IAPrincipal::Coch.get() : coch;
    if (!connu) return IAValide::Position;
    const Vec3 j = IAGeometrie::Pos(*connu);
    const float k = IAPrincipal::AvancePointe(ia ? ia->Type : -1);
    return j + IAGeometrie::Face(j, guide) * (Principal::longFlecheJ2 * k);
  };
  std::string nom = "pointe simple";
  bool tire = false;
  Vec3 visee;
  if (!cible) {
    visee = pointe();
    Log::Error("Sinon PointeSimple...");
  } else if (coch && Vec3::Distance(IAGeometrie::Pos(*cible), IAGeometrie::Pos(*coch)) < kPousseProche &&
             IAPrincipal::PrecisionIA > kPrecisionPousse) {
    nom = "pousse simple";
    const Vec3 t = IAGeometrie::Pos(*cible);
    if (Guide) Guide->transform().LookAt(t);
    IAValide::Tire = false;
    IAValide::Effet = {};
    visee = t + IAGeometrie::Face(IAGeometrie::Pos(*coch), guide) * kAvancePousse;
  } else if (Principal::choixJ2 == 2) {
    nom = "tir";
    tire = true;
    visee = IAGeometrie::Pos(*cible);
  } else {
    visee = pointe();
  }
  if (IAPrincipal::DebugIA) Log::Warning("Dernier choix => ", nom);
  if (ia) ia->Solution(tire, visee, {});
}

}  // namespace game
