// What every gyroscope reader measures: the device's attitude brought into
// the aiming camera's frame, its change since the last reading as pitch and
// yaw in degrees, and the camera turned by such a change within its pitch
// and yaw limits. A mode's reader derives from it with its own flags and
// decides where each frame's change goes.
//
// It reads only on a phone or tablet, or on a desktop that has a gyroscope
// sensor or was started with the simulated one (for trying the control).
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/quat.h"
#include "engine/core/vec.h"

namespace engine {
class Gyroscope;
}

namespace game {

class LecteurGyro : public engine::Component {
 public:
  // Scene values.
  float EulerMinX = 0, EulerMaxX = 0;  // pitch, in [0, 360)
  float EulerMinY = 0, EulerMaxY = 0;  // yaw around straight ahead
  float Vitesse = 22;

  engine::Quat cameraBase;
  engine::Quat referanceRotation;
  engine::Quat calibration;
  engine::Quat baseOrientation = engine::Quat::Euler(90, 0, 0);
  engine::Quat baseOrientationRotationFix;
  engine::Quat baseIdentity = engine::Quat::Euler(90, 0, 0);
  engine::Quat old;

  static engine::Quat ConvertRotation(engine::Quat q) { return {q.x, q.y, -q.z, -q.w}; }
  // A rotation's pitch and yaw, each in (-180, 180].
  static engine::Vec2 Changement(engine::Quat d);
  // The change (pitch a, yaw b) left once the limits have been applied to an
  // object whose Euler angles are `euler`: a step that would leave the range
  // is dropped whole.
  engine::Vec2 Limite(engine::Vec2 change, engine::Vec3 euler) const;

 protected:
  // Switches the device's gyroscope on and maps its present heading onto the
  // camera's; false when the device has none.
  bool Calibre();
  // The change since the last reading, none when the device cannot be read
  // here. The first reading ever has nothing to differ from.
  std::optional<engine::Vec2> Mesure();
  // Eases the camera toward its rotation turned by the limited change.
  void Tourne(engine::Vec2 change);

 private:
  engine::Gyroscope* Appareil() const;
  bool Autorise(const engine::Gyroscope& g) const;

  bool lu_ = false;  // `old` holds a reading
};

}  // namespace game
