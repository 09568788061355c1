// Aiming in the multiplayer match, drawn headless in landscape and
// portrait: each mark with the aiming view at its end, a spin trail, the
// hint pop-up in both controls, and a carreau. The pictures are left beside the test
// executable ("visee_<what>_<w>x<h>.png") to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "controles_multi_fixture.h"
#include "engine/platform/png_file.h"
#include "engine/render/renderer.h"

namespace game_test {
namespace {

class ImageVisee : public ::testing::WithParamInterface<std::pair<int, int>>, public ControlesMultiFixture {
 protected:
  ImageVisee()
      : ControlesMultiFixture(true, static_cast<float>(GetParam().first), static_cast<float>(GetParam().second)) {}

  float W() const { return static_cast<float>(GetParam().first); }
  float H() const { return static_cast<float>(GetParam().second); }
  engine::Image Photo(const std::string& quoi) {
    const engine::Image image = te->GetSystem<engine::Renderer>()->RenderAndCapture(true);
    const std::string nom = "visee_" + quoi + "_" + std::to_string(GetParam().first) + "x" +
                            std::to_string(GetParam().second) + ".png";
    EXPECT_TRUE(engine::PngFile::Write(nom, image)) << nom;
    return image;
  }
  // The view's light frame shows just left of the view, at mid-height.
  void CadreVisible(const engine::Image& image) {
    const engine::Rect vue = CamCible().pixelRect();
    const int x = static_cast<int>(vue.x - 0.007f * H());
    const int y = image.height - 1 - static_cast<int>(vue.y + vue.height / 2);
    const engine::Color c = image.GetPixel(x, y);
    EXPECT_GT(c.r + c.g + c.b, 2.2f) << "frame at " << x << "," << y;
  }
};

TEST_P(ImageVisee, EachMarkInTheGrownView) {
  struct Cas {
    const char* nom;
    bool boule, tire;
  } cas[] = {{"bouchon", false, false}, {"pointe", true, false}, {"tir", true, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    if (c.boule) {
      BouleEnMain();
    } else {
      JackEnMain();
    }
    MuiJeu::Tire = c.tire;
    const Vec2 p = Ecran({0.1f, 0, 5.2f});
    Souris(p, true, 25);
    ASSERT_TRUE(MCamCible::ZoomOK);
    CadreVisible(Photo(c.nom));
    Souris(p, false);
  }
}

TEST_P(ImageVisee, ASpinTrailAndTheHintInBothControls) {
  BouleEnMain();
  viseur().ScaleFixe = true;
  Souris(Ecran({0, 0, 4}), true, kApresZoom);
  Souris(Ecran({0, 0, 4}), false);
  ASSERT_TRUE(MultiManager::Effet);
  const Vec2 a{0.3f * W(), 0.45f * H()};
  for (int i = 0; i < 6; ++i) Souris(a + Vec2{0.08f * W() * i, 0.02f * H() * i}, true);
  ASSERT_GT(Trainee().positions.size(), 3u);
  Photo("effet");
  Souris(a, false);

  for (bool gyro : {false, true}) {
    SCOPED_TRACE(gyro);
    Inclinaison(gyro);
    JackEnMain();
    const Vec2 b = gyro ? court : Vec2{W() / 2, 0.05f * H()};
    Souris(b, true, gyro ? kApresZoom : 1);
    Glisse(b, b + (gyro ? Vec2{0.3f * H(), 0} : Vec2{0, 0.2f * H()}), 4);
    Souris(b, true, 8);
    ASSERT_TRUE(eng().Find("MAlertePop(Clone)"));
    Photo(gyro ? "alerte_gyro" : "alerte_tactile");
    Souris(b, false);
  }
}

// A shot straight at a ball that rests alone: the shooting ball stops where
// the other stood and sends it away, pictured as the other leaves and once
// everything rests.
TEST_P(ImageVisee, ACarreauTakesThePlaceOfTheBallItHits) {
  // The hardest set: the shot's rebound is the smallest.
  Assoit({1, -1}, 0, {3, 3});
  Charge();
  Commence();
  ASSERT_TRUE(te.RunUntil([] { return !game::Fader::Fading; }, 300));
  ASSERT_TRUE(Joue(-0.95f, 6.8f));  // the jack out of the way
  const std::optional<Tir> tir = TireSur(0, 2.5f);  // near enough to be seen
  ASSERT_TRUE(tir);
  const Vec3 place = tir->place;
  ASSERT_TRUE(te.RunUntil([&] { return log.Contains("Carreau de "); }, 300));
  ASSERT_TRUE(te.RunUntil([&] { return AuSol(tir->cible->transform().position(), place) > 0.25f; }, 120))
      << "the ball hit is knocked away";
  EXPECT_LT(AuSol(tir->boule->transform().position(), place), 0.15f) << "the shot stays where it struck";
  Photo("carreau");
  ASSERT_TRUE(Repos(tir->boule));
  EXPECT_LT(AuSol(tir->boule->transform().position(), place), 0.15f);
  Photo("carreau_repos");
}

INSTANTIATE_TEST_SUITE_P(Formats, ImageVisee, ::testing::Values(std::pair{1280, 720}, std::pair{720, 1280}));

}  // namespace
}  // namespace game_test
