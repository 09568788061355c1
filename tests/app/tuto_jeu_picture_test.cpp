// The tutorial's aim and a spun throw in flight, drawn on a headless window
// in landscape and portrait: written beside the test executable as
// "tuto_jeu_<width>x<height>_<view>.png" to be looked at, and checked: the
// grown target view lies on the screen inside its frame, and the spin trail
// is drawn while the swipe goes on.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/rect_transform.h"
#include "field/build_scene.h"
#include "joueur_solo.h"
#include "play/swooo.h"
#include "profile/fader.h"
#include "tutorial/cam_cible_tuto.h"
#include "tutorial/messages_tuto.h"
#include "tutorial/principal_tuto.h"
#include "tutorial/scene_tuto.h"

namespace app {
namespace {

using engine::Vec2;
using engine::Vec3;
using game::CamCibleTuto;
using game::PrincipalTuto;
using Taille = std::pair<int, int>;

class TutoJeuPictureTest : public ::testing::TestWithParam<Taille> {};

TEST_P(TutoJeuPictureTest, TheAimAndASpunFlight) {
  const auto [w, h] = GetParam();
  JoueurSolo j(w, h, true);
  ASSERT_TRUE(j.drawing());
  CamCibleTuto::Vise = CamCibleTuto::ZoomOK = false;
  PrincipalTuto::UseGyro = false;
  j.eng().LoadSceneNow(game::SceneTuto::kNumero);
  game::MessagesTuto* messages = nullptr;
  ASSERT_TRUE(j.te.RunUntil([&] {
    messages = j.eng().FindComponent<game::MessagesTuto>();
    return messages && messages->Affichage == game::MessagesTuto::kChapitres && !game::Fader::Fading;
  }, 300));
  PrincipalTuto& principal = *j.eng().FindComponent<PrincipalTuto>();
  principal.Etape = 17;
  principal.RegleEtape(true);  // the spin practice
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

std::string NomDeTaille(const ::testing::TestParamInfo<Taille>& v) {
  return std::to_string(v.param.first) + "x" + std::to_string(v.param.second);
}

INSTANTIATE_TEST_SUITE_P(Tailles, TutoJeuPictureTest, ::testing::Values(Taille{1280, 720}, Taille{720, 1280}),
                         NomDeTaille);

}  // namespace
}  // namespace app
