// The overhead camera, whatever the mode: an orthographic camera looking
// straight down at the court. It shows a minimap in the bottom-left corner
// that follows the jack; a tap enlarges it over most of the screen, where
// the player pans and pinches it, and a second tap shrinks it back. After
// each ranking it eases its size to the spread between the jack and the
// best ball and draws a line from that ball to the jack; the enlarged view
// can mark the jack, on the player's option. The mode says which are the
// jack and the best ball, when a zoom may start, and what else it frames.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "engine/core/rect.h"
#include "play/controleur_partie.h"

namespace engine {
class Camera;
class LineRenderer;
class RectTransform;
class SceneObject;
struct Sprite;
}  // namespace engine

namespace game {

template <ControleurPartie C>
class CamPlanBase : public engine::Component {
 public:
  using Objet = engine::Ref<engine::SceneObject>;

  static inline engine::Ref<engine::Camera> cam;
  static inline bool CamPlanOn = false;    // the view is enlarged
  static inline bool CamPlanZoom = false;  // the viewport grows or shrinks
  static inline bool Mask = false;         // the match screen's panels are masked
  static inline bool UpdateRecadre = false;

  // Scene values.
  engine::Ref<C> principal;
  engine::Ref<engine::LineRenderer> lr;
  float TargetSize = C::kRegles.taillePetite;
  float SpeedRecadre = 1;
  float Vitesse = 1;
  std::shared_ptr<const engine::Sprite> on, off;
  Objet Fond, Fond2, ButtonCamPlan, Main, CiblePlan, UIFond, ToggleUI, CheckUI;
  bool recadreEuro = false;

  engine::Ref<engine::RectTransform> rtFond, rtFond2;
  engine::Rect Grand, Petit;
  engine::Vec3 posBouchon{};
  engine::Vec3 pos2{};

  static constexpr float kDuree = 0.3f;  // the enlarging or shrinking zoom
  static constexpr float kHauteur = 1.77f;
  static constexpr float kHauteurFleche = 0.3f;

  void Clic();
  // A mode may resize and fit its view in its own way.
  virtual void Zoom();
  void SwitchCibleUI();
  void SetToggleUI();
  void ActiveCible();
  void DesactiveCible();
  void SetFleche();
  void Recadre(float distance);
  void LanceWaitMove();
  void Move(engine::Vec2 mouvement);
  virtual void myUpdateRect(engine::Rect r);
  virtual void finZoom();

 protected:
  void Awake() override;
  void Update() override;

  // Hooks of the mode's overhead camera.
  virtual engine::SceneObject* Jack() const = 0;
  virtual engine::SceneObject* Meilleure() const = 0;  // the best-placed ball
  virtual engine::SceneObject* Piece() const { return nullptr; }  // a coin to frame when no jack
  virtual bool ZoomPermis() const { return true; }
  virtual void AvantZoom() {}  // a zoom starts

 private:
  engine::Routine WaitMove();
  static const ReglesMode& R() { return C::kRegles; }

  bool agrandit_ = false;  // the running zoom enlarges
};

}  // namespace game
