// The settings page drawn on a headless window in the four languages,
// landscape and portrait, as it opens and with the performance panel open,
// then its mode panel, the running gyroscope test and each of its results in
// French and Thai: written beside the test executable as
// "menu5_<width>x<height>_<language>_<view>.png" to be looked at, and
// checked for the ball previews, or the test's target, drawn where the page
// put them, and for the page's widgets keeping to the panel and clear of
// each other.
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "compte_pixels.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/input_frame.h"
#include "engine/platform/png_file.h"
#include "engine/ui/rect_transform.h"
#include "joueur_solo.h"
#include "lignes_texte.h"
#include "menu/menu_principal.h"
#include "menu/test_gyro_menu.h"
#include "menu/ui_menu5.h"
#include "play/widgets.h"
#include "profile/fader.h"
#include "profile/progression.h"

namespace app {
namespace {

using game::UiMenu5;
using Vue = std::tuple<int, int, int, bool>;  // width, height, language, performance panel
constexpr const char* kLangues[] = {"fr", "en", "th", "es"};

// The menu of a player with a nickname, on the settings page.
UiMenu5* Ouvre(JoueurSolo& j) {
  j.store().SetString("PlayerName", "Fanny");
  game::MenuPrincipal::FinIntro = false;
  j.eng().LoadSceneNow(game::MenuPrincipal::kMenu);
  if (!j.te.RunUntil([] { return game::MenuPrincipal::FinIntro && !game::Fader::Fading; }, 600)) return nullptr;
  j.eng().Find("Main")->GetComponent<game::MenuPrincipal>()->AfficheMenu(5);
  j.te.RunSeconds(0.5);
  return j.eng().FindComponent<UiMenu5>();
}

engine::Rect Ecran(engine::SceneObject* o) { return o ? engine::RectTransform::Of(*o).worldRect() : engine::Rect{}; }

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
  return engine::Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                              {std::max(a.x + a.width, b.x + b.width), std::max(a.y + a.height, b.y + b.height)});
}

// The main view's widgets as drawn, a text by its lines, the ball-colour
// switch with its two balls, a volume slider with its handle past its ends.
std::vector<std::pair<std::string, engine::Rect>> Elements(const UiMenu5& page) {
  std::vector<std::pair<std::string, engine::Rect>> e;
  const auto ajoute = [&](int slot, const engine::Rect& r) { e.emplace_back("slot " + std::to_string(slot), r); };
  for (const int i : {UiMenu5::kNomJeu, UiMenu5::kCigalesTitre, UiMenu5::kVoixTitre, UiMenu5::kVibrationsTitre,
                      UiMenu5::kTirTitre, UiMenu5::kPointeTitre})
    ajoute(i, LignesTexte(*page.Slot(i)));
  for (int i = UiMenu5::kApercu1; i < UiMenu5::kApercu1 + 5; ++i) ajoute(i, Ecran(page.Slot(i)));
  for (const int i : {UiMenu5::kLangues, UiMenu5::kBoutonPerf, UiMenu5::kVibrations, UiMenu5::kTir, UiMenu5::kPointe})
    ajoute(i, Ecran(page.Slot(i)));
  for (const int i : {UiMenu5::kCigales, UiMenu5::kVoix})
    ajoute(i, Union(Ecran(page.Slot(i)), Ecran(game::Enfant(game::Enfant(page.Slot(i), 2), 0))));
  engine::SceneObject* couleur = page.Slot(UiMenu5::kCouleur);
  ajoute(UiMenu5::kCouleur, Union(Ecran(game::Enfant(couleur, 4)), Ecran(game::Enfant(couleur, 5))));
  return e;
}

// Every group of the page sits on the panel, clear of the control-mode and
// back buttons, and nothing runs into anything else; the title keeps to its strip.
void VerifieLaMiseEnPage(const UiMenu5& page, const engine::Image& img) {
  const engine::Rect panneau = Ecran(page.Slot(UiMenu5::kPanneauBoules));
  const auto elements = Elements(page);
  for (std::size_t a = 0; a < elements.size(); ++a) {
    EXPECT_TRUE(Contient(panneau, elements[a].second)) << elements[a].first << " off the panel";
    for (std::size_t b = a + 1; b < elements.size(); ++b)
      EXPECT_FALSE(SeChevauchent(elements[a].second, elements[b].second))
          << elements[a].first << " runs into " << elements[b].first;
  }
  for (const int i : {UiMenu5::kRetour, UiMenu5::kMode})
    EXPECT_FALSE(SeChevauchent(Ecran(page.Slot(i)), panneau)) << "slot " << i << " on the panel";
  EXPECT_EQ(HorsDeSaBande(img, Ecran(page.Slot(UiMenu5::kBandeTitre)), Ecran(page.Slot(UiMenu5::kTitre)),
                          {1, 1, 1, 1}, 0.01f * static_cast<float>(img.height)),
            0)
      << "the title runs off its strip";
}

class Menu5PictureTest : public ::testing::TestWithParam<Vue> {};

TEST_P(Menu5PictureTest, ThePageIsDrawnWithItsBallPreviews) {
  const auto [w, h, langue, perf] = GetParam();
  JoueurSolo j(w, h, true);
  ASSERT_TRUE(j.drawing());
  j.store().SetInt("lang", langue);
  UiMenu5* page = Ouvre(j);
  ASSERT_NE(page, nullptr);
  if (perf) page->RetourPerformances();
  j.te.Step(3);
  const engine::Image img = j.Capture();
  const std::string nom = "menu5_" + std::to_string(w) + "x" + std::to_string(h) + "_" + kLangues[langue] + "_" +
                          (perf ? "perf" : "page") + ".png";
  EXPECT_TRUE(engine::PngFile::Write(nom, img));
  if (perf) return;
  VerifieLaMiseEnPage(*page, img);
  // The steel ball is light: most of a preview's square is bright.
  const engine::Rect boule = engine::RectTransform::Of(*page->Slot(UiMenu5::kApercu1 + 2)).worldRect();
  auto clair = [](engine::Color p) { return p.r + p.g + p.b > 1.5f; };
  EXPECT_GT(Compte(img, boule, clair), boule.width * boule.height / 4);
}

std::string NomDeVue(const ::testing::TestParamInfo<Vue>& v) {
  return std::to_string(std::get<0>(v.param)) + "x" + std::to_string(std::get<1>(v.param)) +
         kLangues[std::get<2>(v.param)] + (std::get<3>(v.param) ? "Perf" : "Page");
}

INSTANTIATE_TEST_SUITE_P(Vues, Menu5PictureTest,
                         ::testing::Combine(::testing::Values(1280), ::testing::Values(720), ::testing::Range(0, 4),
                                            ::testing::Bool()),
                         NomDeVue);
INSTANTIATE_TEST_SUITE_P(Portrait, Menu5PictureTest,
                         ::testing::Combine(::testing::Values(720), ::testing::Values(1280), ::testing::Range(0, 4),
                                            ::testing::Bool()),
                         NomDeVue);
// A phone narrower than half its height, and a 4:3 screen.
INSTANTIATE_TEST_SUITE_P(Formes, Menu5PictureTest,
                         ::testing::Values(Vue{576, 1280, 0, false}, Vue{1024, 768, 2, false}), NomDeVue);

// The mode panel, the test while it waits, and the four results, in French and Thai.
enum Etat { kPanneau, kAttente, kIndisponible, kEteint, kFixe, kOk };
constexpr const char* kEtats[] = {"mode", "attente", "indisponible", "eteint", "fixe", "ok"};
using VueTest = std::tuple<int, int, Etat, int>;  // width, height, state, language

class Menu5TestPictureTest : public ::testing::TestWithParam<VueTest> {};

TEST_P(Menu5TestPictureTest, TheModePanelAndTheTestAreDrawn) {
  const auto [w, h, etat, langue] = GetParam();
  JoueurSolo j(w, h, true);
  ASSERT_TRUE(j.drawing());
  j.store().SetInt("lang", langue);
  engine::Gyroscope& gyro = j.eng().GetSystem<engine::Input>()->gyro();
  if (etat == kEteint) {
    gyro.SetScripted(engine::Gyroscope::Upright());
    gyro.SetScriptedOff(true);
  } else if (etat != kIndisponible) {
    gyro.SetSimulated(true);
  }
  UiMenu5* page = Ouvre(j);
  ASSERT_NE(page, nullptr);
  page->RetourMode(true);
  if (etat != kPanneau) page->SelectGyro();
  if (etat == kAttente || etat == kOk) {
    engine::InputFrame f;
    f.keys = {SDLK_LEFT, SDLK_UP};
    j.script->Hold(f, 8);
    j.te.Step(8);
  }
  if (etat == kFixe || etat == kOk) j.te.RunSeconds(3.1);
  j.te.Step(3);
  const engine::Image img = j.Capture();
  const std::string nom =
      "menu5_" + std::to_string(w) + "x" + std::to_string(h) + "_" + kLangues[langue] + "_" + kEtats[etat] + ".png";
  EXPECT_TRUE(engine::PngFile::Write(nom, img));
  if (etat != kAttente) return;
  const auto& test = *page->object().GetComponent<game::TestGyroMenu>();
  ASSERT_TRUE(test.ImageCible);
  // Each status line reads beside its mark at nearly the test's largest
  // text size, upright or wide (the size table follows both sides of the screen).
  for (const auto& [texte, coche] :
       {std::pair{test.TextDisponible, test.ImageDisponible}, std::pair{test.TextEnabled, test.ImageEnabled}}) {
    ASSERT_TRUE(texte && coche);
    const engine::Rect lignes = LignesTexte(*texte), marque = Ecran(coche.get());
    EXPECT_GT(lignes.height, 0.8f * static_cast<float>(game::Progression::fs[1])) << texte->name();
    EXPECT_FALSE(SeChevauchent(lignes, marque)) << texte->name();
  }
  const engine::Rect cible = engine::RectTransform::Of(*test.ImageCible).worldRect();
  auto clair = [](engine::Color p) { return p.r + p.g + p.b > 1.5f; };
  EXPECT_GT(Compte(img, cible, clair), 100);
}

std::string NomDeVueTest(const ::testing::TestParamInfo<VueTest>& v) {
  return std::to_string(std::get<0>(v.param)) + "x" + std::to_string(std::get<1>(v.param)) +
         kLangues[std::get<3>(v.param)] + kEtats[std::get<2>(v.param)];
}

INSTANTIATE_TEST_SUITE_P(Vues, Menu5TestPictureTest,
                         ::testing::Combine(::testing::Values(1280), ::testing::Values(720),
                                            ::testing::Values(kPanneau, kAttente, kIndisponible, kEteint, kFixe, kOk),
                                            ::testing::Values(0, 2)),
                         NomDeVueTest);
INSTANTIATE_TEST_SUITE_P(Portrait, Menu5TestPictureTest,
                         ::testing::Combine(::testing::Values(720), ::testing::Values(1280),
                                            ::testing::Values(kPanneau, kAttente, kIndisponible, kEteint, kFixe, kOk),
                                            ::testing::Values(0, 2)),
                         NomDeVueTest);

}  // namespace
}  // namespace app
