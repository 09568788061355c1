#include "match/piece.h"

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "match/cam_plan.h"
#include "match/message.h"
#include "match/principal.h"
#include "profile/sons_manageur.h"

namespace game {

namespace {
constexpr engine::Vec3 kImpulsion{0, 0.5f, 0.5f};
constexpr float kHauteurMin = 0.2f;  // the spin stops below this height
constexpr float kZMin = -1.82f;
}  // namespace

void Piece::Start() {
  rb = GetComponent<engine::Rigidbody>();
  if (object().transform().childCount() > 0) child = &object().transform().GetChild(0)->object();
}

void Piece::Shoot() { StartRoutine(ShootRoutine()); }

engine::Routine Piece::ShootRoutine() {
  co_await engine::Seconds(0.5);
  if (rb) {
    rb->SetUseGravity(true);
    rb->AddForce(kImpulsion, engine::ForceMode::Impulse);
  }
  Turn = true;
  Tourne = static_cast<float>(time().timeSinceLevelLoad) + engine::Random::Range(0.6f, 1.0f);
  if (SonsManageur* sons = Principal::SonsActifs()) sons->PlayCoin();
  StartRoutine(waitFin());
}

void Piece::Update() {
  if (!rb || rb->IsSleeping()) return;
  const engine::Vec3 p = transform().position();
  if (p.y <= kHauteurMin || p.z <= kZMin) return;
  Turn = time().timeSinceLevelLoad < Tourne;
  if (!Turn) return;
  const engine::Vec3 a = transform().localEulerAngles();
  transform().SetLocalEulerAngles({2 * a.x + 10, 2 * a.y + 10, 2 * a.z + 10});
}

engine::Routine Piece::waitFin() {
  co_await engine::Until([this] { return !rb || rb->IsSleeping(); });
  Pile = child && child->transform().position().y > transform().position().y;
  Principal::Commence = Principal::MonTour = Pile == ChoixPile;
  if (engine::SceneObject* camera = engine().Find("CameraPlan"))
    if (CamPlan* plan = camera->GetComponent<CamPlan>()) plan->recadreEuro = true;
  if (engine::SceneObject* main = engine().Find("Main"))
    if (Message* message = main->GetComponent<Message>()) message->Affiche("TOSres");
}

}  // namespace game
