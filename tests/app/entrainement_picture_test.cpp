// The training court drawn headless: the five trials' layouts of each kind,
// landscape and portrait, written into the build folder to be looked at;
// the chalk circle shows on the gravel (in shooting only) and every ball of
// the layout lies on the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "compte_pixels.h"
#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "engine/render/camera.h"
#include "entrainement_shot.h"
#include "training/e_logic.h"

namespace app {
namespace {

using engine::Vec3;
using game::ELogic;

struct Vue {
  int w, h;
  bool tir;
};

class EntrainementPictureTest : public ::testing::TestWithParam<Vue> {};

// Chalk: light and nearly grey.
bool Craie(engine::Color c) { return c.r > 0.75f && c.g > 0.72f && c.b > 0.6f && c.r - c.b < 0.2f; }

TEST_P(EntrainementPictureTest, EachLayoutStandsOnItsCircle) {
  const Vue v = GetParam();
  SceneShot shot(v.w, v.h);
  if (!shot.ok()) GTEST_SKIP() << "no headless GL";
  testing_support::TempDir dir;
  ELogic& logic = OuvreEntrainement(shot, dir, v.tir);
  for (int epreuve = 0; epreuve < 5; ++epreuve) {
    SCOPED_TRACE(epreuve + 1);
    // Each trial on another circle, the farthest included.
    const int cercle = (epreuve + 1) % ELogic::kCibles;
    logic.Lance(epreuve);
    logic.indexDistances = cercle;
    logic.ChangeEtat(ELogic::Etat::Avant);
    shot.test().Step(60);
    const engine::Image img = shot.renderer().RenderAndCapture(true);
    const std::string nom = std::string("entrainement_") + (v.tir ? "tir" : "pointe") + std::to_string(epreuve + 1) +
                            "_" + std::to_string(v.w) + "x" + std::to_string(v.h) + ".png";
    engine::PngFile::Write(nom, img);

    const engine::Camera& cam = *logic.MainCam->GetComponent<engine::Camera>();
    int boules = 0;
    for (const char* tag : {"blanche", "noire"})
      for (engine::SceneObject* b : shot.test().engine().FindAllWithTag(tag)) {
        ++boules;
        const Vec3 s = cam.WorldToScreenPoint(b->transform().position());
        EXPECT_TRUE(s.z > 0 && s.x > 0 && s.y > 0 && s.x < static_cast<float>(v.w) && s.y < static_cast<float>(v.h))
            << b->name() << " off the screen at " << s.x << ", " << s.y;
      }
    EXPECT_GE(boules, 2) << "the thrown ball and its target";

    // The circle's ring, where the camera sees it.
    const Vec3 c = logic.cibles[static_cast<std::size_t>(cercle)]->transform().position();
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
}

INSTANTIATE_TEST_SUITE_P(Vues, EntrainementPictureTest,
                         ::testing::Values(Vue{1280, 720, true}, Vue{720, 1280, true}, Vue{1280, 720, false},
                                           Vue{720, 1280, false}),
                         [](const ::testing::TestParamInfo<Vue>& i) {
                           return std::string(i.param.tir ? "Tir" : "Pointe") + std::to_string(i.param.w) + "x" +
                                  std::to_string(i.param.h);
                         });

}  // namespace
}  // namespace app
