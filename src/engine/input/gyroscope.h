// The device's gyroscope as the game sees it: whether there is one, a switch,
// and the device's attitude. The attitude is in the device's right-handed
// frame (z up out of a phone lying flat); a phone held upright facing the
// player reads a quarter turn about x. With an SDL gyro sensor the attitude
// is the sensor's rates integrated from that upright start. Without one, an
// optional simulation turns it with the arrow keys or by dragging with the
// right mouse button; a script may also set it directly.
#pragma once

#include "engine/core/quat.h"

struct _SDL_Sensor;

namespace engine {

class Gyroscope {
 public:
  Gyroscope() = default;
  ~Gyroscope();
  Gyroscope(const Gyroscope&) = delete;
  Gyroscope& operator=(const Gyroscope&) = delete;

  bool supported() const { return sensor_ != nullptr || simulated_ || scripted_; }
  bool enabled() const { return enabled_ && supported(); }
  // A scripted gyroscope set to stay off cannot be switched on.
  void SetEnabled(bool on) { enabled_ = on && !(scripted_ && scriptedOff_); }
  Quat attitude() const { return attitude_; }

  // Looks for an SDL gyro sensor (the sensor subsystem must be up).
  void OpenSensor();
  void SetSimulated(bool on) { simulated_ = on; }
  bool simulated() const { return simulated_; }
  // Angular rates in radians per second about the device axes.
  void Integrate(float rx, float ry, float rz, float dt);
  // Simulated turns: pitch about the device's x axis, yaw about its y axis
  // (the vertical of a device held upright).
  void Simulate(float pitchDegrees, float yawDegrees);
  void SetScripted(Quat attitude);
  // The scripted device's gyroscope is switched off by its user.
  void SetScriptedOff(bool off) { scriptedOff_ = off; }
  _SDL_Sensor* sensor() const { return sensor_; }

  static Quat Upright();

 private:
  _SDL_Sensor* sensor_ = nullptr;
  bool enabled_ = false;
  bool simulated_ = false;
  bool scripted_ = false;
  bool scriptedOff_ = false;
  Quat attitude_ = Upright();
};

}  // namespace engine
