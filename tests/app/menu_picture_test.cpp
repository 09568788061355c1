// Page 0 and the solo level board drawn on a headless window in French and Thai, landscape and
// portrait: written beside the test executable as
// "menu_<width>x<height>_<language>.png" to be looked at, and checked for a
// centred entry that reads: its plate in the solo colour, its label in white.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/core/engine.h"
#include "engine/core/image.h"
#include "engine/platform/png_file.h"
#include "engine/ui/text.h"
#include "engine/ui/rect_transform.h"
#include "compte_pixels.h"
#include "field/decor_manager.h"
#include "joueur_solo.h"
#include "menu/menu_principal.h"
#include "menu/scroll_menu.h"
#include "menu/ui_menu1.h"
#include "profile/fader.h"

namespace app {
namespace {

using Vue = std::tuple<int, int, int>;  // width, height, language

class MenuPictureTest : public ::testing::TestWithParam<Vue> {};

TEST_P(MenuPictureTest, TheCentredEntryReadsOverTheOthers) {
  const auto [w, h, langue] = GetParam();
  JoueurSolo j(w, h, true);
  ASSERT_TRUE(j.drawing());
  j.store().SetString("PlayerName", "Marius");
  j.store().SetInt("lang", langue);
  game::MenuPrincipal::FinIntro = false;
  j.eng().LoadSceneNow(game::MenuPrincipal::kMenu);
  ASSERT_TRUE(j.te.RunUntil([&] { return j.eng().FindComponent<game::ScrollMenu>() && !game::Fader::Fading; }, 120));
  j.te.Step(3);
  const engine::Image img = j.Capture();
  const std::string nom = "menu_" + std::to_string(w) + "x" + std::to_string(h) + "_" + (langue ? "th" : "fr") + ".png";
  EXPECT_TRUE(engine::PngFile::Write(nom, img));

  game::ScrollMenu& c = *j.eng().FindComponent<game::ScrollMenu>();
  const engine::Rect solo = engine::RectTransform::Of(*c.Boutons[1]).worldRect();
  EXPECT_NEAR(solo.center().x, w / 2.0f, 1);
  // Blue plate at the entry's left end, white label letters in its middle.
  const engine::Rect bord{solo.x + 0.02f * solo.width, solo.y + 0.3f * solo.height, 0.03f * solo.width,
                          0.4f * solo.height};
  const int bleus = Compte(img, bord, [](engine::Color p) { return p.b > p.r + 0.15f; });
  EXPECT_GT(bleus, static_cast<int>(0.8f * bord.width * bord.height));
  const engine::Rect milieu{solo.x + 0.25f * solo.width, solo.y, 0.5f * solo.width, solo.height};
  EXPECT_GT(Compte(img, milieu, [](engine::Color p) { return p.r > 0.9f && p.g > 0.9f && p.b > 0.9f; }), 40);
  // The entry two slots below is smaller and fainter.
  const engine::Rect loin = engine::RectTransform::Of(*c.Boutons[3]).worldRect();
  EXPECT_LT(loin.width, solo.width);
}

std::string NomDeVue(const ::testing::TestParamInfo<Vue>& v) {
  return std::to_string(std::get<0>(v.param)) + "x" + std::to_string(std::get<1>(v.param)) +
         (std::get<2>(v.param) ? "Th" : "Fr");
}

INSTANTIATE_TEST_SUITE_P(Vues, MenuPictureTest,
                         ::testing::Values(Vue{1280, 720, 0}, Vue{1280, 720, 2}, Vue{720, 1280, 0}, Vue{720, 1280, 2}),
                         NomDeVue);


// The solo level board of a fresh profile, mid-career (board 1, levels 9 and
// 10 locked, stars on 6 and 7), with a custom decor shown and the expert
// board, written as "board_<width>x<height>_<level>[_custom].png"; every
// widget shown lies on the screen and a pressable level's number reads.
using Planche = std::tuple<int, int, int, bool>;  // width, height, highest level, custom decor shown

class BoardPictureTest : public ::testing::TestWithParam<Planche> {};

TEST_P(BoardPictureTest, TheBoardLiesOnTheScreenAndItsNumbersRead) {
  const auto [w, h, niveau, custom] = GetParam();
  JoueurSolo j(w, h, true);
  ASSERT_TRUE(j.drawing());
  j.store().SetString("PlayerName", "Marius");
  j.store().SetInt("niveau", niveau);
  j.store().SetInt("Grav", 2);
  j.store().SetString("6", "111");
  j.store().SetString("7", "101");
  game::Fader::ApercuCarre.reset();
  if (custom) {
    // A decor saved in the editor, with its preview: a sky over a green court.
    auto& dm = j.eng().CreateObject("SampleScene").AddComponent<game::DecorManager>();
    game::DecorManager::Nouveau = dm.Defauts();
    dm.SaveAll();
    j.eng().DestroyImmediate(dm.object());
    engine::Image apercu(64, 64);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        apercu.SetPixel(x, y, y < 32 ? engine::Color{0.55f, 0.75f, 0.95f, 1} : engine::Color{0.3f, 0.6f, 0.25f, 1});
    ASSERT_TRUE(engine::PngFile::Write(j.device.appData().DataFolder() / "apercu.png", apercu));
    j.store().SetInt("decorSolo", -1);
  }
  game::MenuPrincipal::FinIntro = false;
  j.eng().LoadSceneNow(game::MenuPrincipal::kMenu);
  ASSERT_TRUE(j.te.RunUntil([&] { return j.eng().FindComponent<game::ScrollMenu>() && !game::Fader::Fading; }, 120));
  j.eng().Find("Main")->GetComponent<game::MenuPrincipal>()->Boutons("menu0", 1);
  j.te.Step(3);
  auto& board = *j.eng().FindComponent<game::UiMenu1>();
  if (custom) {
    ASSERT_TRUE(j.te.RunUntil([&] { return board.afficheCustom; }, 200));
  }
  const engine::Image img = j.Capture();
  EXPECT_TRUE(engine::PngFile::Write("board_" + std::to_string(w) + "x" + std::to_string(h) + "_" +
                                         std::to_string(niveau) + (custom ? "_custom" : "") + ".png",
                                     img));
  for (std::size_t i = 0; i < board.Uis.size(); ++i) {
    engine::SceneObject* o = board.Uis[i].get();
    if (!o || !o->activeInHierarchy()) continue;
    // A label whose text is switched off is never drawn.
    if (auto* t = o->GetComponent<engine::Text>(); t && !t->enabled()) continue;
    const engine::Rect r = engine::RectTransform::Of(*o).worldRect();
    if (r.width <= 0) continue;
    SCOPED_TRACE(i);
    EXPECT_GE(r.x, -1);
    EXPECT_GE(r.y, -1);
    EXPECT_LE(r.x + r.width, w + 1);
    EXPECT_LE(r.y + r.height, h + 1);
  }
  if (niveau != 8) return;
  const engine::Rect un = engine::RectTransform::Of(*board.Uis[game::UiMenu1::kNiveau1]).worldRect();
  EXPECT_GT(Compte(img, un, [](engine::Color p) { return p.r > 0.95f && p.g > 0.95f && p.b > 0.95f; }), 20);
  // Level 6's three stars are gold.
  EXPECT_GT(Compte(img, un, [](engine::Color p) { return p.r > 0.8f && p.g > 0.55f && p.g < 0.8f && p.b < 0.2f; }), 10);
}

std::string NomDePlanche(const ::testing::TestParamInfo<Planche>& v) {
  return std::to_string(std::get<0>(v.param)) + "x" + std::to_string(std::get<1>(v.param)) + "Niveau" +
         std::to_string(std::get<2>(v.param)) + (std::get<3>(v.param) ? "Custom" : "");
}

INSTANTIATE_TEST_SUITE_P(Vues, BoardPictureTest,
                         ::testing::Values(Planche{1280, 720, 8, false}, Planche{720, 1280, 8, false},
                                           Planche{1280, 720, 30, false}, Planche{720, 1280, 30, false},
                                           Planche{1280, 720, 1, false}, Planche{720, 1280, 1, false},
                                           Planche{1280, 720, 12, true}, Planche{720, 1280, 12, true}),
                         NomDePlanche);

}  // namespace
}  // namespace app
