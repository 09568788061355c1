// Aiming in the training drawn headless, shooting and pointing, landscape
// and portrait, written into the build folder to be looked at: the target
// view grown over the court, framed, its reticle marking the aim.
#include <gtest/gtest.h>

#include <string>

#include "compte_pixels.h"
#include "entrainement_shot.h"
#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "engine/render/camera.h"
#include "training/e_cam_cible.h"
#include "training/e_logic.h"

namespace app {
namespace {

using engine::Vec3;
using game::ELogic;

// One case: the window size in pixels, and whether the player shoots (true) or points (false).
struct Visee {
  int w, h;
  bool tir;
};

class ViseeEntrainementPictureTest : public ::testing::TestWithParam<Visee> {};

// The reticles' paints: the shot's red, the pointing's pale yellow.
bool Rouge(engine::Color c) { return c.r > 0.7f && c.g < 0.55f && c.b < 0.5f; }
// The red-to-blue gap keeps dull beiges out: (0.82, 0.78, 0.62) passes the first three limits, but
// its gap of 0.20 is under 0.25.
bool Jaune(engine::Color c) { return c.r > 0.8f && c.g > 0.75f && c.b < 0.65f && c.r - c.b > 0.25f; }

TEST_P(ViseeEntrainementPictureTest, TheViewShowsTheReticleOnTheAim) {
  const Visee v = GetParam();
  SceneShot shot(v.w, v.h);
  if (!shot.ok()) GTEST_SKIP() << "no headless GL";
  testing_support::TempDir dir;
  ELogic& logic = OuvreEntrainement(shot, dir, v.tir);
  engine::Engine& e = shot.test().engine();
  logic.Lance(v.tir ? 2 : 4);
  // This index matches the target read below from cibles[1], so the aim is taken around the
  // distance in play.
  logic.indexDistances = 1;
  logic.ChangeEtat(ELogic::Etat::Avant);
  shot.test().Step(30);

  game::ECamCible& cam = *e.FindComponent<game::ECamCible>();
  const Vec3 c = logic.cibles[1]->transform().position();
  // A shot aims at the target's own x and z; pointing aims 0.3 and 0.2 beside it. Both use a
  // height of 0.13.
  const Vec3 vise = v.tir ? Vec3{c.x, 0.13f, c.z} : Vec3{c.x + 0.3f, 0.13f, c.z + 0.2f};
  cam.StartVise();
  logic.ChangeEtat(ELogic::Etat::Vise);
  // The aim is sent again before each of the 25 steps, as a held pointer would do, which gives the
  // view time to grow. The assertion after the loop stops the test if it has not finished.
  for (int i = 0; i < 25; ++i) {
    cam.UpdateCible(vise.x, vise.y, vise.z);
    cam.Ciblee(vise.x, vise.y, vise.z);
    shot.test().Step(1);
  }
  ASSERT_TRUE(game::ECamCible::ZoomOK);
  const engine::Image img = shot.renderer().RenderAndCapture(true);
  const std::string nom = std::string("visee_entrainement_") + (v.tir ? "tir" : "pointe") + "_" + std::to_string(v.w) +
                          "x" + std::to_string(v.h) + ".png";
  engine::PngFile::Write(nom, img);

  const engine::Rect vue = e.Find("CameraCible")->GetComponent<engine::Camera>()->pixelRect();
  // The view's lower edge sits at 0.23 of the height, within a pixel: 165.6 for a 720 window,
  // 294.4 for 1280.
  EXPECT_NEAR(vue.y, 0.23f * static_cast<float>(v.h), 1);
  // Counting stays inside the view's rectangle, so red or yellow elsewhere on the screen cannot
  // make the test pass.
  const int marque = v.tir ? Compte(img, vue, Rouge) : Compte(img, vue, Jaune);
  EXPECT_GT(marque, 50) << "the reticle shows in the view";
}

INSTANTIATE_TEST_SUITE_P(Vues, ViseeEntrainementPictureTest,
                         ::testing::Values(Visee{1280, 720, true}, Visee{720, 1280, true}, Visee{1280, 720, false},
                                           Visee{720, 1280, false}),
                         [](const ::testing::TestParamInfo<Visee>& i) {
                           // Test names accept letters, digits and underscores only, and must
                           // differ within the suite: the first case becomes "Tir1280x720".
                           return std::string(i.param.tir ? "Tir" : "Pointe") + std::to_string(i.param.w) + "x" +
                                  std::to_string(i.param.h);
                         });

}  // namespace
}  // namespace app
