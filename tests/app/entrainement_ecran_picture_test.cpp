// The training screen drawn on a headless window, in French and Thai,
// landscape and portrait: the menu in both kinds, the rules page, the board
// mid-series, the results and a record panel, written beside the test
// executable as "entrainement_ecran_<width>x<height>_<language>_<view>.png"
// to be looked at, and checked for texts inside their boxes and every part
// shown inside the screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "joueur_solo.h"
#include "texte_lisible.h"
#include "play/widgets.h"
#include "profile/fader.h"
#include "training/e_logic.h"
#include "training/eui.h"
#include "training/scene_entrainement.h"

namespace app {
namespace {

using engine::SceneObject;
using game::EUI;

using Vue = std::tuple<int, int, int>;  // width, height, language

class EUIPictureTest : public ::testing::TestWithParam<Vue> {};

TEST_P(EUIPictureTest, EachViewFitsTheScreen) {
  const auto [w, h, langue] = GetParam();
  JoueurSolo j(w, h, true);
  ASSERT_TRUE(j.drawing());
  j.store().SetInt("lang", langue);
  j.eng().LoadSceneNow(game::SceneEntrainement::kNumero);
  ASSERT_TRUE(j.te.RunUntil([&] { return j.eng().FindComponent<EUI>() && !game::Fader::Fading; }, 120));
  j.te.Step(3);
  EUI& ui = *j.eng().FindComponent<EUI>();
  const engine::Rect ecran{0, 0, static_cast<float>(w), static_cast<float>(h)};
  struct Etape {
    const char* nom;
    std::function<void()> prepare;
  };
  const Etape etapes[] = {
      {"menu_tir", [] {}},
      {"menu_pointe", [&] { j.Clique(*ui.DuMenu(EUI::kPointe)); }},
      {"regles", [&] { j.Clique(*ui.DuMenu(EUI::kRegles)); }},
      {"tableau",
       [&] {
         j.Clique(*ui.DuMenu(EUI::kRetour));
         j.Clique(*ui.DuMenu(EUI::kTout));
         ui.RegleScore(0, 5, 87.25f);
         ui.RegleScore(1, 0, 12.5f);
         ui.RegleScore(2, 3, 64.5f);
       }},
      {"resultats", [&] { ui.AfficheResultats(63, 71.38f); }},
      {"record", [&] { j.Clique(*game::Enfant(ui.Partie(EUI::kResultats), 7)); }},
  };
  for (const Etape& e : etapes) {
    SCOPED_TRACE(e.nom);
    e.prepare();
    j.te.Step(3);
    const engine::Image img = j.Capture();
    const std::string nom = "entrainement_ecran_" + std::to_string(w) + "x" + std::to_string(h) + "_" +
                            (langue ? "th" : "fr") + "_" + e.nom + ".png";
    EXPECT_TRUE(engine::PngFile::Write(nom, img));
    ExpectLisible(*ui.can, ecran);
  }
  EXPECT_TRUE(ui.Partie(EUI::kRecord)->activeInHierarchy()) << "the first series beats the total record";
}

INSTANTIATE_TEST_SUITE_P(Vues, EUIPictureTest,
                         ::testing::Values(Vue{1280, 720, 0}, Vue{720, 1280, 0}, Vue{1280, 720, 2}, Vue{720, 1280, 2}),
                         [](const ::testing::TestParamInfo<Vue>& v) {
                           return std::to_string(std::get<0>(v.param)) + "x" + std::to_string(std::get<1>(v.param)) +
                                  (std::get<2>(v.param) ? "Th" : "Fr");
                         });

}  // namespace
}  // namespace app
