/*
 * Checks the easing curves against known points, then runs tweens through engine frames and
 * compares what their callbacks received. Each tween is tied to a scene object, so the tests also
 * destroy objects or cancel their tweens and expect the callbacks to stop. Linear easing is set
 * where values partway through a tween are compared, which makes the expected number a plain
 * fraction of the distance.
 */
#include <gtest/gtest.h>

#include "engine/core/ease.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using testing_support::TestEngine;

TEST(Ease, KnownPoints) {
  struct Case {
    const char* name;
    float t, expected;
  };
  const Case cases[] = {
      {"linear", 0.25f, 0.25f},
      {"easeInQuad", 0.5f, 0.25f},
      {"easeOutQuad", 0.5f, 0.75f},
      {"easeInOutQuad", 0.25f, 0.125f},
      {"easeInCubic", 0.5f, 0.125f},
      {"easeOutExpo", 0.5f, 1 - std::pow(2.0f, -5.0f)},
      {"easeInOutExpo", 0.5f, 0.5f},
      {"easeInOutExpo", 0.25f, std::pow(2.0f, -5.0f) / 2},
      {"easeInSine", 0.5f, 1 - std::cos(kPi / 4)},
      {"easeOutCirc", 0.5f, std::sqrt(0.75f)},
      {"easeOutBounce", 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    auto e = EaseFromName(c.name);
    ASSERT_TRUE(e) << c.name;
    EXPECT_NEAR(ApplyEase(*e, c.t), c.expected, 1e-5f) << c.name;
    // The ends are compared exactly. A bare 1 - 2^(-10t) gives about 0.999 at t = 1, so an
    // exponential curve has to treat its ends separately.
    EXPECT_EQ(ApplyEase(*e, 0), 0) << c.name;
    EXPECT_EQ(ApplyEase(*e, 1), 1) << c.name;
  }
  EXPECT_FALSE(EaseFromName("wobble"));
  EXPECT_EQ(kDefaultEase, Ease::OutExpo);
}

TEST(Tween, ValueReachesTargetAndCallsEndOnce) {
  TestEngine t;
  SceneObject& o = t->CreateObject("o");
  float value = -1;
  int ends = 0;
  t->tweens().Value(o, 0.0f, 10.0f, 0.3f, [&](float v) { value = v; }).SetEase(Ease::Linear).OnComplete([&] {
    ++ends;
  });
  t.Step(1, 0.1);
  // 0.1 s of 0.3 s is a third of the way from 0 to 10.
  EXPECT_NEAR(value, 10.0f / 3, 1e-4);
  // Runs well past the end: the value must land on exactly 10 and the end callback must not
  // repeat.
  t.Step(5, 0.1);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(ends, 1);
}

TEST(Tween, DelayRealTimeAndPause) {
  TestEngine t;
  SceneObject& o = t->CreateObject("o");
  Vec3 game{}, real{};
  // The delay holds this tween at its start during the one frame that runs before the clock is
  // frozen.
  t->tweens().Value(o, Vec3{}, Vec3{1, 1, 1}, 0.2f, [&](Vec3 v) { game = v; }).SetDelay(0.1f);
  t->tweens().Value(o, Vec3{}, Vec3{1, 1, 1}, 0.2f, [&](Vec3 v) { real = v; }).SetRealTime();
  t.Step();
  t->time().timeScale = 0;
  t.Step(10, 0.1);
  EXPECT_EQ(game, Vec3{});
  EXPECT_EQ(real, (Vec3{1, 1, 1}));
}

TEST(Tween, DiesWithItsObjectAndCancels) {
  TestEngine t;
  SceneObject& a = t->CreateObject("a");
  SceneObject& b = t->CreateObject("b");
  int calls = 0;
  t->tweens().ScaleTo(a, {2, 2, 2}, 1.0f);
  t->tweens().Value(b, 0.0f, 1.0f, 1.0f, [&](float) { ++calls; });
  t.Step(2);
  t->DestroyImmediate(a);
  // This object stays alive, so its tween ends by cancelling alone, while the other one ends with
  // its object.
  t->tweens().CancelAll(b);
  int before = calls;
  t.Step(5);
  EXPECT_EQ(calls, before);
  EXPECT_EQ(t->tweens().Count(), 0u);
}

TEST(Tween, RectMovesEverySideAtOnceAndStopsWithItsObject) {
  TestEngine t;
  SceneObject& o = t->CreateObject("o");
  const Rect from{0, 0, 10, 20}, to{100, 50, 30, 60};
  Rect r;
  int ends = 0;
  t->tweens().Value(o, from, to, 0.4f, [&](Rect v) { r = v; }).SetEase(Ease::Linear).OnComplete([&] { ++ends; });
  // Each 0.1 s frame is a quarter of the 0.4 s. After the first, x is 0.25 * 100 = 25 and width is
  // 10 + 0.25 * 20 = 15.
  struct Step {
    float fraction;
    Rect expected;
  } steps[] = {{0.25f, {25, 12.5f, 15, 30}}, {0.5f, {50, 25, 20, 40}}, {0.75f, {75, 37.5f, 25, 50}}, {1, to}};
  for (const Step& s : steps) {
    t.Step(1, 0.1);
    EXPECT_NEAR(r.x, s.expected.x, 1e-3f) << s.fraction;
    EXPECT_NEAR(r.y, s.expected.y, 1e-3f) << s.fraction;
    EXPECT_NEAR(r.width, s.expected.width, 1e-3f) << s.fraction;
    EXPECT_NEAR(r.height, s.expected.height, 1e-3f) << s.fraction;
  }
  EXPECT_EQ(r, to);
  EXPECT_EQ(ends, 1);

  // Halfway through, the object goes: the rect stays where it was.
  SceneObject& p = t->CreateObject("p");
  t->tweens().Value(p, from, to, 0.4f, [&](Rect v) { r = v; }).SetEase(Ease::Linear).OnComplete([&] { ++ends; });
  t.Step(2, 0.1);
  const Rect halfway = r;
  EXPECT_NEAR(halfway.x, 50, 1e-3f);
  t->DestroyImmediate(p);
  t.Step(4, 0.1);
  EXPECT_EQ(r, halfway);
  // Still the one call from the first tween: losing the object does not count as completing.
  EXPECT_EQ(ends, 1);
}

TEST(Tween, ScaleMoveAndPathTargets) {
  TestEngine t;
  SceneObject& o = t->CreateObject("o");
  t->tweens().ScaleTo(o, {3, 3, 3}, 0.2f);
  t->tweens().MoveTo(o, {1, 0, 0}, 0.2f);
  t.Step(10);
  EXPECT_EQ(o.transform().localScale(), (Vec3{3, 3, 3}));
  EXPECT_EQ(o.transform().position(), (Vec3{1, 0, 0}));

  const Vec3 pts[] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
  EXPECT_EQ(Tweens::PointOnPath(pts, 0), pts[0]);
  EXPECT_EQ(Tweens::PointOnPath(pts, 1), pts[2]);
  // The curve passes through its middle point. A quadratic Bezier over the same three points would
  // give y = 0.5 here.
  Vec3 mid = Tweens::PointOnPath(pts, 0.5f);
  EXPECT_NEAR(mid.x, 1, 1e-5);
  EXPECT_NEAR(mid.y, 1, 1e-5);
}

}  // namespace
}  // namespace engine
