// What the player sees while aiming: the target view over the court with
// its frame, and the pointing mark in it. Here with the app's GL tests, whose
// leak check is off for the software driver.
#include <gtest/gtest.h>

#include "../match/controles_fixture.h"

namespace game_test {
namespace {

class ViseurImageTest : public ControlesFixture {
 protected:
  ViseurImageTest() : ControlesFixture(true) {}

  engine::Image Capture() { return eng().GetSystem<engine::Renderer>()->RenderAndCapture(true); }
  static engine::Color Pixel(const engine::Image& img, Vec2 p) {
    return img.GetPixel(static_cast<int>(p.x), img.height - 1 - static_cast<int>(p.y));
  }
  // Pixels of the pointing mark's pale yellow in a square around a point.
  static int Jaunes(const engine::Image& img, Vec2 centre, float demi) {
    int n = 0;
    for (float y = centre.y - demi; y < centre.y + demi; ++y)
      for (float x = centre.x - demi; x < centre.x + demi; ++x) {
        const engine::Color c = Pixel(img, {x, y});
        n += c.r > 0.8f && c.g > 0.75f && c.b < 0.7f && c.r - c.b > 0.25f ? 1 : 0;
      }
    return n;
  }
};

TEST_F(ViseurImageTest, TheTargetViewShowsTheMarkInsideItsFrame) {
  if (!window->Ok()) GTEST_SKIP() << "no headless GL";
  engine::Renderer& renderer = *eng().GetSystem<engine::Renderer>();
  renderer.SetRenderScale(0.1f);  // the run-up is not looked at
  JackEnMain();
  Pose(1.0f, 6.8f);
  ASSERT_TRUE(Attends());
  ASSERT_TRUE(AttendsEnMain("anc"));
  Principal::BlancPointe = true;
  const Vec2 p = Ecran({0, 0, 4});
  Souris(p, true, 21);  // grown, and narrowed to the ball set's field of view
  ASSERT_TRUE(CameraCible::ZoomOK);
  renderer.SetRenderScale(1);
  const engine::Image img = Capture();
  ASSERT_EQ(img.width, static_cast<int>(kW));

  // The frame's border, 0.01 H wide around the view.
  const engine::Color bord = Pixel(img, {0.5f * kW, 0.23f * kH - 0.005f * kH});
  EXPECT_GT(bord.r + bord.g + bord.b, 2.4f);
  // The circle of the mark, seen through the target camera.
  const Vec3 cercle = game::Viseur::Cible->transform().GetChild(0)->position();
  const Vec3 s = CamCible().WorldToScreenPoint(cercle);
  const engine::Rect r = CamCible().pixelRect();
  ASSERT_GT(s.x, r.x);
  ASSERT_LT(s.x, r.x + r.width);
  ASSERT_GT(s.y, r.y);
  ASSERT_LT(s.y, r.y + r.height);
  EXPECT_GT(Jaunes(img, {s.x, s.y}, 0.12f * kH), 200);

  Souris(Ecran({0, 0, 4}), false);
  EXPECT_EQ(Jaunes(Capture(), {s.x, s.y}, 0.12f * kH), 0) << "the view closes at the release";
}

}  // namespace
}  // namespace game_test
