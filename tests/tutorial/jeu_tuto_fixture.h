// The tutorial scene with its own reticle, target camera and input, played
// by scripted mouse and fingers on a 1280 x 720 screen.
#pragma once

#include <string>

#include "engine/render/camera.h"
#include "play/cam_plan_base.h"
#include "play/swooo.h"
#include "support/play/pointeur_scripte.h"
#include "tuto_fixture.h"
#include "tutorial/cam_cible_tuto.h"
#include "tutorial/viseur_tuto.h"

namespace game_test {

using engine::Vec2;
using engine::Vec3;
using game::CamCibleTuto;
using Plan = game::CamPlanBase<PrincipalTuto>;

class JeuTutoFixture : protected Fenetre, public TutoFixture, protected PointeurScripte {
 protected:
  static constexpr float kW = 1280, kH = 720;
  static constexpr int kApresZoom = 12;  // frames: 0.4 s, the target view has grown

  explicit JeuTutoFixture(bool dessine = false)
      : Fenetre(dessine, static_cast<int>(kW), static_cast<int>(kH)), PointeurScripte(te, *this, kW, kH) {
    CamCibleTuto::Vise = CamCibleTuto::ZoomOK = false;
    Plan::CamPlanOn = Plan::CamPlanZoom = false;
    PrincipalTuto::UseGyro = false;
    game::Swooo::trace = false;
  }

  // The step `etape` entered in the complete run, its bodies at rest.
  void Pratique(int etape) {
    Demarre(true);
    Entre(etape);
    ASSERT_TRUE(Poses());
  }

  Vec2 Ecran(Vec3 p) {
    const Vec3 s = eng().Find("Main Camera")->GetComponent<engine::Camera>()->WorldToScreenPoint(p);
    return {s.x, s.y};
  }
  // The top of the court at (x, z), where the player aims.
  static Vec3 Sol(float x, float z) { return {x, kSol, z}; }

  // Presses on `cible`, holds until the target view has grown, lets go.
  void Vise(Vec3 cible, int frames = kApresZoom) {
    Souris(Ecran(cible), true, frames);
    Souris(Ecran(cible), false);
  }

  engine::Camera& CamCible() { return *eng().Find("CameraCible")->GetComponent<engine::Camera>(); }
  game::ViseurTuto& Reticule() { return *eng().Find("Viseur")->GetComponent<game::ViseurTuto>(); }
  engine::Rigidbody* Corps(const engine::Ref<SceneObject>& o) {
    return o ? o->GetComponent<engine::Rigidbody>() : nullptr;
  }
  // Runs until the throw under way has been judged.
  bool Juge(int frames = 1200) {
    return te.RunUntil([] { return !PrincipalTuto::Lancer && !PrincipalTuto::Mouv; }, frames);
  }
};

}  // namespace game_test
