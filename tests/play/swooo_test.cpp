/*
 * Takes one trail component through start-up, three traced points and two cleanings, and reads the
 * outcome mostly from the line renderer on the same object.
 */
#include "play/swooo.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/line_renderer.h"
#include "support/test_engine.h"

namespace game_test {
namespace {

TEST(SwoooTest, TheTrailStartsEmptyFollowsItsPointsAndCleansAway) {
  testing_support::TestEngine te;
  game::Swooo::trace = true;  // left over from an earlier scene
  engine::SceneObject& o = te->CreateObject("Swoosh");
  auto& lr = o.AddComponent<engine::LineRenderer>();
  // A point already in the renderer shows that adding the component empties it.
  lr.SetPositions({{1, 1, 1}});
  auto& s = o.AddComponent<game::Swooo>();
  EXPECT_FALSE(game::Swooo::trace);
  EXPECT_EQ(lr.positionCount(), 0);
  EXPECT_FLOAT_EQ(lr.widthCurve().Evaluate(0), 0.002f);
  EXPECT_FLOAT_EQ(lr.widthCurve().Evaluate(0.9f), 0.005f);
  EXPECT_FLOAT_EQ(lr.widthCurve().Evaluate(1), 0.002f);
  // 0.45 is halfway between 0 and 0.9, so a straight segment gives (0.002 + 0.005) / 2 = 0.0035.
  EXPECT_FLOAT_EQ(lr.widthCurve().Evaluate(0.45f), 0.0035f);

  s.Trace({0, 0, 1});
  s.Trace({0.1f, 0, 1});
  s.Trace({0.2f, 0, 1});
  ASSERT_EQ(lr.positionCount(), 3);
  EXPECT_EQ(lr.GetPosition(2), (engine::Vec3{0.2f, 0, 1}));
  s.Clean();
  EXPECT_EQ(lr.positionCount(), 0);
  EXPECT_TRUE(s.positions.empty());
  s.Clean();
  EXPECT_EQ(lr.positionCount(), 0);
}

}  // namespace
}  // namespace game_test
