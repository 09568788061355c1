// The terrain editor's eyedropper. Opening it hides the editor's canvas for
// one frame and keeps that frame as a snapshot; then, while the first touch
// (or the held mouse) moves, a crosshair widget follows it and its swatch
// shows the snapshot's colour a fixed distance above the finger. The
// swatch's OK hands the colour back and closes the eyedropper.
//
// Children of the widget, as `Place` lays them out: 0 the swatch's plate,
// 1 and 2 the tall bars, 3 and 9 the short horizontal lines, 4 and 8 the
// short vertical lines, 5 the swatch (its child 0 the "OK" label), 6 a
// sheen over the swatch's top, 7 the backdrop, 10 to 13 the square around the
// crosshair.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/image.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/vec.h"

namespace engine {
class Camera;
class RenderTexture;
class UiImage;
}  // namespace engine

namespace game {

class UIPhoto;

class Pipette : public engine::Component {
 public:
  static constexpr float kDecalageY = 0.115f;  // finger to sampled point, in screen heights
  static constexpr float kDec = -0.03f;        // puts the crosshair on the sampled point

  engine::Ref<UIPhoto> uip;
  engine::Ref<engine::Camera> cam;
  engine::Color Picked{0, 0, 0, 0};
  engine::Ref<engine::UiImage> ImageApercu;
  std::shared_ptr<engine::RenderTexture> rt;
  // The view as it was at the opening, row 0 at the top.
  std::optional<engine::Image> tex;
  engine::Vec3 LastTouchPos;
  bool run = false;
  float decalageY = 0;
  float dec = kDec;
  // Who takes the accepted colour: the editor screen.
  std::function<void(engine::Color)> PipFin;

  void Place();
  void Lance();
  void RetourOk();

  // The snapshot's colour under a screen point (pixels from the bottom-left),
  // the point clamped into the snapshot.
  engine::Color Echantillon(engine::Vec2 ecran) const;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  struct Doigt {
    bool tenu = false;   // held down
    bool debut = false;  // the press began in this frame
    engine::Vec2 position;
  };

  engine::Routine WaitLance();
  Doigt PremierDoigt() const;
  void Suit(engine::Vec2 doigt);
  void Canvas(bool on) const;
  engine::Vec2 Ecran() const;
};

}  // namespace game
