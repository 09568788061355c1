// The tutorial's chapter menu, a step dialog with its demonstration picture
// (message 9) and one without a button (message 5), drawn on a headless
// window in French and Thai, landscape and portrait; and its match screen in
// every language, at rest, with the waiting dots, with a highlight and with
// the overhead view enlarged: written beside the test executable as
// "tuto_<width>x<height>_<language>_<view>.png" to be looked at, and
// checked: every widget shown lies on the screen and every text's lines lie
// inside its own box.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "compte_pixels.h"
#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "joueur_solo.h"
#include "lignes_texte.h"
#include "profile/fader.h"
#include "tutorial/camplan_tuto.h"
#include "tutorial/messages_tuto.h"
#include "tutorial/principal_tuto.h"
#include "tutorial/scene_tuto.h"
#include "tutorial/ui_tuto.h"

namespace app {
namespace {

using game::MessagesTuto;
using Vue = std::tuple<int, int, int>;  // width, height, language

class TutoPictureTest : public ::testing::TestWithParam<Vue> {};

// Every shown text of a widget tree, the labels of its buttons included.
void TextesDedans(engine::SceneObject& o, int w, int h) {
  if (!o.activeInHierarchy()) return;
  const engine::Rect r = engine::RectTransform::Of(o).worldRect();
  if (r.width == 0 && r.height == 0) return;  // scaled away: not on the screen
  EXPECT_GE(r.x, -1) << o.name();
  EXPECT_GE(r.y, -1) << o.name();
  EXPECT_LE(r.x + r.width, w + 1) << o.name();
  EXPECT_LE(r.y + r.height, h + 1) << o.name();
  if (auto* t = o.GetComponent<engine::Text>(); t && !t->text().empty()) {
    const engine::Rect lignes = LignesTexte(o);
    EXPECT_TRUE(Contient(r, lignes, 1)) << o.name() << ": \"" << t->text() << "\" runs out of its box: lines "
                                        << lignes.x << " " << lignes.y << " " << lignes.width << " x "
                                        << lignes.height << " in " << r.x << " " << r.y << " " << r.width << " x "
                                        << r.height;
  }
  for (int i = 0; i < o.transform().childCount(); ++i) TextesDedans(o.transform().GetChild(i)->object(), w, h);
}

// The tutorial in that language, once its chapter menu shows; null if it never does.
MessagesTuto* Ouvre(JoueurSolo& j, int langue) {
  j.store().SetInt("lang", langue);
  j.eng().LoadSceneNow(game::SceneTuto::kNumero);
  MessagesTuto* messages = nullptr;
  const bool ouvert = j.te.RunUntil([&] {
    messages = j.eng().FindComponent<MessagesTuto>();
    return messages && messages->Affichage == MessagesTuto::kChapitres && !game::Fader::Fading;
  }, 120);
  return ouvert ? messages : nullptr;
}

TEST_P(TutoPictureTest, ThePanelsLieOnTheScreenAndTheirTextsFit) {
  const auto [w, h, langue] = GetParam();
  JoueurSolo j(w, h, true);
  ASSERT_TRUE(j.drawing());
  MessagesTuto* messages = Ouvre(j, langue);
  ASSERT_TRUE(messages);
  game::PrincipalTuto& principal = *j.eng().FindComponent<game::PrincipalTuto>();
  const std::string prefixe = "tuto_" + std::to_string(w) + "x" + std::to_string(h) + "_" + (langue ? "th" : "fr") + "_";
  auto clair = [](engine::Color p) { return p.r > 0.9f && p.g > 0.9f && p.b > 0.9f; };
  auto prends = [&](const char* vue) {
    j.te.Step(3);
    const engine::Image img = j.Capture();
    EXPECT_TRUE(engine::PngFile::Write(prefixe + vue + ".png", img));
    for (const auto& widget : messages->UIMessage)
      if (widget) TextesDedans(*widget, w, h);
    return img;
  };
  const engine::Image menu = prends("chapitres");
  // The chapter buttons' labels read white on their plates.
  EXPECT_GT(Compte(menu, engine::RectTransform::Of(*messages->UIMessage[18]).worldRect(), clair), 20);
  principal.Etape = 4;
  principal.RegleEtape(true);
  prends("message5");
  EXPECT_FALSE(messages->UIMessage[11]->activeInHierarchy());
  principal.Etape = 8;
  principal.RegleEtape(true);
  j.te.RunSeconds(0.3);
  prends("message9");
  EXPECT_TRUE(messages->UIMessage[17]->activeInHierarchy());
  EXPECT_FALSE(SeChevauchent(LignesTexte(*messages->UIMessage[12]),
                             engine::RectTransform::Of(*messages->UIMessage[17]).worldRect()))
      << "the text keeps above the demonstration";
}

class TutoEcranPictureTest : public TutoPictureTest {};

TEST_P(TutoEcranPictureTest, TheScreenLiesOnTheScreenAndItsTextsFit) {
  const auto [w, h, langue] = GetParam();
  JoueurSolo j(w, h, true);
  ASSERT_TRUE(j.drawing());
  j.store().SetString("PlayerName", "Lea");
  MessagesTuto* messages = Ouvre(j, langue);
  ASSERT_TRUE(messages);
  game::UITuto& ui = *j.eng().FindComponent<game::UITuto>();
  const char* kLangues[] = {"fr", "en", "th", "es"};
  const std::string prefixe = "tuto_" + std::to_string(w) + "x" + std::to_string(h) + "_" + kLangues[langue] + "_";
  auto prends = [&](const char* vue) {
    j.te.Step(3);
    const engine::Image img = j.Capture();
    EXPECT_TRUE(engine::PngFile::Write(prefixe + vue + ".png", img));
    TextesDedans(*ui.can, w, h);
    return img;
  };
  messages->Affiche("");
  const engine::Image repos = prends("ecran");
  // The throw-mode button's label reads light on its plate.
  auto clair = [](engine::Color p) { return p.r > 0.85f && p.g > 0.85f && p.b > 0.8f; };
  const engine::Rect label = LignesTexte(ui.UITirePointe[1]->transform().GetChild(0)->object());
  EXPECT_GT(Compte(repos, label, clair), 10);
  ui.CacheTirePointe();
  j.te.RunSeconds(0.3);
  prends("attente");
  ui.AfficheTirePointe();

  // Message 2 in its first half second: the balls-left icons wear the highlight.
  game::PrincipalTuto& principal = *j.eng().FindComponent<game::PrincipalTuto>();
  principal.Etape = 1;
  principal.RegleEtape(true);
  j.te.RunSeconds(0.1);
  const engine::Image cadre = prends("cadre");
  auto rouge = [](engine::Color p) { return p.r > p.g + 0.3f && p.r > p.b + 0.3f; };
  for (const auto* camp : {&ui.UIScoreBlanc, &ui.UIScoreNoir})
    EXPECT_GT(Compte(cadre, engine::RectTransform::Of(*(*camp)[3]).worldRect(), rouge), 50);

  messages->Affiche("");
  MessagesTuto::Clign = false;
  j.eng().FindComponent<game::CamplanTuto>()->Zoom();
  j.te.RunSeconds(0.4);
  prends("plan");
  EXPECT_FALSE(ui.UIScoreBlanc[0]->activeInHierarchy()) << "the panels wait for the view to shrink";
}

std::string NomDeVue(const ::testing::TestParamInfo<Vue>& v) {
  const char* kLangues[] = {"Fr", "En", "Th", "Es"};
  return std::to_string(std::get<0>(v.param)) + "x" + std::to_string(std::get<1>(v.param)) +
         kLangues[std::get<2>(v.param)];
}

INSTANTIATE_TEST_SUITE_P(Vues, TutoPictureTest,
                         ::testing::Values(Vue{1280, 720, 0}, Vue{1280, 720, 2}, Vue{720, 1280, 0}, Vue{720, 1280, 2}),
                         NomDeVue);
INSTANTIATE_TEST_SUITE_P(Vues, TutoEcranPictureTest,
                         ::testing::Combine(::testing::Values(1280), ::testing::Values(720),
                                            ::testing::Values(0, 1, 2, 3)),
                         NomDeVue);
INSTANTIATE_TEST_SUITE_P(Portrait, TutoEcranPictureTest,
                         ::testing::Combine(::testing::Values(720), ::testing::Values(1280),
                                            ::testing::Values(0, 1, 2, 3)),
                         NomDeVue);

}  // namespace
}  // namespace app
