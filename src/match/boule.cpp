#include "match/boule.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/renderer.h"
#include "match/bouchon.h"
#include "match/cam_plan.h"
#include "match/carreau.h"
#include "match/ia_noms.h"
#include "match/ia_principal.h"
#include "match/principal.h"
#include "play/swooo.h"
#include "profile/sons_manageur.h"

namespace game {

using engine::Log;
using engine::Vec3;

namespace {
constexpr float kHorsJeuZ = 10;
constexpr float kHauteurEnVol = 0.175f;
constexpr float kZDebutEffet = -1.7f;
constexpr int kCoucheBoules = 13;

float Somme(Vec3 v) { return v.x + v.y + v.z; }
}  // namespace

bool Boule::Blanche() const { return IANoms::Blanche(object()); }

bool Boule::EnMain() const { return Principal::bec == &object(); }

void Boule::Start() {
  Main = engine().Find("Main");
  principal = Main ? Main->GetComponent<Principal>() : nullptr;
  viseur = engine().Find("Viseur");
  IA = engine().Find("IA");
  rb = GetComponent<engine::Rigidbody>();
  startSwoosh = moveSwoosh = swoosh = {};
  oneTrace = false;
  for (engine::SceneObject* b : engine().FindAllWithTag("bordure")) engine().DestroyImmediate(*b);
  if (rb) {
    rb->SetAngularDrag(10);
    rb->SetDrag(0);
  }
  if (IANoms::Noire(object()))
    if (IAPrincipal* ia = IA ? IA->GetComponent<IAPrincipal>() : nullptr) ia->Dropped();
  Principal::Effet = false;
  if (!CamPlan::CamPlanOn)
    if (SonsManageur* sons = Principal::SonsActifs()) sons->BaisseCommentairesFond();
}

void Boule::Update() {
  if (!rb) return;
  const Vec3 p = transform().position();
  if (!rb->IsSleeping()) {
    if (!EnMain() && p.z > 0) {
      if (!bouch)
        if (engine::SceneObject* coch = engine().Find(Principal::kCopieBouchon)) bouch = coch->GetComponent<Bouchon>();
      // A ball set moving by the shot lightens the jack again.
      if (bouch && bouch->Lourd && Somme(rb->velocity()) > 0.01f) {
        Log::Warning("****Leger*****");
        bouch->SetPhysicMat(false);
      }
    }
    move = true;
    if (p.y < 0 || p.z > kHorsJeuZ) {
      if (principal) std::erase(principal->Boules, engine::Ref<engine::SceneObject>(&object()));
      engine().Destroy(object());
      return;
    }
    if (principal) principal->Trace(p);
    Enregistre(p);
  } else {
    move = false;
  }
  if (Principal::Mouvement && !EnMain()) {
    const Vec3 v = rb->velocity();
    const float vitesse = std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z);
    if (vitesse > oldVelo)
      if (SonsManageur* sons = Principal::SonsActifs()) sons->PlayCarreau(vitesse);
    oldVelo = vitesse;
  } else {
    oldVelo = 0;
  }
}

// The player's spin swipe, in fractions of the screen, while the ball flies.
void Boule::Enregistre(Vec3 p) {
  if (!move || p.y < kHauteurEnVol || p.z <= kZDebutEffet || !Swooo::trace) return;
  const engine::Input* input = engine().GetSystem<engine::Input>();
  const engine::Renderer* renderer = engine().GetSystem<engine::Renderer>();
  if (!input || !renderer) return;
  const engine::Vec2 m = input->mousePosition();
  const engine::Vec2 pos{m.x / renderer->screenWidth(), m.y / renderer->screenHeight()};
  if (startSwoosh.SqrLength() < 1e-10f) {
    startSwoosh = moveSwoosh = pos;
  } else {
    moveSwoosh = pos;
    swoosh = pos - startSwoosh;
  }
}

void Boule::OnTriggerEnter(engine::Collider& other) {
  if (other.object().name() != "sol" || !rb) return;
  const bool blanche = Blanche();
  if (rb->drag() == 0) {
    const bool pointe = blanche ? Principal::BlancPointe && Principal::MonTour
                                : Principal::NoirPointe && !Principal::MonTour;
    if (EnMain() && pointe)
      rb->SetDrag(blanche ? Principal::resistanceJ1 : Principal::resistanceJ2);
    else
      rb->SetDrag(1);
  }
  if (oneTrace) return;
  if (SonsManageur* sons = Principal::SonsActifs()) sons->PlayRoule();
  oneTrace = true;
  Principal::Effet = false;
  swoosh = swoosh * (2 * (blanche ? Principal::resistanceJ1 : Principal::resistanceJ2));
  _AddForce(swoosh);
}

void Boule::_AddForce(engine::Vec2 mvt) {
  if (rb) rb->AddForce({mvt.x * 20, 0, mvt.y * 18}, engine::ForceMode::Force);
}

// A point-sized trigger just in front of the resting ball, on the side the
// thrower looks from: a shot that comes straight at the ball passes it.
void Boule::AjouteDetecteur() {
  if (EnMain()) return;
  engine::SceneObject& detecteur = engine().CreateObject("detecteur", &object());
  detecteur.SetTag("detecteur");
  detecteur.transform().SetLocalPosition({});
  if (Principal::mainCam) detecteur.transform().LookAt(Principal::mainCam->transform().position());
  engine::SceneObject& sphere = engine().CreateObject("Sphere", &detecteur);
  sphere.SetLayer(kCoucheBoules);
  sphere.transform().SetLocalPosition({0, 0, 0.05f});
  sphere.transform().SetLocalScale({0.003f, 0.003f, 0.003f});
  sphere.AddComponent<engine::SphereCollider>().SetTrigger(true);
  sphere.AddComponent<game::Carreau>();
}

// The detector is reported as the shot reaches the ball it sits on, and the
// contact between the two is solved only in the next physics step: the
// response waits for that step (a wait begun in a physics callback ends
// with the current step), so that the ball hit is knocked away first.
void Boule::Carreau(bool droite) {
  if (carreau_) return;
  carreau_ = true;
  StartRoutine(ApresChoc(droite));
}

engine::Routine Boule::ApresChoc(bool droite) {
  co_await engine::NextPhysicsStep();
  co_await engine::NextPhysicsStep();
  CarreauSurPlace(droite);
}

void Boule::CarreauSurPlace(bool droite) {
  for (engine::SceneObject* d : engine().FindAllWithTag("detecteur")) engine().Destroy(*d);
  if (!rb) return;
  const float v = Somme(rb->velocity());
  if (v <= 0.05f) return;
  if (SonsManageur* sons = Principal::SonsActifs()) sons->PlayCarreau(v);
  rb->SetVelocity({});
  RebondCarreau(droite);
}

void Boule::RebondCarreau(bool droite) {
  const float k = 1 - (Blanche() ? Principal::RebondJ1 : Principal::RebondJ2);
  const float x = droite ? engine::Random::Range(0.0f, k) : engine::Random::Range(-k, 0.0f);
  const float z = engine::Random::Range(0.0f, k);
  _AddForce({60 * x, 80 * z});
}

}  // namespace game
