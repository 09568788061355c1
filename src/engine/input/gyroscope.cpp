#include "engine/input/gyroscope.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/mathf.h"

namespace engine {

Gyroscope::~Gyroscope() {
  if (sensor_) SDL_SensorClose(sensor_);
}

Quat Gyroscope::Upright() { return Quat::AngleAxis(90, {1, 0, 0}); }

void Gyroscope::OpenSensor() {
  if (sensor_) return;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_GYRO) continue;
    sensor_ = SDL_SensorOpen(i);
    if (sensor_) {
      Log::Info("Gyroscope: ", SDL_SensorGetName(sensor_));
      return;
    }
  }
}

void Gyroscope::Integrate(float rx, float ry, float rz, float dt) {
  float rate = std::sqrt(rx * rx + ry * ry + rz * rz);
  if (rate <= 0 || dt <= 0) return;
  // Body rates turn the device about its own axes: applied on the right.
  attitude_ = (attitude_ * Quat::AngleAxis(rate * dt * kRad2Deg, Vec3{rx, ry, rz} / rate)).Normalized();
}

// Turns about the device's own axes, as a sensor's rates do: a pitch or yaw
// held in one direction keeps turning it, however far it has turned before.
void Gyroscope::Simulate(float pitchDegrees, float yawDegrees) {
  const Quat turn = Quat::AngleAxis(yawDegrees, {0, 1, 0}) * Quat::AngleAxis(pitchDegrees, {1, 0, 0});
  attitude_ = (attitude_ * turn).Normalized();
}

void Gyroscope::SetScripted(Quat attitude) {
  scripted_ = true;
  attitude_ = attitude;
}

}  // namespace engine
