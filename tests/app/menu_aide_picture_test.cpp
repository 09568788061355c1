// The help page, both reading pages at the top and at the end of their text,
// and the tutorial offer, drawn on a headless window in French and Thai,
// landscape and portrait: written beside the test executable as
// "aide_<width>x<height>_<language>_<view>.png" to be looked at, and checked
// for light text inside each page's own frame.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "compte_pixels.h"
#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "joueur_solo.h"
#include "menu/menu_principal.h"
#include "menu/page_lecture.h"
#include "profile/fader.h"

namespace app {
namespace {

using game::MenuPrincipal;
using Vue = std::tuple<int, int, int>;  // width, height, language

class MenuAidePictureTest : public ::testing::TestWithParam<Vue> {};

TEST_P(MenuAidePictureTest, EachPageShowsItsTexts) {
  const auto [w, h, langue] = GetParam();
  JoueurSolo j(w, h, true);
  ASSERT_TRUE(j.drawing());
  j.store().SetInt("lang", langue);
  j.store().SetString("PlayerName", "Marius");
  j.store().SetInt("niveau", 0);
  MenuPrincipal::FinIntro = false;
  j.eng().LoadSceneNow(MenuPrincipal::kMenu);
  ASSERT_TRUE(j.te.RunUntil([] { return MenuPrincipal::FinIntro && !game::Fader::Fading; }, 600));
  MenuPrincipal& menu = *j.eng().Find("Main")->GetComponent<MenuPrincipal>();
  const std::string prefixe =
      "aide_" + std::to_string(w) + "x" + std::to_string(h) + "_" + (langue ? "th" : "fr") + "_";
  auto clair = [](engine::Color p) { return p.r > 0.85f && p.g > 0.85f && p.b > 0.85f; };
  // Pictures the shown page, with light text inside `zone` (a widget of it).
  auto prends = [&](const char* vue, engine::SceneObject& zone) {
    j.te.Step(3);
    const engine::Image img = j.Capture();
    EXPECT_TRUE(engine::PngFile::Write(prefixe + vue + ".png", img));
    EXPECT_GT(Compte(img, engine::RectTransform::Of(zone).worldRect(), clair), 200) << vue;
  };
  menu.AfficheMenu(3);
  j.te.Step(2);
  prends("page3", *menu.Menus[3]);
  for (const int n : {6, 12}) {
    SCOPED_TRACE(n);
    menu.AfficheMenu(n);
    j.te.Step(2);
    auto& page = *menu.Menus[static_cast<std::size_t>(n)]->GetComponent<game::PageLecture>();
    engine::SceneObject& vue = *page.Uis[game::PageLecture::kVue];
    prends(n == 6 ? "regles_haut" : "multi_haut", vue);
    vue.GetComponent<engine::ScrollRect>()->SetVerticalNormalizedPosition(0);
    prends(n == 6 ? "regles_bas" : "multi_bas", vue);
  }
  menu.AfficheMenu(0);
  j.te.Step(2);
  menu.Boutons("menu0", 1);
  j.te.Step(2);
  prends("offre", *menu.Menus[9]);
}

std::string NomDeVue(const ::testing::TestParamInfo<Vue>& v) {
  return std::to_string(std::get<0>(v.param)) + "x" + std::to_string(std::get<1>(v.param)) +
         (std::get<2>(v.param) ? "Th" : "Fr");
}

INSTANTIATE_TEST_SUITE_P(Vues, MenuAidePictureTest,
                         ::testing::Values(Vue{1280, 720, 0}, Vue{1280, 720, 2}, Vue{720, 1280, 0}, Vue{720, 1280, 2}),
                         NomDeVue);

}  // namespace
}  // namespace app
