/*
 * On the first frame past `limit`, turns the element once and sets the next limit.
 */
#include "profile/tourne_patienter.h"

#include "engine/core/quat.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

void TournePatienter::Update() {
  const auto t = static_cast<float>(time().timeSinceLevelLoad);
  if (t <= limit) return;
  // With tps 0.5, a frame at 2.3 sets 2.8.
  limit = t + tps;
  engine::Transform& tr = transform();
  tr.SetRotation(engine::Quat::AngleAxis(static_cast<float>(angle), engine::Vec3::Forward()) * tr.rotation());
}

}  // namespace game
