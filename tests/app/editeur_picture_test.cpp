// The terrain editor's preview drawn headless after each classic
// background's preset, beside the built-in court of the same number, in
// both orientations, written into the build folder as
// "editeur_preset<n>_<width>x<height>.png" (preview left, court right) to be
// looked at; and its two test views as "editeur_vue_<plan|vise>.png".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "engine/ui/raw_image.h"
#include "field/apercu_decor.h"
#include "field/creation_terrain.h"
#include "field/decor_manager.h"
#include "field/scene_editeur.h"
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
  int decor;
  int width, height;
};

// The mean colour of a rect given in fractions of the picture, from the top-left.
engine::Color Moyenne(const engine::Image& img, float x, float y, float w, float h) {
  engine::Color s{0, 0, 0, 0};
  int n = 0;
  for (int j = static_cast<int>(y * img.height); j < static_cast<int>((y + h) * img.height); ++j)
    for (int i = static_cast<int>(x * img.width); i < static_cast<int>((x + w) * img.width); ++i, ++n) {
      const engine::Color c = img.GetPixel(i, j);
      s = {s.r + c.r, s.g + c.g, s.b + c.b, 0};
    }
  const float k = 1.0f / static_cast<float>(n);
  return {s.r * k, s.g * k, s.b * k, 1};
}

// The spread of the brightness over the whole picture.
float Contraste(const engine::Image& img) {
  double s = 0, s2 = 0;
  for (int y = 0; y < img.height; y += 4)
    for (int x = 0; x < img.width; x += 4) {
      const engine::Color c = img.GetPixel(x, y);
      const double l = (c.r + c.g + c.b) / 3;
      s += l;
      s2 += l * l;
    }
  const double n = static_cast<double>((img.height + 3) / 4) * ((img.width + 3) / 4);
  return static_cast<float>(std::sqrt(std::max(0.0, s2 / n - (s / n) * (s / n))));
}

float Ecart(engine::Color a, engine::Color b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

engine::Image Cote(const engine::Image& a, const engine::Image& b) {
  engine::Image c(a.width + b.width, a.height);
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) c.SetPixel(x, y, a.GetPixel(x, y));
    for (int x = 0; x < b.width; ++x) c.SetPixel(a.width + x, y, b.GetPixel(x, y));
  }
  return c;
}

class EditeurPictureTest : public ::testing::TestWithParam<Cas> {};

TEST_P(EditeurPictureTest, EachPresetLooksLikeItsBuiltInCourt) {
  const Cas t = GetParam();
  SceneShot shot(t.width, t.height);
  if (!shot.ok()) GTEST_SKIP() << "no headless GL";
  testing_support::TempDir dir;
  engine::Engine& e = shot.test().engine();
  auto& device = e.AddSystem<game::DeviceServices>(engine::AppData(dir.path() / "data", dir.path() / "state"));
  game::Fader::Fading = false;
  game::ProfileScenes::Register(e);
  game::SceneEditeur::Register(e);
  game::SceneSolo::Register(e);

  e.LoadSceneNow(game::SceneEditeur::kNumero);
  shot.test().Step(2);
  auto& ct = *e.FindComponent<game::CreationTerrain>();
  ct.GetComponent<game::DecorManager>()->SetNewTex(t.decor);
  ct.GetComponent<game::DecorManager>()->Preset();
  game::ApercuDecor::Applique(ct);
  shot.test().Step(2);
  const engine::Image apercu = shot.renderer().RenderAndCapture(false);

  const int niveaux[] = {1, 6, 11, 16, 21};
  device.store().SetInt("level", niveaux[t.decor]);
  device.store().SetInt("Grav", 3);
  game::Progression::Decor = 0;
  e.LoadSceneNow(game::SceneSolo::kNumero);
  e.FindComponent<game::Principal>()->TirageAuSort = false;
  ASSERT_TRUE(shot.test().RunUntil([] { return game::Principal::bec != nullptr; }, 300));
  shot.test().Step(3);
  const engine::Image court = shot.renderer().RenderAndCapture(false);
  const std::string nom = "editeur_preset" + std::to_string(t.decor) + "_" + std::to_string(t.width) + "x" +
                          std::to_string(t.height) + ".png";
  EXPECT_TRUE(engine::PngFile::Write(nom, Cote(apercu, court)));

  // The same backdrop above the court, the same ground in front of the thrower.
  struct Zone {
    const char* nom;
    float x, y, w, h, tolerance;
  };
  // (Backgrounds 3 and 4 bring the custom court's own shadow overlays, not
  // the built-in courts'.)
  // The presets size the backdrop a little larger than the built-in courts do.
  for (Zone z : {Zone{"backdrop", 0.3f, 0.1f, 0.4f, 0.15f, 0.15f}, Zone{"ground", 0.4f, 0.8f, 0.2f, 0.1f, 0.1f}}) {
    if (t.decor >= 3 && std::string(z.nom) == "ground") continue;
    const engine::Color a = Moyenne(apercu, z.x, z.y, z.w, z.h), b = Moyenne(court, z.x, z.y, z.w, z.h);
    EXPECT_LT(Ecart(a, b), z.tolerance) << nom << " " << z.nom << ": preview (" << a.r << ", " << a.g << ", " << a.b
                                       << ") court (" << b.r << ", " << b.g << ", " << b.b << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Presets, EditeurPictureTest,
                         ::testing::Values(Cas{0, 1280, 720}, Cas{1, 1280, 720}, Cas{2, 1280, 720},
                                           Cas{3, 1280, 720}, Cas{4, 1280, 720}, Cas{0, 720, 1280},
                                           Cas{1, 720, 1280}, Cas{2, 720, 1280}, Cas{3, 720, 1280},
                                           Cas{4, 720, 1280}),
                         [](const auto& cas) {
                           return "preset" + std::to_string(cas.param.decor) + "_" + std::to_string(cas.param.width) +
                                  "x" + std::to_string(cas.param.height);
                         });

TEST(EditeurPicture, BothTestViewsShowTheCourt) {
  SceneShot shot(720, 1280);
  if (!shot.ok()) GTEST_SKIP() << "no headless GL";
  testing_support::TempDir dir;
  engine::Engine& e = shot.test().engine();
  e.AddSystem<game::DeviceServices>(engine::AppData(dir.path() / "data", dir.path() / "state"));
  game::Fader::Fading = false;
  game::ProfileScenes::Register(e);
  game::SceneEditeur::Register(e);
  e.LoadSceneNow(game::SceneEditeur::kNumero);
  shot.test().Step(2);
  auto& ct = *e.FindComponent<game::CreationTerrain>();
  ct.uiTest->SetActive(true);
  for (bool plan : {true, false}) {
    ct.AfficheVue(plan, true);
    shot.test().Step(2);
    const engine::Image img = shot.renderer().RenderAndCapture(true);
    EXPECT_TRUE(engine::PngFile::Write(std::string("editeur_vue_") + (plan ? "plan" : "vise") + ".png", img));
    // The view fills the screen with a picture, not one flat colour.
    EXPECT_GT(Contraste(img), 0.05f) << plan;
  }
}

}  // namespace
}  // namespace app
