// Every screen of the lobby drawn on a headless window, landscape and
// portrait: written beside the test executable as "lobby_<width>x<height>_
// <screen>.png" (in French), with a progress overlay over the last one, to
// be looked at, and checked in all four languages: every shown widget lies
// on the screen and every text's lines lie inside its own box.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "joueur_solo.h"
#include "lobby_ouvert.h"
#include "lignes_texte.h"
#include "lobby/mui.h"

namespace app {
namespace {

using game::Mui;
using Vue = std::tuple<int, int, int>;  // width, height, language
constexpr const char* kLangues[] = {"fr", "en", "th", "es"};

class LobbyPictureTest : public ::testing::TestWithParam<Vue> {};

void Dedans(engine::SceneObject& o, int w, int h, const std::string& ecran) {
  if (!o.activeInHierarchy()) return;
  const engine::Rect r = engine::RectTransform::Of(o).worldRect();
  EXPECT_GE(r.x, -1) << ecran << ": " << o.name();
  EXPECT_GE(r.y, -1) << ecran << ": " << o.name();
  EXPECT_LE(r.x + r.width, w + 1) << ecran << ": " << o.name();
  EXPECT_LE(r.y + r.height, h + 1) << ecran << ": " << o.name();
  if (auto* t = o.GetComponent<engine::Text>(); t && !t->text().empty()) {
    // A line's trailing space counts in the drawn block, not in the fit.
    const bool espaceFinal = t->text().back() == ' ' || t->text().find(" \n") != std::string::npos;
    const float marge = espaceFinal ? 0.3f * static_cast<float>(t->fontSize()) : 1;
    EXPECT_TRUE(Contient(r, LignesTexte(o), marge))
        << ecran << ": " << o.name() << ": \"" << t->text() << "\" runs out of its box " << r.x << "," << r.y << " "
        << r.width << "x" << r.height << " lines " << LignesTexte(o).x << "," << LignesTexte(o).y << " "
        << LignesTexte(o).width << "x" << LignesTexte(o).height << " size " << t->fontSize();
  }
  // A list's rows scroll under its mask.
  if (o.GetComponent<engine::RectMask>()) return;
  for (int i = 0; i < o.transform().childCount(); ++i) Dedans(o.transform().GetChild(i)->object(), w, h, ecran);
}

TEST_P(LobbyPictureTest, EveryScreenLiesOnTheScreenAndItsTextsFit) {
  const auto [w, h, langue] = GetParam();
  JoueurSolo j(w, h, true);
  ASSERT_TRUE(j.drawing());
  j.store().SetInt("lang", langue);
  j.store().SetString("PlayerName", "Fanny");
  Mui* ui = OuvreLobby(j);
  ASSERT_TRUE(ui);
  engine::SceneObject& canvas = *j.eng().Find("Canvases");
  const std::string prefixe = "lobby_" + std::to_string(w) + "x" + std::to_string(h) + "_";
  for (int e = 0; e <= 29; ++e) {
    const auto a = static_cast<Mui::Affiche>(e);
    const std::string nom = Mui::Nom(a);
    if (nom.empty()) continue;
    ui->Affichage = a;
    ui->Afficheur();
    j.te.Step(2);
    if (langue == 0) {
      EXPECT_TRUE(engine::PngFile::Write(prefixe + std::to_string(e) + "_" + nom + ".png", j.Capture()));
    } else {
      j.Capture();
    }
    Dedans(canvas, w, h, nom);
  }
  // A progress overlay over the screen, its spinners turning.
  ui->CanLancement->SetActive(true);
  j.te.RunSeconds(0.3);
  const engine::Image img = j.Capture();
  if (langue == 0) {
    EXPECT_TRUE(engine::PngFile::Write(prefixe + "lancement.png", img));
  }
  Dedans(canvas, w, h, "CanLancement");
}

std::string NomDeVue(const ::testing::TestParamInfo<Vue>& v) {
  return std::to_string(std::get<0>(v.param)) + "x" + std::to_string(std::get<1>(v.param)) +
         kLangues[std::get<2>(v.param)];
}

INSTANTIATE_TEST_SUITE_P(Vues, LobbyPictureTest,
                         ::testing::Combine(::testing::Values(1280), ::testing::Values(720), ::testing::Range(0, 4)),
                         NomDeVue);
INSTANTIATE_TEST_SUITE_P(Portrait, LobbyPictureTest,
                         ::testing::Combine(::testing::Values(720), ::testing::Values(1280), ::testing::Range(0, 4)),
                         NomDeVue);

}  // namespace
}  // namespace app
