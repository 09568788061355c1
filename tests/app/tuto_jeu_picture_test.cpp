// The tutorial's aim, a spun throw in flight, the hint pop-up, a carreau
// and the overhead view enlarged over the balls, drawn on a headless window
// in landscape and portrait: written beside the test executable as
// "tuto_jeu_<width>x<height>_<view>.png" to be looked at, and checked: the
// grown target view lies on the screen inside its frame, the spin trail is
// drawn while the swipe goes on, the pop-up lies on the screen and the
// enlarged view frames the balls.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/rect_transform.h"
#include "field/build_scene.h"
#include "joueur_solo.h"
#include "play/alerte_pop.h"
#include "play/swooo.h"
#include "profile/fader.h"
#include "support/log_capture.h"
#include "tutorial/cam_cible_tuto.h"
#include "tutorial/camplan_tuto.h"
#include "tutorial/messages_tuto.h"
#include "tutorial/principal_tuto.h"
#include "tutorial/scene_tuto.h"
#include "tutorial/ui_tuto.h"
#include "tutorial/viseur_tuto.h"
#include "tutorial/voisins_tuto.h"

namespace app {
namespace {

using engine::Vec2;
using engine::Vec3;
using game::CamCibleTuto;
using game::PrincipalTuto;
using Taille = std::pair<int, int>;

// Half a ball's radius: a shot let go there meets the ball full on.
constexpr float kSurLaCible = 0.018f;

class TutoJeuPictureTest : public ::testing::TestWithParam<Taille> {};

// The tutorial entering that step, once the chapter menu has shown.
PrincipalTuto* Etape(JoueurSolo& j, int etape) {
  CamCibleTuto::Vise = CamCibleTuto::ZoomOK = false;
  PrincipalTuto::UseGyro = false;
  j.eng().LoadSceneNow(game::SceneTuto::kNumero);
  if (!j.te.RunUntil(
          [&] {
            auto* messages = j.eng().FindComponent<game::MessagesTuto>();
            return messages && messages->Affichage == game::MessagesTuto::kChapitres && !game::Fader::Fading;
          },
          300))
    return nullptr;
  PrincipalTuto* principal = j.eng().FindComponent<PrincipalTuto>();
  principal->Etape = etape - 1;
  principal->RegleEtape(true);
  return principal;
}

bool SurLEcran(const engine::Rect& r, int w, int h) {
  return r.x >= -1 && r.y >= -1 && r.x + r.width <= static_cast<float>(w) + 1 &&
         r.y + r.height <= static_cast<float>(h) + 1;
}

TEST_P(TutoJeuPictureTest, TheAimAndASpunFlight) {
  const auto [w, h] = GetParam();
  JoueurSolo j(w, h, true);
  ASSERT_TRUE(j.drawing());
  PrincipalTuto* etape = Etape(j, 18);  // the spin practice
  ASSERT_TRUE(etape);
  PrincipalTuto& principal = *etape;
  PrincipalTuto::BlancPointe = true;
  j.te.RunSeconds(2);
  const std::string prefixe = "tuto_jeu_" + std::to_string(w) + "x" + std::to_string(h) + "_";

  const Vec3 t = PrincipalTuto::Bnoire->transform().position();
  const Vec2 p = j.Ecran({t.x, game::BuildScene::kHautSol, t.z - 1.5f});
  j.Souris(p, true);
  for (int i = 0; i < 60 && !CamCibleTuto::ZoomOK; ++i) j.Souris(p, true);
  ASSERT_TRUE(CamCibleTuto::ZoomOK);
  j.Souris(p, true, 2);
  EXPECT_TRUE(engine::PngFile::Write(prefixe + "visee.png", j.Capture()));
  engine::SceneObject* fond = j.eng().Find("Fond");
  ASSERT_TRUE(fond && fond->activeInHierarchy());
  const engine::Rect cadre = engine::RectTransform::Of(*fond).worldRect();
  const engine::Rect vue = j.eng().Find("CameraCible")->GetComponent<engine::Camera>()->pixelRect();
  EXPECT_GE(vue.x, cadre.x);
  EXPECT_LE(vue.x + vue.width, cadre.x + cadre.width);
  EXPECT_GE(cadre.x, 0);
  EXPECT_LE(cadre.x + cadre.width, static_cast<float>(w) + 1);
  EXPECT_LE(cadre.y + cadre.height, static_cast<float>(h) + 1);

  j.Souris(p, false);
  ASSERT_TRUE(PrincipalTuto::Lancer);
  const Vec2 a{0.3f * static_cast<float>(w), 0.55f * static_cast<float>(h)};
  const Vec2 pas{0.05f * static_cast<float>(w), 0.02f * static_cast<float>(h)};
  j.Souris(a, false, 2);
  for (int i = 0; i < 6; ++i) j.Souris(a + pas * static_cast<float>(i), true);
  EXPECT_TRUE(engine::PngFile::Write(prefixe + "effet.png", j.Capture()));
  const game::Swooo& trait = *j.eng().Find("Swoosh")->GetComponent<game::Swooo>();
  EXPECT_TRUE(game::Swooo::trace);
  EXPECT_GT(trait.positions.size(), 3u);
  j.Souris(a + pas * 6.0f, false);
  ASSERT_TRUE(j.te.RunUntil([] { return !PrincipalTuto::Lancer && !PrincipalTuto::Mouv; }, 900));
  EXPECT_EQ(principal.Etape, 19) << "the swipe in flight passes the practice";
}

TEST_P(TutoJeuPictureTest, TheHintACarreauAndTheOverheadView) {
  const auto [w, h] = GetParam();
  JoueurSolo j(w, h, true);
  ASSERT_TRUE(j.drawing());
  PrincipalTuto* principal = Etape(j, 14);  // the carreau practice
  ASSERT_TRUE(principal);
  ASSERT_TRUE(PrincipalTuto::Bnoire);
  // The shooting lesson's throw mode (set by its first step, skipped here)
  // and the reticle as the aiming steps before it leave it: fixed circle;
  // with the mouse the mark drifts whatever the steps say.
  PrincipalTuto::BlancPointe = false;
  principal->voisins.PosFixe(true);
  principal->voisins.ScaleFixe(true);
  const std::string prefixe = "tuto_jeu_" + std::to_string(w) + "x" + std::to_string(h) + "_";
  testing_support::LogCapture log;
  game::MessagesTuto& messages = *j.eng().FindComponent<game::MessagesTuto>();
  engine::SceneObject& ok = *messages.UIMessage[11];
  auto enMain = [&] {
    return PrincipalTuto::bec && !PrincipalTuto::Lancer && !PrincipalTuto::Mouv && principal->Etape == 14;
  };
  // The hint, as a tap that does not aim brings it, over the practice.
  ASSERT_TRUE(j.te.RunUntil(enMain, 900));
  game::UITuto& ui = *j.eng().FindComponent<game::UITuto>();
  ui.MontreAlerte();
  j.te.RunSeconds(0.5);
  ASSERT_TRUE(ui.AlerteInstance);
  EXPECT_TRUE(engine::PngFile::Write(prefixe + "alerte.png", j.Capture()));
  engine::SceneObject& cadre = *ui.AlerteInstance->GetComponent<game::AlertePop>()->Cadre;
  EXPECT_TRUE(SurLEcran(engine::RectTransform::Of(cadre).worldRect(), w, h));
  ui.DestroyAlerte();
  // The overhead view enlarged over the target and the jack, then small again.
  game::CamplanTuto& vuePlan = *j.eng().FindComponent<game::CamplanTuto>();
  vuePlan.Zoom();
  j.te.RunSeconds(0.5);
  EXPECT_TRUE(engine::PngFile::Write(prefixe + "plan.png", j.Capture()));
  const engine::Camera& plan = *j.eng().Find("CameraPlan")->GetComponent<engine::Camera>();
  const engine::Rect vue = plan.pixelRect();
  int vues = 0, boules = 0;
  for (const engine::SceneObject* b : {PrincipalTuto::Bnoire.get(), PrincipalTuto::Bouchon.get()}) {
    if (!b) continue;
    ++boules;
    const Vec3 s = plan.WorldToScreenPoint(b->transform().position());
    vues += s.x >= vue.x && s.x <= vue.x + vue.width && s.y >= vue.y && s.y <= vue.y + vue.height;
  }
  ASSERT_GT(boules, 0);
  EXPECT_EQ(vues, boules) << "the enlarged view frames the balls on the court";
  vuePlan.Zoom();
  j.te.RunSeconds(0.5);
  // Shot at the target, let go as the drifting mark stands on it, as a
  // player does, until one shot stops where it stood; a miss brings the
  // practice's dialog back, whose button starts it again.
  auto surLaCible = [](Vec3 cible) {
    const engine::SceneObject* marque = game::ViseurTuto::Cible.get();
    if (!marque) return false;
    const Vec3 m = marque->transform().position();
    return std::hypot(m.x - cible.x, m.z - cible.z) < kSurLaCible;
  };
  for (int essai = 0; essai < 8 && !log.Contains("Carreau de"); ++essai) {
    ASSERT_TRUE(j.te.RunUntil([&] { return enMain() || ok.activeInHierarchy(); }, 900));
    if (!enMain()) {
      j.Clique(ok);
      continue;
    }
    j.Souris({5, 5}, false, 15);
    const Vec3 cible = PrincipalTuto::Bnoire->transform().position();
    const Vec2 p = j.Ecran({cible.x, game::BuildScene::kHautSol, cible.z});
    j.Souris(p, true);
    for (int i = 0; i < 60 && !CamCibleTuto::ZoomOK; ++i) j.Souris(p, true);
    ASSERT_TRUE(CamCibleTuto::ZoomOK);
    for (int i = 0; i < 300 && !surLaCible(cible); ++i) j.Souris(p, true);
    j.Souris(p, false);
    for (int i = 0; i < 600 && !log.Contains("Carreau de") && PrincipalTuto::Lancer; ++i) j.Souris({5, 5}, false);
  }
  ASSERT_TRUE(log.Contains("Carreau de"));
  j.Souris({0, 0}, false, 8);
  EXPECT_TRUE(engine::PngFile::Write(prefixe + "carreau.png", j.Capture()));
  ASSERT_TRUE(j.te.RunUntil([] { return !PrincipalTuto::Lancer && !PrincipalTuto::Mouv; }, 900));
  EXPECT_GE(principal->Etape, 15) << "the carreau passes the practice";
}

std::string NomDeTaille(const ::testing::TestParamInfo<Taille>& v) {
  return std::to_string(v.param.first) + "x" + std::to_string(v.param.second);
}

INSTANTIATE_TEST_SUITE_P(Tailles, TutoJeuPictureTest, ::testing::Values(Taille{1280, 720}, Taille{720, 1280}),
                         NomDeTaille);

}  // namespace
}  // namespace app
