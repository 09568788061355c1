// The multiplayer match with scripted fingers and mouse on a 1920 x 1080
// screen: the seating, the toss won by seat 0 and the jack in hand, and
// helpers that aim at a point of the court.
#pragma once

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "jeu_multi_fixture.h"
#include "multiplayer_play/m_cam_cible.h"
#include "multiplayer_play/m_cam_plan.h"
#include "multiplayer_play/m_input.h"
#include "multiplayer_play/mui_jeu.h"
#include "play/swooo.h"
#include "profile/fader.h"
#include "profile/progression.h"
#include "support/play/pointeur_scripte.h"

namespace game_test {

using engine::Vec2;
using game::MCamCible;
using game::MCamPlan;
using game::MuiJeu;
using game::Swooo;

class ControlesMultiFixture : protected Fenetre, public JeuMultiFixture, protected PointeurScripte {
 protected:
  static constexpr float kW = 1920, kH = 1080;
  static constexpr int kAvantZoom = 5;   // frames: 0.17 s, the view still growing
  static constexpr int kApresZoom = 12;  // 0.4 s, grown

  explicit ControlesMultiFixture(bool dessine = false, float w = kW, float h = kH)
      : Fenetre(dessine, static_cast<int>(w), static_cast<int>(h)),
        PointeurScripte(te, *this, w, h),
        court{w / 2, 0.5f * h},
        bande{w / 2, 0.1f * h} {
    MCamCible::Vise = MCamCible::ZoomOK = false;
    MCamPlan::CamPlanOn = MCamPlan::CamPlanZoom = false;
    game::Progression::UseGyro = false;
    MuiJeu::Tire = false;
    Swooo::trace = false;
  }
  ~ControlesMultiFixture() override {
    game::Progression::UseGyro = false;
    MuiJeu::Tire = false;
    MCamPlan::CamPlanOn = MCamPlan::CamPlanZoom = false;
  }

  void Telephone() { device.identity().Set(engine::Platform::Android); }
  // Fingers on a phone, or the desktop's mouse.
  void Controle(bool doigt) {
    device.identity().Set(doigt ? engine::Platform::Android : engine::Platform::DesktopDevelopment);
  }
  // The control the player aims with, as the profile stores it.
  void Inclinaison(bool gyro) {
    store().SetInt("useGyro", gyro ? 1 : 0);
    game::Progression::UseGyro = gyro;
  }

  // Seats (this device's owner first, by default another person beside
  // him), the scene and the toss: seat 0's jack is in hand.
  void JackEnMain(const std::vector<int>& owners = {1, -1}, int mode = 0) {
    Assoit(owners, mode);
    Charge();
    Commence();
    // Input waits for the scene's fade.
    ASSERT_TRUE(te.RunUntil([] { return !game::Fader::Fading; }, 300));
  }
  // ... and the jack laid at (0, 5): seat 0's first ball is in hand.
  void BouleEnMain(const std::vector<int>& owners = {1, -1}, int mode = 0) {
    JackEnMain(owners, mode);
    ASSERT_TRUE(Joue(0, 5));
  }

  // Where a point of the court is on the screen.
  Vec2 Ecran(Vec3 p) {
    const Vec3 s = eng().Find("Main Camera")->GetComponent<engine::Camera>()->WorldToScreenPoint(p);
    return {s.x, s.y};
  }
  engine::Camera& CamCible() { return *eng().Find("CameraCible")->GetComponent<engine::Camera>(); }
  engine::Camera& Plan() { return *eng().Find("CameraPlan")->GetComponent<engine::Camera>(); }
  Swooo& Trainee() { return *eng().Find("Swoosh")->GetComponent<Swooo>(); }
  bool Lance() const { return MultiManager::Lancer; }
  int Alertes() { return static_cast<int>(log.Count("Alerte continue")); }

  const Vec2 court;  // well above the strip
  const Vec2 bande;  // inside the bottom strip
};

}  // namespace game_test
