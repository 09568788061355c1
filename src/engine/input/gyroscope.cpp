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

void Gyroscope::Simulate(float pitchDegrees, float yawDegrees) {
  simPitch_ = Clamp(simPitch_ + pitchDegrees, -80, 80);
  simYaw_ = WrapDegrees(simYaw_ + yawDegrees);
  attitude_ = Quat::AngleAxis(simYaw_, {0, 0, 1}) * Quat::AngleAxis(90 + simPitch_, {1, 0, 0});
}

void Gyroscope::SetScripted(Quat attitude) {
  scripted_ = true;
  attitude_ = attitude;
}

}  // namespace engine
