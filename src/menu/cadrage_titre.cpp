#include "menu/cadrage_titre.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/render/camera.h"

namespace game {

namespace {
constexpr float kHautEcran = 0.58f;  // the title's centre, in half-heights above the screen's middle
constexpr float kPlongee = 0.12f;    // how far above the title the camera stands, per metre back
}  // namespace

void CadrageTitre::Cadre() {
  const engine::Vec2 ecran = engine().screen().size();
  if (ecran.x <= 0 || ecran.y <= 0) return;
  const float demiV = std::tan(kChamp / 2 * engine::kDeg2Rad), demiH = demiV * ecran.x / ecran.y;
  const float distance = std::max(distanceMin, demiLargeur / demiH);
  const engine::Vec3 position{centre.x, centre.y + kPlongee * distance, centre.z - distance};
  const engine::Vec3 vise{centre.x, centre.y - kHautEcran * distance * demiV, centre.z};
  transform().SetPosition(position);
  transform().LookAt(vise);
  if (auto* camera = GetComponent<engine::Camera>()) camera->fieldOfView = kChamp;
}

}  // namespace game
