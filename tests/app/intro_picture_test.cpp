// The title intro drawn on a headless window, landscape and portrait: the
// ball landing, mid-roll with half the letters up, and the final pose,
// written beside the test executable as "intro_<width>x<height>_<step>.png"
// to be looked at. Every letter of the final pose is on the screen and
// drawn in its gold.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "compte_pixels.h"
#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "engine/render/camera.h"
#include "joueur_solo.h"
#include "menu/intro.h"
#include "menu/intro_boule_noire.h"
#include "menu/menu_principal.h"

namespace app {
namespace {

using game::MenuPrincipal;
using Vue = std::tuple<int, int>;

class IntroPictureTest : public ::testing::TestWithParam<Vue> {};

TEST_P(IntroPictureTest, TheBallRollsInAndTheTitleStandsWhole) {
  const auto [w, h] = GetParam();
  JoueurSolo j(w, h, true);
  ASSERT_TRUE(j.drawing());
  j.store().SetString("PlayerName", "Marius");
  MenuPrincipal::FinIntro = false;
  j.eng().LoadSceneNow(MenuPrincipal::kMenu);
  game::Intro* intro = nullptr;
  ASSERT_TRUE(j.te.RunUntil(
      [&] {
        engine::SceneObject* main = j.eng().Find("Main");
        intro = main ? main->GetComponent<game::Intro>() : nullptr;
        return intro && intro->Apparition;
      },
      600));
  auto& boule = *intro->BouleNoire->GetComponent<game::IntroBouleNoire>();
  const std::string prefixe = "intro_" + std::to_string(w) + "x" + std::to_string(h) + "_";
  auto prends = [&](const char* etape) {
    const engine::Image img = j.Capture();
    EXPECT_TRUE(engine::PngFile::Write(prefixe + etape + ".png", img));
    return img;
  };
  ASSERT_TRUE(j.te.RunUntil([&] { return boule.TraceSol; }, 120));
  prends("1_atterrit");
  ASSERT_TRUE(j.te.RunUntil([&] { return intro->departs.size() > 4 && intro->departs[3] && !intro->departs[4]; }, 300));
  prends("2_mi_parcours");
  ASSERT_TRUE(j.te.RunUntil([] { return MenuPrincipal::FinIntro; }, 300));
  j.te.RunSeconds(1);
  const engine::Image fin = prends("3_final");
  const engine::Camera& camera = *j.eng().Find("Main Camera")->GetComponent<engine::Camera>();
  auto dore = [](engine::Color p) { return p.r > 0.5f && p.g > 0.3f && p.b < 0.35f && p.r > p.b + 0.3f; };
  for (const auto& lettre : intro->lettres) {
    SCOPED_TRACE(lettre->name());
    // The letter's cap, 5 by 7 cells of 0.075.
    const engine::Vec3 centre = lettre->transform().position();
    const engine::Vec3 bas = camera.WorldToScreenPoint(centre - engine::Vec3{0.19f, 0.26f, 0});
    const engine::Vec3 haut = camera.WorldToScreenPoint(centre + engine::Vec3{0.19f, 0.26f, 0});
    ASSERT_GT(bas.x, 0);
    ASSERT_GT(bas.y, 0);
    ASSERT_LT(haut.x, static_cast<float>(w));
    ASSERT_LT(haut.y, static_cast<float>(h));
    const engine::Rect r = engine::Rect::MinMax({bas.x, bas.y}, {haut.x, haut.y});
    EXPECT_GT(Compte(fin, r, dore), r.width * r.height / 5) << "a fifth of its box at least";
  }
}

INSTANTIATE_TEST_SUITE_P(Vues, IntroPictureTest, ::testing::Values(Vue{1280, 720}, Vue{720, 1280}),
                         [](const ::testing::TestParamInfo<Vue>& v) {
                           return std::to_string(std::get<0>(v.param)) + "x" + std::to_string(std::get<1>(v.param));
                         });

}  // namespace
}  // namespace app
