// The turn frame drawn on the thrower's panel in its three colours, and its
// second frame round the open aiming view, in landscape and portrait. The
// pictures are left beside the test executable ("cadre_tour_blanc_1280x720.png"
// and so on) to be looked at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/platform/png_file.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "multiplayer/cadre_tour.h"
#include "multiplayer/scene_multi.h"
#include "multiplayer_play/m_cam_cible.h"
#include "support/multiplayer/seating_fixture.h"

namespace game_test {
namespace {

using game::CadreTour;

// Pixels of the rect (screen pixels from the bottom-left) near `couleur`.
int Compte(const engine::Image& image, engine::Rect r, engine::Color couleur) {
  int n = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
      if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
      const engine::Color c = image.GetPixel(x, image.height - 1 - y);
      if (std::abs(c.r - couleur.r) < 0.15f && std::abs(c.g - couleur.g) < 0.15f && std::abs(c.b - couleur.b) < 0.15f)
        ++n;
    }
  return n;
}

class ImageCadreTour : public SeatingFixture, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ImageCadreTour, ItsThreeColoursAndTheAimingViewsFrame) {
  const auto [w, h] = GetParam();
  engine::Window window(engine::WindowOptions::Headless(w, h));
  ASSERT_TRUE(window.Ok());
  engine::Renderer& renderer = te->AddSystem<engine::Renderer>(&window);
  renderer.SetDrawEveryFrame(false);
  // Online as a device that is not the master, on a clock the test moves.
  Assoit({1, -2}, 0);
  MultiManager::ModeHorsLigne = false;
  std::int32_t horloge = 0;
  eng().LoadSceneNow(game::SceneMulti::kNumero);
  CadreTour& ct = *controleur().ct;
  ct.Horloge = [&horloge] { return horloge; };
  te.RunSeconds(1);  // the scene faded in
  controleur().ChangeTour(0, 3, 1);
  const engine::Rect panneau = engine::RectTransform::Of(ct.img->object()).worldRect();
  const std::string taille = std::to_string(w) + "x" + std::to_string(h);
  const struct {
    const char* nom;
    std::int32_t reste;
    engine::Color CadreTour::*couleur;
  } etapes[] = {{"blanc", 50000, &CadreTour::Blanc}, {"jaune", 25000, &CadreTour::Jaune}, {"rouge", 9000, &CadreTour::Rouge}};
  for (const auto& e : etapes) {
    horloge = ct.TimeFin - e.reste;
    te.Step(2);
    const engine::Image image = renderer.RenderAndCapture(true);
    EXPECT_TRUE(engine::PngFile::Write(std::string("cadre_tour_") + e.nom + "_" + taille + ".png", image));
    EXPECT_GT(Compte(image, panneau, ct.*e.couleur), 10) << e.nom << " on the thrower's panel";
  }
  // The aiming view open, its frame in the colour of the time left.
  game::MCamCible& cible = *eng().Find("CameraCible")->GetComponent<game::MCamCible>();
  cible.Zoom();
  te.RunSeconds(1);
  ASSERT_TRUE(game::MCamCible::ZoomOK);
  horloge = ct.TimeFin - 25000;
  te.Step(2);
  ASSERT_TRUE(ct.CadreViseur->enabled());
  const engine::Image vue = renderer.RenderAndCapture(true);
  EXPECT_TRUE(engine::PngFile::Write("cadre_tour_visee_" + taille + ".png", vue));
  const engine::Rect bord = engine::RectTransform::Of(ct.CadreViseur->object()).worldRect();
  EXPECT_GT(Compte(vue, {bord.x + bord.width / 2, bord.y + bord.height - 0.02f * h, bord.width / 2, 0.02f * h},
                   ct.Jaune),
            10)
      << "the top right of the view's border";
}

INSTANTIATE_TEST_SUITE_P(Formats, ImageCadreTour, ::testing::Values(std::pair{1280, 720}, std::pair{720, 1280}));

}  // namespace
}  // namespace game_test
