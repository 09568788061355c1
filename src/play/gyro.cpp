#include "play/gyro.h"

#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/input/input.h"
#include "engine/platform/platform_identity.h"
#include "play/ecran_test_gyro.h"
#include "play/vue_gyro.h"
#include "profile/device_services.h"
#include "profile/progression.h"

namespace game {

using engine::Quat;
using engine::Vec2;
using engine::Vec3;

namespace {

float Signe(float degres) { return degres > 180 ? degres - 360 : degres; }

bool Contient(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

EcranTestGyro* EcranDe(const engine::SceneObject* o) { return o ? o->GetComponent<EcranTestGyro>() : nullptr; }

}  // namespace

void Gyro::Awake() {
  scene = engine().activeScene();
  sceneMenu = Contient(scene.name, "enu");
  Marche = false;
}

void Gyro::Start() { Lance(); }

void Gyro::Lance() { gyroEnabled = EnableGyro(); }

engine::Gyroscope* Gyro::Appareil() const {
  engine::Input* input = engine().GetSystem<engine::Input>();
  return input && input->gyro().supported() ? &input->gyro() : nullptr;
}

// Phones and tablets read their gyroscope; a desktop only a sensor of its
// own or the simulated one it was started with.
bool Gyro::Autorise(const engine::Gyroscope& g) const {
  DeviceServices* device = engine().GetSystem<DeviceServices>();
  const engine::Platform p = device ? device->identity().platform() : engine::PlatformIdentity().platform();
  if (p == engine::Platform::Android || p == engine::Platform::IOS) return true;
  return g.sensor() || g.simulated();
}

bool Gyro::EnableGyro() {
  engine::Gyroscope* g = Appareil();
  if (!g) return false;
  g->SetEnabled(true);
  baseOrientationRotationFix = Quat::Identity();
  baseOrientation = Quat::Identity() * baseIdentity;

  // Only the device's heading counts, and the camera's.
  const Vec3 v = g->attitude() * Vec3{0, 0, -1};
  const Vec3 horizontal{v.x, v.y, 0};
  calibration = horizontal.SqrLength() == 0 ? Quat::Identity()
                                            : Quat::FromToRotation(baseOrientationRotationFix * Vec3::Up(), horizontal);
  const Vec3 f = transform().forward();
  const Vec3 devant{f.x, 0, f.z};
  cameraBase = devant.SqrLength() == 0 ? Quat::Identity() : Quat::FromToRotation(Vec3::Forward(), devant);
  referanceRotation = baseOrientation.Inverse() * calibration.Inverse();

  if (!sceneMenu)
    if (VueGyro* c = GetComponent<VueGyro>()) c->useGyro = Progression::UseGyro;
  return true;
}

Vec2 Gyro::Changement(Quat d) {
  const Vec3 e = d.EulerAngles();
  return {Signe(e.x), Signe(e.y)};
}

bool Gyro::SceneDeMatch() const {
  return Contient(scene.name, "euSolo") || Contient(scene.name, "nMj") || Contient(scene.name, "entrainement");
}

void Gyro::Update() {
  if (!Marche || !gyroEnabled) return;
  const engine::Gyroscope* g = Appareil();
  if (!g || !Autorise(*g)) return;
  const Quat now = cameraBase * ConvertRotation(referanceRotation * g->attitude());
  // The first reading has nothing to differ from.
  const Quat d = lu_ ? old.Inverse() * now : Quat::Identity();
  old = now;
  lu_ = true;
  const Vec2 change = Changement(d);

  if (sceneMenu) {
    TestGyro = change;
    if (EcranTestGyro* ecran = EcranDe(&object())) ecran->UpdateTest(change);
    return;
  }
  EcranTestGyro* panneau = EcranDe(MessageGO.get());
  if (SceneDeMatch() && !(panneau && panneau->TestEnCours())) {
    Tourne(change);
    return;
  }
  TestGyro = change;
  if (panneau) panneau->UpdateTest(change);
}

Vec2 Gyro::Limite(Vec2 change, Vec3 euler) const {
  float a = change.x, b = change.y;
  const float p = euler.x, y = euler.y;
  if (a < 0 && (p < EulerMinX || p + a < EulerMinX)) a = 0;
  if (a > 0 && (p > EulerMaxX || p + a > EulerMaxX)) a = 0;
  const float minY = -std::fabs(EulerMinY);
  if (b < 0) {
    if (y > 180 ? (y < minY + 360 || y + b < minY + 360) : y < minY) b = 0;
  } else if (b > 0 && y < 180 && (y > EulerMaxY || y + b > EulerMaxY)) {
    b = 0;
  }
  return {a, b};
}

void Gyro::Tourne(Vec2 change) {
  const Vec2 c = Limite(change, transform().eulerAngles());
  const Quat r = transform().rotation();
  const float t = engine::Clamp01(Vitesse * engine().time().deltaTime);
  transform().SetRotation(Quat::Slerp(r, r * Quat::Euler(c.x, c.y, 0), t));
}

}  // namespace game
