// The gyroscope reader. Once a frame, while `Marche` is set, it reads the
// device's attitude and turns it into the change of orientation since it
// last ran, in degrees. In a match scene, while aiming by tilting, the
// change turns this object (the aiming camera) within pitch and yaw limits;
// while a gyroscope test runs (a panel's, or the menu's settings page) the
// change goes to that screen instead (EcranTestGyro).
//
// It reads only on a phone or tablet, or on a desktop that has a gyroscope
// sensor or was started with the simulated one (for trying the control).
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/quat.h"
#include "engine/core/ref.h"
#include "engine/core/scenes.h"
#include "engine/core/vec.h"

namespace engine {
class Gyroscope;
class SceneObject;
}  // namespace engine

namespace game {

class EcranTestGyro;

class Gyro : public engine::Component {
 public:
  static inline bool Marche = false;       // the reader runs this frame
  static inline bool gyroEnabled = false;  // a gyroscope exists and is on
  static inline engine::Vec2 TestGyro{};   // the last change handed to a test

  // Scene values.
  engine::Ref<engine::SceneObject> MessageGO;  // carries the scene's panel
  float EulerMinX = 0, EulerMaxX = 0;          // pitch, in [0, 360)
  float EulerMinY = 0, EulerMaxY = 0;          // yaw around straight ahead
  float Vitesse = 22;

  engine::Quat cameraBase;
  engine::Quat referanceRotation;
  engine::Quat calibration;
  engine::Quat baseOrientation = engine::Quat::Euler(90, 0, 0);
  engine::Quat baseOrientationRotationFix;
  engine::Quat baseIdentity = engine::Quat::Euler(90, 0, 0);
  engine::Quat old;
  bool sceneMenu = false;
  engine::SceneInfo scene;

  void Lance();
  void Restart() { Lance(); }
  bool EnableGyro();

  static engine::Quat ConvertRotation(engine::Quat q) { return {q.x, q.y, -q.z, -q.w}; }
  // A rotation's pitch and yaw, each in (-180, 180].
  static engine::Vec2 Changement(engine::Quat d);
  // The change (pitch a, yaw b) left once the limits have been applied to an
  // object whose Euler angles are `euler`.
  engine::Vec2 Limite(engine::Vec2 change, engine::Vec3 euler) const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Gyroscope* Appareil() const;
  bool Autorise(const engine::Gyroscope& g) const;
  bool SceneDeMatch() const;
  void Tourne(engine::Vec2 change);

  bool lu_ = false;  // `old` holds a reading
};

}  // namespace game
