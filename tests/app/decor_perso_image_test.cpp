// The solo court on a custom decor as the thrower sees it, for each border
// type and for a photo background, in both orientations, written beside the
// test executable as "perso_<case>_<width>x<height>.png" to be looked at; and
// a few frames of the hedge court's vegetation in the wind.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "engine/render/vegetation_layers.h"
#include "field/build_scene.h"
#include "field/decor_manager.h"
#include "match/principal.h"
#include "match/scene_solo.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "profile/profile_scenes.h"
#include "profile/progression.h"
#include "scene_shot.h"
#include "support/temp_dir.h"

namespace app {
namespace {

struct Cas {
  int tb;  // border type; 5: the photo background on the lawn
  int width, height;
};

// A photo taller than wide: blue sky over a red wall, so it reads at a glance.
engine::Image Photo() {
  engine::Image im(240, 320);
  for (int y = 0; y < im.height; ++y)
    for (int x = 0; x < im.width; ++x)
      im.SetPixel(x, y, y < 140 ? engine::Color{0.35f, 0.6f, 0.95f, 1} : engine::Color{0.8f, 0.25f, 0.2f, 1});
  return im;
}

class DecorPersoImage {
 public:
  DecorPersoImage(int width, int height, int tb) : shot(width, height) {
    if (!shot.ok()) return;
    engine::Engine& e = shot.test().engine();
    auto& device = e.AddSystem<game::DeviceServices>(engine::AppData(dir.path() / "data", dir.path() / "state"));
    device.store().SetInt("Grav", 3);
    device.store().SetInt("decorSolo", -1);  // the player's choice: the custom decor
    game::DecorManager& dm = e.CreateObject("SampleScene").AddComponent<game::DecorManager>();
    game::DecorManager::Boulodrome d = dm.Defauts();
    d.typeBordures = tb == 5 ? 1 : tb;
    d.typeOmbres = tb % 5;
    d.CouleurVeget = {0.5f, 0.75f, 0.4f, 1};
    d.CouleurGraviers = {0.9f, 0.85f, 0.75f, 1};
    d.densite = 1;
    d.vent = 0.8f;
    d.texSol = tb;
    if (tb == 5) {
      d.texture = -1;
      d.taille = 1.21f;
      d.rotation = 0;  // an upright photo stands upright unturned
      d.quartTours = 0;
      engine::PngFile::Write(device.appData().DataFolder() / "photo.png", Photo());
    }
    game::DecorManager::Nouveau = d;
    dm.SaveAll();
    game::DecorManager::Nouveau.reset();
    engine::PngFile::Write(device.appData().DataFolder() / "apercu.png", Photo());
    game::Fader::Fading = false;
    game::ProfileScenes::Register(e);
    game::SceneSolo::Register(e);
    e.LoadSceneNow(game::SceneSolo::kNumero);
    e.FindComponent<game::Principal>()->TirageAuSort = false;
    ready = shot.test().RunUntil([] { return game::Principal::bec != nullptr; }, 300);
  }
  ~DecorPersoImage() { game::Progression::Decor = 0; }

  testing_support::TempDir dir;
  SceneShot shot;
  bool ready = false;
};

class DecorPersoImageTest : public ::testing::TestWithParam<Cas> {};

// Pixels that look like plants: greener than they are red or blue.
int Vert(const engine::Image& img) {
  int n = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const auto* p = img.Pixel(x, y);
      n += p[1] > p[0] + 12 && p[1] > p[2] + 12;
    }
  return n;
}

TEST_P(DecorPersoImageTest, TheCustomCourtIsPictured) {
  const Cas t = GetParam();
  DecorPersoImage scene(t.width, t.height, t.tb);
  ASSERT_TRUE(scene.shot.ok());
  ASSERT_TRUE(scene.ready);
  scene.shot.test().Step(3);
  const engine::Image img = scene.shot.renderer().RenderAndCapture(false);
  const std::string nom = "perso_" + (t.tb == 5 ? std::string("photo") : "bord" + std::to_string(t.tb)) + "_" +
                          std::to_string(t.width) + "x" + std::to_string(t.height) + ".png";
  EXPECT_TRUE(engine::PngFile::Write(nom, img));
  engine::Engine& e = scene.shot.test().engine();
  EXPECT_TRUE(e.Find("FondCustom"));
  if (t.tb < 4 || t.tb == 5) {
    EXPECT_GT(Vert(img), img.width * img.height / 200) << nom;
  }
  if (t.tb == 5) {
    // The photo's red wall shows above the court, under its sky: upright.
    int rouge = 0, ciel = 0;
    long yRouge = 0, yCiel = 0;
    for (int y = 0; y < img.height / 2; ++y)
      for (int x = 0; x < img.width; ++x) {
        const auto* p = img.Pixel(x, y);
        if (p[0] > 120 && p[0] > p[1] + 50 && p[0] > p[2] + 50) ++rouge, yRouge += y;
        if (p[2] > 200 && p[2] > p[0] + 80) ++ciel, yCiel += y;
      }
    EXPECT_GT(rouge, img.width * img.height / 100) << nom;
    if (rouge > 0 && ciel > 0) {
      EXPECT_LT(yCiel / ciel, yRouge / rouge) << nom;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Bords, DecorPersoImageTest,
                         ::testing::Values(Cas{0, 1280, 720}, Cas{1, 1280, 720}, Cas{2, 1280, 720},
                                           Cas{3, 1280, 720}, Cas{4, 1280, 720}, Cas{5, 1280, 720},
                                           Cas{0, 720, 1280}, Cas{1, 720, 1280}, Cas{2, 720, 1280},
                                           Cas{3, 720, 1280}, Cas{4, 720, 1280}, Cas{5, 720, 1280}),
                         [](const auto& cas) {
                           return (cas.param.tb == 5 ? std::string("photo") : "bord" + std::to_string(cas.param.tb)) +
                                  "_" + std::to_string(cas.param.width) + "x" + std::to_string(cas.param.height);
                         });

TEST(DecorPersoWind, TheHedgeCourtsVegetationWaves) {
  DecorPersoImage scene(1280, 720, 0);
  ASSERT_TRUE(scene.shot.ok());
  ASSERT_TRUE(scene.ready);
  engine::Image avant;
  for (int i = 0; i < 4; ++i) {
    scene.shot.test().Step(4);
    const engine::Image img = scene.shot.renderer().RenderAndCapture(false);
    EXPECT_TRUE(engine::PngFile::Write("perso_vent_" + std::to_string(i) + ".png", img));
    if (i > 0) {
      EXPECT_NE(img.rgba, avant.rgba) << i;
    }
    avant = img;
  }
}

}  // namespace
}  // namespace app
