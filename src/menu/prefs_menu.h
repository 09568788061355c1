// The render-scale slider of the settings page's performance panel: the
// slider shows the render scale in tenths; a change applies the scale to
// the renderer at once and stores it. It lays itself out only in the menu
// scene; elsewhere it keeps its template's layout.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/rect.h"

namespace engine {
class SceneObject;
class Slider;
}  // namespace engine

namespace game {

class PrefsMenu : public engine::Component {
 public:
  static constexpr int kTexteValeur = 141, kTexteExplication = 142;

  bool MenuPrincipal = false;
  engine::Ref<engine::SceneObject> textFPS;
  engine::Ref<engine::Slider> sl_Perf;

  // The picture's texture window for a rectangle w x h: the centred part
  // of the texture with the rectangle's proportions.
  static engine::Rect Fenetre(float w, float h);

  // The start hook's work; the settings page runs it again at each opening.
  void Lance();
  void Place();
  void RetourSliderPerf();

 protected:
  void Start() override { Lance(); }
};

}  // namespace game
