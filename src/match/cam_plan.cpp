#include "match/cam_plan.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "match/principal.h"
#include "profile/progression.h"

namespace game {

namespace {
constexpr float kHauteurFleche = 0.3f;
}

void CamPlan::SetFleche() {
  Principal* principal = Main ? Main->GetComponent<Principal>() : nullptr;
  if (!Progression::CibleUI || !principal || principal->Classement.empty() || !principal->Classement[0] || !lr)
    return;
  engine::SceneObject* coch = principal->TrouveBouchon();
  if (!coch) return;
  const engine::Vec3 b = principal->Classement[0]->transform().position();
  const engine::Vec3 j = coch->transform().position();
  lr->SetPositions({{b.x, kHauteurFleche, b.z}, {j.x, kHauteurFleche, j.z}});
  lr->SetEnabled(true);
}

void CamPlan::Recadre(float distance) {
  if (distance > 0)
    TargetSize = CamPlanOn ? std::max(1.7f * distance, 0.7f) : std::clamp(1.7f * distance, 0.3f, 0.5f);
  else
    TargetSize = CamPlanOn ? 0.7f : 0.3f;
}

// The line goes as the thrown ball leaves the hand and comes back with the
// next ranking.
void CamPlan::LanceWaitMove() {
  if (Principal::Mouvement && lr) lr->SetEnabled(false);
}

void CamPlan::Move(engine::Vec2 m) {
  const engine::Camera* c = GetComponent<engine::Camera>();
  if (!c) return;
  const float s = c->orthographicSize, a = c->aspect();
  const engine::Vec3 p = transform().position();
  transform().SetPosition({engine::Clamp(p.x + m.x * Vitesse * 0.001f, s * a - 2.025f, 2.025f - s * a), 1,
                           engine::Clamp(p.z + m.y * Vitesse * 0.001f, s, 7.925f - s)});
}

}  // namespace game
