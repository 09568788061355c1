/*
 * Checks the marks a rolling ball leaves on the track by counting painted pixels in the logic's
 * texture.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "entrainement_fixture.h"

namespace game_test {
namespace {

class ELogicTraceTest : public EntrainementFixture {
 protected:
  // Counts pixels with alpha above one half, so a spot marked twice counts once.
  int Peints() {
    const engine::Image& img = logic().tex2->pixels();
    int n = 0;
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x) n += img.GetPixel(x, y).a > 0.5f;
    return n;
  }
};

TEST_F(ELogicTraceTest, ARollingBallMarksTheTrackUnderIt) {
  Demarre();
  EXPECT_EQ(Peints(), 0) << "a visit starts with a clean track";
  logic().Trace(0.5f, kBoule, 3);
  // The same spot again: three calls must leave two marks.
  logic().Trace(0.5f, kBoule, 3);
  logic().Trace(-1, kBoule, 6);
  EXPECT_EQ(Peints(), 2);
  // Off the track surface, or too high above it for the ray: nothing.
  logic().Trace(5, kBoule, 3);
  logic().Trace(0, kBoule + 2, 3);
  EXPECT_EQ(Peints(), 2);
}

TEST_F(ELogicTraceTest, NothingIsPaintedWithoutTheTrackRenderer) {
  Demarre();
  // Without the renderer, Trace must return without painting or failing.
  logic().rend.reset();
  logic().Trace(0.5f, kBoule, 3);
  EXPECT_EQ(Peints(), 0);
}

}  // namespace
}  // namespace game_test
