/*
 * Turns the device's attitude into small camera rotations. Calibre comes first: it enables the
 * sensor and stores the rotations that tie the device's heading to the camera's. Mesure then
 * passes each attitude through them and returns the difference from the previous one, kept in
 * `old`. A derived reader can hand that change to Tourne, which limits it and eases the camera
 * toward the result.
 */
#include "play/lecteur_gyro.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/input/input.h"
#include "engine/platform/platform_identity.h"
#include "profile/device_services.h"

namespace game {

using engine::Quat;
using engine::Vec2;
using engine::Vec3;

namespace {

// Brings an angle from 0 to 360 down to a signed one: 350 becomes -10, so a small backward turn
// stays small.
float Signe(float degres) { return degres > 180 ? degres - 360 : degres; }

}  // namespace

engine::Gyroscope* LecteurGyro::Appareil() const {
  engine::Input* input = engine().GetSystem<engine::Input>();
  return input && input->gyro().supported() ? &input->gyro() : nullptr;
}

// Phones and tablets read their gyroscope; a desktop only a sensor of its
// own or the simulated one it was started with.
bool LecteurGyro::Autorise(const engine::Gyroscope& g) const {
  DeviceServices* device = engine().GetSystem<DeviceServices>();
  const engine::Platform p = device ? device->identity().platform() : engine::PlatformIdentity().platform();
  if (p == engine::Platform::Android || p == engine::Platform::IOS) return true;
  return g.sensor() || g.simulated();
}

bool LecteurGyro::Calibre() {
  engine::Gyroscope* g = Appareil();
  if (!g) return false;
  g->SetEnabled(true);
  baseOrientationRotationFix = Quat::Identity();
  baseOrientation = Quat::Identity() * baseIdentity;

  // Only the device's heading counts, and the camera's.
  const Vec3 v = g->attitude() * Vec3{0, 0, -1};
  // A device axis pointing straight up or down has no heading; the identity is used, as no
  // rotation can be built toward a zero vector. The camera's forward is treated alike below.
  const Vec3 horizontal{v.x, v.y, 0};
  calibration = horizontal.SqrLength() == 0 ? Quat::Identity()
                                            : Quat::FromToRotation(baseOrientationRotationFix * Vec3::Up(), horizontal);
  const Vec3 f = transform().forward();
  const Vec3 devant{f.x, 0, f.z};
  cameraBase = devant.SqrLength() == 0 ? Quat::Identity() : Quat::FromToRotation(Vec3::Forward(), devant);
  referanceRotation = baseOrientation.Inverse() * calibration.Inverse();
  return true;
}

Vec2 LecteurGyro::Changement(Quat d) {
  const Vec3 e = d.EulerAngles();
  return {Signe(e.x), Signe(e.y)};
}

std::optional<Vec2> LecteurGyro::Mesure() {
  const engine::Gyroscope* g = Appareil();
  if (!g || !Autorise(*g)) return std::nullopt;
  const Quat now = cameraBase * ConvertRotation(referanceRotation * g->attitude());
  // The turn is expressed in the previous reading's own frame, which suits Tourne's multiplication
  // on the right.
  const Quat d = lu_ ? old.Inverse() * now : Quat::Identity();
  old = now;
  lu_ = true;
  return Changement(d);
}

Vec2 LecteurGyro::Limite(Vec2 change, Vec3 euler) const {
  float a = change.x, b = change.y;
  const float p = euler.x, y = euler.y;
  if (a < 0 && (p < EulerMinX || p + a < EulerMinX)) a = 0;
  if (a > 0 && (p > EulerMaxX || p + a > EulerMaxX)) a = 0;
  const float minY = -std::fabs(EulerMinY);
  if (b < 0) {
    // Yaws above 180 lie left of straight ahead, so the lower limit is shifted by 360: with a
    // limit of -30, a yaw of 335 and a step of -10 give 325, under 330, and the step is dropped.
    if (y > 180 ? (y < minY + 360 || y + b < minY + 360) : y < minY) b = 0;
  } else if (b > 0 && y < 180 && (y > EulerMaxY || y + b > EulerMaxY)) {
    b = 0;
  }
  return {a, b};
}

void LecteurGyro::Tourne(Vec2 change) {
  const Vec2 c = Limite(change, transform().eulerAngles());
  const Quat r = transform().rotation();
  // The clamp prevents overshoot: at a speed of 22, a frame longer than about 45 ms takes the
  // whole turn.
  const float t = engine::Clamp01(Vitesse * engine().time().deltaTime);
  transform().SetRotation(Quat::Slerp(r, r * Quat::Euler(c.x, c.y, 0), t));
}

}  // namespace game
