// The solo scene with scripted fingers and mouse on a 1920 x 1080 screen,
// and helpers that aim at a point of the court.
#pragma once

#include "engine/render/camera.h"
#include "match/cam_plan.h"
#include "match/camera_cible.h"
#include "match/viseur.h"
#include "play/swooo.h"
#include "solo_fixture.h"
#include "support/play/pointeur_scripte.h"

namespace game_test {

using engine::Vec2;
using game::CameraCible;

class ControlesFixture : protected Fenetre, public SoloFixture, protected PointeurScripte {
 protected:
  static constexpr float kW = 1920, kH = 1080;

  explicit ControlesFixture(bool dessine = false)
      : Fenetre(dessine, static_cast<int>(kW), static_cast<int>(kH)), PointeurScripte(te, *this, kW, kH) {
    CameraCible::Vise = CameraCible::ZoomOK = false;
    game::CamPlan::CamPlanOn = game::CamPlan::CamPlanZoom = false;
    game::Progression::UseGyro = false;
  }

  void Telephone() { device.identity().Set(engine::Platform::Android); }

  // The match with the player's jack in hand, ready to be aimed.
  void JackEnMain() {
    Demarre();
    ASSERT_TRUE(AttendsEnMain("Coch"));
  }

  // Where a point of the court is on the screen.
  Vec2 Ecran(Vec3 p) {
    const Vec3 s = eng().Find("Main Camera")->GetComponent<engine::Camera>()->WorldToScreenPoint(p);
    return {s.x, s.y};
  }

  engine::Camera& CamCible() { return *eng().Find("CameraCible")->GetComponent<engine::Camera>(); }
  game::Viseur& Reticule() { return *eng().Find("Viseur")->GetComponent<game::Viseur>(); }
  bool EnMain(const char* part) {
    return Principal::bec && Principal::bec->name().find(part) != std::string::npos && !Principal::Lancer;
  }
};

}  // namespace game_test
