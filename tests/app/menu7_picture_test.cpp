// The nickname page of a first launch drawn on a headless window, in French
// and Thai, landscape and portrait, as it opens, with a refusal shown and
// with the language list open: written beside the test executable as
// "menu7_<width>x<height>_<language>_<state>.png" to be looked at, and
// checked for the prompt in white, or the refusal in red, inside the field.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rect_transform.h"
#include "compte_pixels.h"
#include "joueur_solo.h"
#include "menu/menu_principal.h"
#include "menu/ui_menu7.h"
#include "profile/fader.h"

namespace app {
namespace {

enum Etat { kOuverte, kRefus, kListe };
using Vue = std::tuple<int, int, int, Etat>;  // width, height, language, state

class Menu7PictureTest : public ::testing::TestWithParam<Vue> {};

TEST_P(Menu7PictureTest, TheFieldShowsThePromptOrTheRefusal) {
  const auto [w, h, langue, etat] = GetParam();
  JoueurSolo j(w, h, true);
  ASSERT_TRUE(j.drawing());
  j.store().SetInt("lang", langue);
  game::MenuPrincipal::FinIntro = false;
  j.eng().LoadSceneNow(game::MenuPrincipal::kMenu);
  ASSERT_TRUE(j.te.RunUntil([] { return game::MenuPrincipal::FinIntro && !game::Fader::Fading; }, 600));
  auto* page = j.eng().FindComponent<game::UiMenu7>();
  ASSERT_NE(page, nullptr);
  if (etat == kRefus) page->Clic(1);
  if (etat == kListe) page->Uis[game::UiMenu7::kLangues]->GetComponent<engine::Dropdown>()->Show();
  j.te.Step(3);
  const engine::Image img = j.Capture();
  const char* etats[] = {"ouverte", "refus", "liste"};
  const std::string nom = "menu7_" + std::to_string(w) + "x" + std::to_string(h) + "_" + (langue ? "th" : "fr") +
                          "_" + etats[etat] + ".png";
  EXPECT_TRUE(engine::PngFile::Write(nom, img));
  if (etat == kListe) return;
  const engine::Rect champ = engine::RectTransform::Of(*page->Uis[game::UiMenu7::kChamp]).worldRect();
  auto blanc = [](engine::Color p) { return p.r > 0.9f && p.g > 0.9f && p.b > 0.9f; };
  auto rouge = [](engine::Color p) { return p.r > 0.8f && p.g < 0.35f && p.b < 0.35f; };
  EXPECT_GT(etat == kRefus ? Compte(img, champ, rouge) : Compte(img, champ, blanc), 30);
}

std::string NomDeVue(const ::testing::TestParamInfo<Vue>& v) {
  const char* etats[] = {"Ouverte", "Refus", "Liste"};
  return std::to_string(std::get<0>(v.param)) + "x" + std::to_string(std::get<1>(v.param)) +
         (std::get<2>(v.param) ? "Th" : "Fr") + etats[std::get<3>(v.param)];
}

INSTANTIATE_TEST_SUITE_P(Vues, Menu7PictureTest,
                         ::testing::Values(Vue{1280, 720, 0, kOuverte}, Vue{1280, 720, 2, kOuverte},
                                           Vue{1280, 720, 0, kRefus}, Vue{1280, 720, 2, kListe},
                                           Vue{720, 1280, 0, kOuverte}, Vue{720, 1280, 2, kRefus}),
                         NomDeVue);

}  // namespace
}  // namespace app
