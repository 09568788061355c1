// What the tutorial's controller and panel ask of the tutorial's screen,
// reticle, cameras, tilt reader, balls, highlight and gyroscope test. The
// scene wires each one to its component; one that is not wired is passed
// over (an action does nothing, a flag reads false).
#pragma once

#include <functional>
#include <utility>

namespace engine {
class SceneObject;
}

namespace game {

struct VoisinsTuto {
  template <class F, class... A>
  static void Appelle(const F& f, A&&... a) {
    if (f) f(std::forward<A>(a)...);
  }
  static bool Lit(const std::function<bool()>& f) { return f && f(); }

  // The screen: the shooting/pointing button comes back, shows the throw
  // mode, shrinks away behind the waiting dots; the hint pop-up.
  std::function<void()> AfficheTirePointe, RegleTirePointe, CacheTirePointe, SetPointe, MontreAlerte;
  std::function<bool()> AlerteMontree;
  std::function<void(bool pointe)> IconeTirePointe;
  // The reticle's fixed position and fixed size.
  std::function<void(bool)> PosFixe, ScaleFixe;
  // The tilt reader: runs or not, restarted.
  std::function<void(bool)> MarcheTuto;
  std::function<bool()> Marche;
  std::function<void()> LanceGyro;
  // The target camera: zoomed in, aiming; follows the attitude.
  std::function<bool()> ZoomOK, Vise;
  std::function<void(bool)> CibleGyro;
  // The overhead view: enlarged, changing size; its zoom.
  std::function<bool()> CamPlanOn, CamPlanZoom;
  std::function<void()> ZoomPlan;
  // ... its arrow from the best ball to the jack goes when a ball is thrown.
  std::function<void()> DestroyFleche;
  // The target ball's carreau detector.
  std::function<void(engine::SceneObject&)> AjouteDetecteur;
  // The highlight of the part of the screen a dialog speaks of.
  std::function<void()> RegleCadre, CacheCadre;
  // The gyroscope test.
  std::function<void()> DropTest;
};

}  // namespace game
