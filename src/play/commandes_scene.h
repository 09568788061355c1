// What every mode's scene makes for aiming: the target camera
// "CameraCible", the frame "Fond" around its view on its own canvas (and
// a mode's inner frame), and
// the spin trail "Swoosh".
#pragma once

#include "engine/core/vec.h"

namespace engine {
class Camera;
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

class LecteurGyro;
class Swooo;

class CommandesScene {
 public:
  CommandesScene() = delete;

  // The target camera stands a little ahead of the thrower, above the
  // line, and starts looking at the middle of the court: in gyroscope
  // control its view is the aiming ray until the device turns it.
  static constexpr engine::Vec3 kPositionCible{0, 1.3f, -1.5f};
  static constexpr engine::Vec3 kViseCible{0, 0, 5};

  // Off until an aim opens it, with the gyroscope reader that tilt control
  // turns it by.
  static engine::Camera& CameraCible(engine::Engine& e, float champ);
  // The pitch and yaw the target camera may turn within by tilting.
  static void Limites(LecteurGyro& lecteur);
  // Hidden; its border shows 0.01 of the screen height.
  static engine::SceneObject& Fond(engine::Engine& e);
  // A darker frame "Cadre" inside `fond`, anchored at its bottom-left
  // corner, its border 0.005 of the screen height.
  static engine::SceneObject& Cadre(engine::Engine& e, engine::SceneObject& fond);
  static Swooo& Trainee(engine::Engine& e);
  // The trail's object with its line, for a mode's own trail component,
  // and that component given the line's look.
  static engine::SceneObject& ObjetTrainee(engine::Engine& e);
  static void Habille(Swooo& swooo);
};

}  // namespace game
