// The gyroscope reader of the solo, training and multiplayer matches and of
// the menu's settings page. Once a frame, while `Marche` is set, it takes
// the change of orientation since it last ran. In a match scene, while
// aiming by tilting, the change turns this object (the aiming camera)
// within its limits; while a gyroscope test runs (a panel's, or the menu's
// settings page) the change goes to that screen instead (EcranTestGyro).
#pragma once

#include "engine/core/ref.h"
#include "engine/core/scenes.h"
#include "engine/core/vec.h"
#include "play/lecteur_gyro.h"

namespace engine {
class SceneObject;
}

namespace game {

class Gyro : public LecteurGyro {
 public:
  static inline bool Marche = false;       // the reader runs this frame
  static inline bool gyroEnabled = false;  // a gyroscope exists and is on
  static inline engine::Vec2 TestGyro{};   // the last change handed to a test

  // Scene value.
  engine::Ref<engine::SceneObject> MessageGO;  // carries the scene's panel
  bool sceneMenu = false;
  engine::SceneInfo scene;

  void Lance();
  void Restart() { Lance(); }
  bool EnableGyro();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  bool SceneDeMatch() const;
};

}  // namespace game
