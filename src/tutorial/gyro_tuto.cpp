/*
 * Sends each measured change of attitude either to the gyroscope test or to the camera, never to
 * both.
 */
#include "tutorial/gyro_tuto.h"

#include "tutorial/messages_tuto.h"

namespace game {

void GyroTuto::Update() {
  if (!MarcheTuto || !gyroEnabled) return;
  const std::optional<engine::Vec2> change = Mesure();
  if (!change) return;
  if (Test) {
    TestGyroTuto = *change;
    if (MessageGO) MessageGO->UpdateTest(*change);
    return;
  }
  Tourne(*change);
}

}  // namespace game
