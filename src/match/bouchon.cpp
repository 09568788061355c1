#include "match/bouchon.h"

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "match/ia_principal.h"
#include "match/message.h"
#include "match/physique_boules.h"
#include "match/principal.h"
#include "match/viseur.h"
#include "play/modele_lancer.h"

namespace game {

namespace {
constexpr float kZRepos = -1.8f;
constexpr float kZMasse = -1.7f;
}  // namespace

void Bouchon::Awake() {
  Main = engine().Find("Main");
  principal = Main ? Main->GetComponent<Principal>() : nullptr;
  message = Main ? Main->GetComponent<Message>() : nullptr;
  Lourd = false;
}

void Bouchon::Start() {
  IA = engine().Find("IA");
  rb = GetComponent<engine::Rigidbody>();
  for (engine::SceneObject* b : engine().FindAllWithTag("bordure")) engine().DestroyImmediate(*b);
  bordures = engine().Spawn(PrefabBordures);
  if (rb) {
    rb->SetAngularDrag(50);
    rb->SetCollisionDetection(engine::CollisionDetection::Continuous);
  }
  if (!Principal::Commence)
    if (IAPrincipal* ia = IA ? IA->GetComponent<IAPrincipal>() : nullptr) ia->Dropped();
  if (principal) principal->CiblePlanOff();
}

void Bouchon::Update() {
  if (!rb) return;
  const engine::Vec3 p = transform().position();
  if (!rb->IsSleeping()) {
    move = true;
    if (HorsZone(p) && Principal::ResteBlanc == 3 && Principal::ResteNoir == 3) {
      if (Principal::TentativesBouchon > 1) {
        transform().SetPosition(kPlaceImposee);
        rb->SetVelocity({});
        Principal::TentativesBouchon = 0;
      } else {
        if (principal) principal->BouchonHorsLimite();
        DetruitBordures();
        engine().Destroy(object());
      }
    } else if (p.y < 0 || p.z > kHorsJeuZ) {
      Sortie();
    }
  } else if (move) {
    move = false;
    if (p.z > kZRepos) {
      Principal::TentativesBouchon = 1;
      DetruitBordures();
    }
    if (rb->mass() != 1 && p.z > kZMasse) rb->SetMass(1);
  }
}

void Bouchon::Sortie() {
  object().SetActive(false);
  engine().Destroy(object());
  if (principal) principal->SortieBouchon();
}

void Bouchon::DetruitBordures() {
  if (bordures) engine().Destroy(*bordures);
}

void Bouchon::SetPhysicMat(bool tire) {
  Lourd = tire;
  const float masse = tire ? masseLourd : PhysiqueBoules::kMasseBouchon;
  const engine::PhysicsMaterial& mat = tire ? matTire : matNormal;
  if (rb && rb->mass() != masse) rb->SetMass(masse);
  if (sc && !(sc->material() == mat)) sc->SetMaterial(mat);
}

void Bouchon::Shoot() {
  if (!viseur) viseur = engine().Find("Viseur");
  if (!rb || !viseur) return;
  rb->SetUseGravity(true);
  const float d = engine::Vec3::Distance(viseur->transform().position(), transform().position());
  rb->AddRelativeForce(ModeleLancer::ImpulsionBouchon(d), engine::ForceMode::Impulse);
  Principal::Lancer = true;
  if (principal) principal->CheckSleep();
  if (Viseur* v = viseur->GetComponent<Viseur>()) v->Cache();
}

}  // namespace game
