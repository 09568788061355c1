// The training's target camera and reticles on the real scene: the view by
// ball set, the reticle of each kind, the drift and pulse by level, tilt
// control, and where a pointed ball comes to rest.
#include "training/e_cam_cible.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "controles_entrainement_fixture.h"
#include "engine/render/camera.h"
#include "play/gyro.h"
#include "play/physique_boules.h"

namespace game_test {
namespace {

class ECamCibleTest : public ControlesEntrainementFixture {
 protected:
  engine::Camera& VueCible() { return *eng().Find("CameraCible")->GetComponent<engine::Camera>(); }
  Vec2 Milieu() { return {kW / 2, 0.5f * kH}; }
};

TEST_F(ECamCibleTest, TheViewAndTheReticleFollowTheBallSet) {
  for (int boule = 1; boule <= 5; ++boule)
    for (const bool tir : {true, false}) {
      game::Progression::SetBoule(boule);
      Pret(tir, 0);
      Souris(Milieu(), true, 25);  // longer than the narrowing
      EXPECT_NEAR(VueCible().fieldOfView, 11.0f - static_cast<float>(boule), 1e-3f) << boule;
      EXPECT_TRUE(ECamCible::ZoomOK);
      const engine::Rect r = VueCible().pixelRect();
      EXPECT_NEAR(r.y, 0.23f * kH, 1) << "the grown view";
      EXPECT_NEAR(r.width, kW - 0.04f * kH, 1);
      ECamCible& c = CamCible();
      ASSERT_TRUE(c.Viseur);
      EXPECT_EQ(c.Viseur->name(), tir ? "ViseurTir" : "ViseurPointe");
      EXPECT_EQ(logic().Viseur.get(), c.Viseur.get());
      EXPECT_EQ(logic().CercleVis.get(), c.CercleViseur.get());
      if (!tir) {
        EXPECT_FLOAT_EQ(c.Fleche->transform().localScale().x, logic().longFleche);
        // The tip, where the ball lands, lies toward the thrower by the set's roll.
        const Vec3 racine = c.Viseur->transform().position();
        const Vec3 pointe = c.Fleche->transform().GetChild(0)->position();
        EXPECT_NEAR(Vec3::Distance(racine, pointe), logic().longFleche * game::PhysiqueBoules::kMetresParFleche, 1e-3f);
        EXPECT_LT(pointe.z, racine.z);
      }
      Souris(Milieu(), false);
      EXPECT_FALSE(c.Viseur) << "cleared once aiming stops";
      EXPECT_TRUE(logic().Viseur) << "the controller keeps its reference";
    }
}

TEST_F(ECamCibleTest, TheDriftAndThePulseCalmAsTheLevelRises) {
  struct Case {
    int niveau;
    float amplitude;  // across it drifts half as far
    float taille;     // the circle's smallest size
  };
  const Case cases[] = {{0, 0.12f, 0.12f}, {30, 0.09f, 0.09f}, {60, 0.07f, 0.07f}, {150, 0.07f, 0.07f}};
  for (const Case& c : cases) {
    game::Progression::Niveau = c.niveau;
    Pret(true, 0);
    Souris(Milieu(), true, 2);  // the first leg starts from the smallest size
    ECamCible& cam = CamCible();
    float dx = 0, dz = 0, min = 1, max = 0, saut = 0;
    float avant = cam.CercleViseur->transform().localScale().x;
    for (int i = 0; i < 150; ++i) {
      Souris(Milieu(), true);
      dx = std::max(dx, std::fabs(cam.DecalagePos.x));
      dz = std::max(dz, std::fabs(cam.DecalagePos.y));
      const float s = cam.CercleViseur->transform().localScale().x;
      min = std::min(min, s);
      max = std::max(max, s);
      saut = std::max(saut, std::fabs(s - avant));
      avant = s;
    }
    EXPECT_LE(dx, c.amplitude / 2 + 1e-4f) << c.niveau;
    EXPECT_LE(dz, c.amplitude + 1e-4f) << c.niveau;
    EXPECT_GT(dz, c.amplitude / 4) << c.niveau << ": it drifts";
    EXPECT_GE(min, c.taille - 1e-4f) << c.niveau;
    EXPECT_LE(max, 2 * c.taille + 1e-4f) << c.niveau;
    EXPECT_GT(max, 1.2f * c.taille) << c.niveau << ": it pulses";
    // Each leg starts where the circle stands: it never jumps.
    EXPECT_LT(saut, 0.6f * c.taille) << c.niveau;
    Souris(Milieu(), false);
  }
}

TEST_F(ECamCibleTest, TheAimIsNeverNearerThanTheLimit) {
  Pret(true, 0);
  Souris(Milieu(), true, 2);
  ECamCible& cam = CamCible();
  cam.DecalagePos = {};
  for (int i = 0; i < 30; ++i) cam.UpdateCible(0.3f, 0.13f, 1.8f);
  EXPECT_NEAR(cam.Viseur->transform().position().z, 2.5f, 0.05f);
}

TEST_F(ECamCibleTest, InTiltControlTheReticleEasesWithoutDrift) {
  game::Progression::UseGyro = true;
  Pret(true, 0);
  ECamCible& cam = CamCible();
  ASSERT_TRUE(cam.useGyro);
  Souris(Milieu(), true, 2);
  cam.Ciblee(0, 0.13f, 5);
  EXPECT_TRUE(game::Gyro::Marche) << "the reader turns the camera";
  const Vec3 depart = cam.Viseur->transform().position();
  const Vec3 but{1, 0.13f, 6};
  cam.UpdateCible(but.x, but.y, but.z);
  const float pas = Vec3::Distance(depart, cam.Viseur->transform().position());
  EXPECT_NEAR(pas, Vec3::Distance(depart, but) * 0.02f * cam.VitesseLerpCible, 1e-3f) << "one step of the easing";
  EXPECT_TRUE(cam.PosFixe);
  Souris(Milieu(), true, 20);
  EXPECT_EQ(cam.DecalagePos, Vec2{}) << "no drift";
  Souris(Milieu(), false);
  EXPECT_FALSE(game::Gyro::Marche);
}

TEST_F(ECamCibleTest, APointedBallRestsWhereTheReticleStandsForEverySet) {
  // The circle without size throws true: the ball lands at the arrow's tip
  // and rolls up to the reticle, wherever the drift has it at the release.
  for (int boule = 1; boule <= 5; ++boule)
    for (const float z : {3.0f, 4.0f, 5.0f}) {
      game::Progression::SetBoule(boule);
      Pret(false, 3);
      ECamCible& cam = CamCible();
      cam.ScaleFixe = true;
      const Vec2 p = Ecran({0.9f, game::BuildScene::kHautSol, z});  // open ground beside the layout
      Souris(p, true, 60);
      logic().CercleVis->transform().SetLocalScale({0, 0, 1});
      const Vec3 vise = cam.Viseur->transform().position();
      Souris(p, false);
      ASSERT_EQ(logic().etat, Etat::Air);
      ASSERT_TRUE(AttendsEtat(Etat::Fin)) << "no throw hangs";
      ASSERT_TRUE(logic().Bec);
      const Vec3 reste = logic().Bec->transform().position();
      // Overlapping the aim's circle, as the match's pointed balls do.
      EXPECT_LT(Vec3::Distance({reste.x, 0, reste.z}, {vise.x, 0, vise.z}), 0.06f + game::PhysiqueBoules::kRayonBoule)
          << "set " << boule << " at z " << z << ": rests at (" << reste.x << ", " << reste.z << ") aim " << vise.z
          << " tip " << cam.Fleche->transform().GetChild(0)->position().z << " landed " << logic().HitSol.z;
    }
}

}  // namespace
}  // namespace game_test
