// The training court drawn headless: a layout of each kind, landscape and
// portrait, written into the build folder to be looked at; the chalk circle
// shows on the gravel and the balls stand out of it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "compte_pixels.h"
#include "entrainement_shot.h"
#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "engine/render/camera.h"
#include "training/e_logic.h"

namespace app {
namespace {

using engine::Vec3;
using game::ELogic;

struct Vue {
  int w, h;
  bool tir;
  int epreuve, cercle;
};

class EntrainementPictureTest : public ::testing::TestWithParam<Vue> {};

// Chalk: light and nearly grey.
bool Craie(engine::Color c) { return c.r > 0.75f && c.g > 0.72f && c.b > 0.6f && c.r - c.b < 0.2f; }

TEST_P(EntrainementPictureTest, TheLayoutStandsOnItsCircle) {
  const Vue v = GetParam();
  SceneShot shot(v.w, v.h);
  if (!shot.ok()) GTEST_SKIP() << "no headless GL";
  testing_support::TempDir dir;
  ELogic& logic = OuvreEntrainement(shot, dir, v.tir);
  logic.Lance(v.epreuve);
  logic.indexDistances = v.cercle;
  logic.ChangeEtat(ELogic::Etat::Avant);
  shot.test().Step(60);
  const engine::Image img = shot.renderer().RenderAndCapture(true);
  const std::string nom = std::string("entrainement_") + (v.tir ? "tir" : "pointe") + std::to_string(v.epreuve + 1) +
                          "_" + std::to_string(v.w) + "x" + std::to_string(v.h) + ".png";
  engine::PngFile::Write(nom, img);

  // The circle's ring, where the camera sees it.
  const engine::Camera& cam = *logic.MainCam->GetComponent<engine::Camera>();
  const Vec3 c = logic.cibles[static_cast<std::size_t>(v.cercle)]->transform().position();
  int craie = 0, points = 0;
  for (int i = 0; i < 32; ++i) {
    const float a = 2 * engine::kPi * static_cast<float>(i) / 32;
    const Vec3 s = cam.WorldToScreenPoint({c.x + 0.5f * std::cos(a), 0.127f, c.z + 0.5f * std::sin(a)});
    if (s.x < 2 || s.y < 2 || s.x > static_cast<float>(v.w) - 3 || s.y > static_cast<float>(v.h) - 3) continue;
    ++points;
    craie += Compte(img, {s.x - 2, s.y - 2, 5, 5}, Craie) > 0;
  }
  ASSERT_GT(points, 16);
  if (v.tir) {
    EXPECT_GT(craie, points * 2 / 3) << "the ring shows on the gravel";
  } else {
    EXPECT_LT(craie, points / 4) << "pointing hides the circles";
  }
}

INSTANTIATE_TEST_SUITE_P(Vues, EntrainementPictureTest,
                         ::testing::Values(Vue{1280, 720, true, 2, 1}, Vue{720, 1280, true, 2, 1},
                                           Vue{1280, 720, false, 4, 0}, Vue{720, 1280, false, 4, 0}),
                         [](const ::testing::TestParamInfo<Vue>& i) {
                           return std::string(i.param.tir ? "Tir" : "Pointe") + std::to_string(i.param.w) + "x" +
                                  std::to_string(i.param.h);
                         });

}  // namespace
}  // namespace app
