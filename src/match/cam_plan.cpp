#include "match/cam_plan.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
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

}  // namespace game
