// The target camera: while the player aims, a second view of the court
// around the aim point opens as a tiny square under the finger and grows in
// 0.3 s to a large panel, its field of view narrowing from 17 degrees to
// the player's ball set's. Only once it has grown (`ZoomOK`) does a release
// throw. A frame image `Fond` borders the view.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "engine/render/camera_view.h"
#include "play/vue_gyro.h"

namespace engine {
class Camera;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace game {

class CameraCible : public engine::Component, public VueGyro {
 public:
  static inline bool Vise = false;    // aiming in progress
  static inline bool ZoomOK = false;  // the view has grown: a release throws

  static constexpr float kChampDepart = 17;
  static constexpr float kDureeZoom = 0.3f;
  static constexpr float kDureeChamp = 0.6f;

  engine::Ref<engine::SceneObject> Fond;
  engine::Ref<engine::SceneObject> Main;
  engine::Ref<engine::SceneObject> Viseur;
  engine::Ref<engine::RectTransform> rtFond;
  engine::Ref<engine::Camera> cam;

  void Zoom();
  void Cible(engine::Vec3 cible);
  void StopVise();

  // The field of view's end for a ball set index 0..4.
  static float ChampFinal(int choix) { return 10.0f - static_cast<float>(choix); }
  // The large panel that the view grows to, for a screen of w x h pixels.
  static engine::PixelRect Grand(float w, float h) { return {0.02f * h, 0.23f * h, w - 0.04f * h, 0.75f * h}; }
  // Sets the frame `fond` around the view `vue` with a margin of 0.01 of
  // the screen's height h.
  static void Encadre(engine::RectTransform& fond, engine::PixelRect vue, float h);

 protected:
  void Awake() override;

 private:
  void UpdateFOV(float fov);
  void finFOV();
  void myUpdateRect(engine::PixelRect r);
  void finZoom();
};

}  // namespace game
