// Keyframe curves, clips and the animator: values through the keys, a play
// from the start at each enabling that stops in the last pose, events raised
// once at their times, and nothing left of a clip or its events once their
// objects are gone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/animator.h"
#include "engine/core/engine.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using testing_support::TestEngine;

void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(KeyframeCurve, PassesThroughItsKeysAndHoldsBeyondThem) {
  KeyframeCurve c;
  c.AddKey(1, {2, 0, 0}).AddKey(0, {0, 0, 0}).AddKey(2, {2, 4, 0});
  const struct {
    float t;
    Vec3 v;
  } kPoints[] = {{-1, {0, 0, 0}}, {0, {0, 0, 0}}, {1, {2, 0, 0}}, {2, {2, 4, 0}}, {5, {2, 4, 0}}};
  for (const auto& p : kPoints) {
    SCOPED_TRACE(p.t);
    ExpectNear(c.Evaluate(p.t), p.v);
  }
  EXPECT_EQ(c.length(), 2);
  // The middle key's slope follows its neighbours: (2,4,0) - (0,0,0) over 2 s.
  ExpectNear(c.keys()[1].outSlope, {1, 2, 0});
  // The ends are flat: a start and a stop without a jolt.
  ExpectNear(c.keys()[0].outSlope, {});
  EXPECT_LT(c.Evaluate(0.05f).x, 0.02f);
}

TEST(KeyframeCurve, GivenSlopesShapeTheSegmentAndAReplacedKeyKeepsOne) {
  KeyframeCurve c;
  // Slopes equal to the chord: a straight, even motion.
  c.AddKey(0, {0, 0, 0}, {}, {3, 0, 0}).AddKey(2, {6, 0, 0}, {3, 0, 0}, {});
  for (const float t : {0.5f, 1.0f, 1.5f}) ExpectNear(c.Evaluate(t), {3 * t, 0, 0});
  c.AddKey(2, {8, 0, 0}, {4, 0, 0}, {});
  EXPECT_EQ(c.keys().size(), 2u);
  ExpectNear(c.Evaluate(2), {8, 0, 0});
}

// The target of the events.
class Cible : public Component {
 public:
  std::vector<std::string> calls;
  void Sol() { calls.push_back("Sol@" + std::to_string(object().transform().localPosition().x)); }
  void Fin() { calls.push_back("Fin"); }
};

std::shared_ptr<AnimationClip> Roule(Cible& cible) {
  auto clip = std::make_shared<AnimationClip>();
  clip->position.AddKey(0, {0, 0, 0}, {}, {1, 0, 0}).AddKey(1, {1, 0, 0}, {1, 0, 0}, {});
  clip->rotation.AddKey(0, {0, 0, 0}, {}, {720, 0, 0}).AddKey(1, {720, 0, 0}, {720, 0, 0}, {});
  clip->scale.AddKey(0, {1, 1, 1});
  clip->AddEvent(1.0f, cible, &Cible::Fin).AddEvent(0.5f, cible, &Cible::Sol);
  return clip;
}

TEST(Animator, PlaysFromTheStartWhenEnabledAndStopsInItsLastPose) {
  TestEngine t;
  SceneObject& o = t->CreateObject("boule");
  Cible& cible = o.AddComponent<Cible>();
  Animator& a = o.AddComponent<Animator>();
  a.SetEnabled(false);
  a.SetClip(Roule(cible));
  o.transform().SetLocalPosition({9, 9, 9});
  t.Step(3, 0.1);
  ExpectNear(o.transform().localPosition(), {9, 9, 9});
  EXPECT_FALSE(a.playing());

  a.SetEnabled(true);
  constexpr double kPas = 1.0 / 16;  // exact in binary
  t.Step(1, kPas);
  ExpectNear(o.transform().localPosition(), {0, 0, 0});
  t.Step(6, kPas);
  EXPECT_EQ(a.playTime(), 0.375f);
  ExpectNear(o.transform().localPosition(), {0.375f, 0, 0});
  EXPECT_TRUE(cible.calls.empty());
  t.Step(1, kPas);
  EXPECT_TRUE(cible.calls.empty());
  t.Step(1, kPas);
  EXPECT_EQ(cible.calls, (std::vector<std::string>{"Sol@0.500000"})) << "raised after the pose of its time";
  t.Step(20, kPas);
  EXPECT_FALSE(a.playing());
  EXPECT_EQ(a.playTime(), 1);
  ExpectNear(o.transform().localPosition(), {1, 0, 0});
  // 720 degrees about x: back upright.
  ExpectNear(o.transform().localRotation() * Vec3{0, 1, 0}, {0, 1, 0});
  EXPECT_EQ(cible.calls.size(), 2u) << "each event once";

  // Enabled again, it plays again from its start.
  a.SetEnabled(false);
  a.SetEnabled(true);
  t.Step(1, kPas);
  ExpectNear(o.transform().localPosition(), {0, 0, 0});
  EXPECT_TRUE(a.playing());
  t.Step(20, kPas);
  EXPECT_EQ(cible.calls.size(), 4u);
}

TEST(Animator, EventsWithinOneFrameAreRaisedInTheirOrder) {
  TestEngine t;
  SceneObject& o = t->CreateObject("boule");
  Cible& cible = o.AddComponent<Cible>();
  auto clip = std::make_shared<AnimationClip>();
  clip->AddEvent(0.52f, cible, &Cible::Fin).AddEvent(0.5f, cible, &Cible::Sol);
  o.AddComponent<Animator>().SetClip(clip);
  t.Step(5, 0.1);
  EXPECT_TRUE(cible.calls.empty());
  t.Step(2, 0.1);
  ASSERT_EQ(cible.calls.size(), 2u);
  EXPECT_EQ(cible.calls[0].substr(0, 3), "Sol");
  EXPECT_EQ(cible.calls[1], "Fin");
  EXPECT_FALSE(o.GetComponent<Animator>()->playing()) << "an events-only clip ends with its last event";
}

TEST(Animator, AnEventOfAGoneComponentDoesNothingAndTheClipDiesWithItsObject) {
  TestEngine t;
  SceneObject& o = t->CreateObject("boule");
  SceneObject& autre = t->CreateObject("autre");
  Cible& ici = o.AddComponent<Cible>();
  Cible& ailleurs = autre.AddComponent<Cible>();
  auto clip = Roule(ici);
  clip->AddEvent(0.2f, ailleurs, &Cible::Fin);
  std::weak_ptr<AnimationClip> reste = clip;
  o.AddComponent<Animator>().SetClip(std::move(clip));
  t->DestroyImmediate(autre);
  t.Step(20, 0.1);
  EXPECT_EQ(ici.calls.size(), 2u);
  EXPECT_FALSE(reste.expired());
  t->Destroy(o);
  t.Step(2, 0.1);
  EXPECT_TRUE(reste.expired());
}

}  // namespace
}  // namespace engine
