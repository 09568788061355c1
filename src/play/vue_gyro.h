// An aiming view that can follow the device's tilt. The gyroscope reader
// tells the view on its object whether to, once the device's gyroscope is on.
#pragma once

namespace game {

struct VueGyro {
  bool useGyro = false;

 protected:
  ~VueGyro() = default;
};

}  // namespace game
