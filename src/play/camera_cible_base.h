// The target camera, whatever the mode: while the player aims, a second
// view of the court around the aim point opens as a tiny square under the
// finger and grows to a large panel, its field of view narrowing to the
// thrower's ball set's. Only once it has grown (`ZoomOK`) does a release
// throw. A frame image `Fond` borders the view.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "engine/render/camera_view.h"
#include "play/controleur_partie.h"
#include "play/vue_gyro.h"

namespace engine {
class Camera;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace game {

template <ControleurPartie C>
class CameraCibleBase : public engine::Component, public VueGyro {
 public:
  static inline bool Vise = false;    // aiming in progress
  static inline bool ZoomOK = false;  // the view has grown: a release throws

  static constexpr float kChampDepart = C::kRegles.champDepart;
  static constexpr float kDureeZoom = C::kRegles.dureeZoom;
  static constexpr float kDureeChamp = C::kRegles.dureeChamp;

  engine::Ref<engine::SceneObject> Fond;
  engine::Ref<engine::SceneObject> Main;
  engine::Ref<engine::SceneObject> Viseur;
  engine::Ref<engine::RectTransform> rtFond;
  // A frame laid over the view's edge, a child of `Fond`, if the mode has one.
  engine::Ref<engine::SceneObject> Cadre;
  engine::Ref<engine::RectTransform> rtCadre;
  engine::Ref<engine::Camera> cam;

  void Zoom();
  void Cible(engine::Vec3 cible);
  void StopVise();

  // The field of view's end for a ball set index 0..4.
  static float ChampFinal(int choix) { return 10.0f - static_cast<float>(choix); }
  // The large panel that the view grows to, for a screen of w x h pixels.
  static engine::Rect Grand(float w, float h) { return {0.02f * h, 0.23f * h, w - 0.04f * h, 0.75f * h}; }
  // Sets the frame `fond` around the view `vue` with a margin of 0.01 of
  // the screen's height h.
  static void Encadre(engine::RectTransform& fond, engine::Rect vue, float h);
  // Sets the frame `cadre`, inside `fond`, 0.005 of h outside the view.
  static void Borde(engine::RectTransform& cadre, const engine::RectTransform& fond, float h);

 protected:
  void Awake() override;

  // Hooks of the mode's camera.
  virtual int JeuDuLanceur() const = 0;  // the thrower's ball set, 0..4
  virtual void ChampFini() {}            // the field of view has narrowed
  virtual void ZoomFini() {}             // the view has grown: a release throws from now on
  virtual void Attitude(bool marche);    // aiming by tilt: the attitude reader turns the view or stops
  virtual void Ouvre() {}                // the view begins to open
  virtual void Ferme() {}                // the view has closed

 private:
  void UpdateFOV(float fov);
  void myUpdateRect(engine::Rect r);
};

}  // namespace game
