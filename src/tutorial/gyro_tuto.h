// The tutorial's tilt reader on "CameraCible", beside CamCibleTuto. While
// `MarcheTuto` is set it turns the target camera by each frame's change of
// the device's attitude, or, while the tutorial's gyroscope test runs
// (`Test`), hands the change to the test instead. It keeps flags of its own
// and never looks at the scene's name.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "play/lecteur_gyro.h"

namespace game {

class MessagesTuto;

class GyroTuto final : public LecteurGyro {
 public:
  static inline bool gyroEnabled = false;  // a gyroscope exists and is on
  static inline bool Test = false;         // the gyroscope test takes the readings
  static inline engine::Vec2 TestGyroTuto{};  // the last change handed to the test
  static inline bool MarcheTuto = false;   // the reader runs

  // Scene value.
  engine::Ref<MessagesTuto> MessageGO;

  void Lance() { gyroEnabled = EnableGyro(); }
  void Restart() { Lance(); }
  bool EnableGyro() { return Calibre(); }

 protected:
  void Awake() override { MarcheTuto = false; }
  void Start() override { Lance(); }
  void Update() override;
};

}  // namespace game
