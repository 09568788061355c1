// A pool object's observed pose: what the master writes, and how another
// device follows what it reads.
#include "multiplayer/transform_boules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "support/test_engine.h"

namespace game {
namespace {

using engine::Quat;
using engine::Vec3;
using engine::realtime::ObservationStream;

constexpr float kTrentieme = 1.0f / 30;

class TransformBoulesTest : public ::testing::Test {
 protected:
  TransformBoules& Objet(Vec3 p) {
    engine::SceneObject& o = te->CreateObject("bouleBlanche");
    o.transform().SetPosition(p);
    TransformBoules& t = o.AddComponent<TransformBoules>();
    t.vue = 101;
    return t;
  }
  // What the master's copy writes this frame; empty when it writes nothing.
  static engine::realtime::Bytes Ecrit(TransformBoules& t) {
    ObservationStream s(t.vue);
    t.OnObservation(s);
    return s.Empty() ? engine::realtime::Bytes{} : s.bytes();
  }
  static engine::realtime::Bytes Echantillon(Vec3 p, Quat q) {
    ObservationStream s(101);
    s.SendNext(p);
    s.SendNext(q);
    return s.bytes();
  }
  static void Lit(TransformBoules& t, engine::realtime::Bytes b) {
    auto s = ObservationStream::Lire(std::move(b));
    ASSERT_TRUE(s);
    t.OnObservation(*s);
  }

  testing_support::TestEngine te;
};

TEST_F(TransformBoulesTest, TheReaderMovesBySpeedItsHeightGives) {
  const Quat tourne = Quat::Euler(0, 90, 0);
  struct Cas {
    float y;
    float vitesse;
    float part;  // of the gap covered at 30 frames a second
  };
  const Cas cas[] = {
      {0.175f, 2000, 1},             // at rest on the court: takes the pose at once
      {-0.22f, 25, 25 * kTrentieme},  // fallen through: about 83 %
      {-0.225f, 0, 0},               // below: stops following
      {-1.0f, -3875, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.y);
    TransformBoules& t = Objet({0, c.y, 0});
    const Vec3 cible{1, c.y + 1, 2};
    t.Suit(cible, tourne, kTrentieme);
    EXPECT_NEAR(t.LerpSpeed, c.vitesse, 0.01f);
    const Vec3 p = t.transform().position();
    EXPECT_NEAR(p.x, c.part, 1e-4f);
    EXPECT_NEAR(p.y, c.y + c.part, 1e-4f);
    EXPECT_NEAR(p.z, 2 * c.part, 1e-4f);
    const Quat attendue = c.part == 1 ? tourne : Quat{};
    if (c.part == 0 || c.part == 1) {
      EXPECT_LT(Quat::Angle(t.transform().rotation(), attendue), 0.01f);
    }
  }
}

TEST_F(TransformBoulesTest, ASampleThatCannotBeTrustedChangesNothing) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr float inf = std::numeric_limits<float>::infinity();
  TransformBoules& t = Objet({0, 0.175f, 1});
  te.Step();
  const engine::realtime::Bytes court = Echantillon({1, 1, 1}, {});
  const engine::realtime::Bytes echantillons[] = {
      Echantillon({nan, 0.175f, 3}, {}),
      Echantillon({0, inf, 3}, {}),
      Echantillon({0, 0.175f, 3}, {0, nan, 0, 1}),
      Echantillon({0, 0.175f, 3}, {0, 0, 0, 0}),
      engine::realtime::Bytes(court.begin(), court.end() - 4),  // a value short
  };
  for (const auto& e : echantillons) {
    Lit(t, e);
    EXPECT_EQ(t.transform().position(), (Vec3{0, 0.175f, 1}));
    EXPECT_EQ(t.transform().rotation(), Quat{});
  }
  // A rotation that is not of unit length arrives normalised.
  Lit(t, Echantillon({0, 0.175f, 3}, {0, 2, 0, 0}));
  EXPECT_NEAR(t.transform().position().z, 3, 1e-5f);
  const Quat q = t.transform().rotation();
  EXPECT_NEAR(Quat::Dot(q, q), 1, 1e-5f);
  EXPECT_LT(Quat::Angle(q, Quat::Euler(0, 180, 0)), 0.01f);
}

TEST_F(TransformBoulesTest, TheWriterSendsWhatMovedAndEveryPoseOnceASecond) {
  TransformBoules& t = Objet({0.5f, 0.175f, 4});
  TransformBoules& autre = Objet({0, 0, 0});
  te.Step();
  ASSERT_FALSE(Ecrit(t).empty());  // the first frame
  te.Step();
  EXPECT_TRUE(Ecrit(t).empty());  // still
  t.transform().SetPosition({0.5f, 0.175f, 4.2f});
  const auto b = Ecrit(t);
  ASSERT_FALSE(b.empty());
  // What it wrote is what another device takes, resting.
  Lit(autre, b);
  EXPECT_EQ(autre.transform().position(), (Vec3{0.5f, 0.175f, 4.2f}));
  te.Step();
  EXPECT_TRUE(Ecrit(t).empty());
  t.transform().SetRotation(Quat::Euler(10, 0, 0));
  EXPECT_FALSE(Ecrit(t).empty());
  // A lost sample is sent again within a second, moved or not.
  te.RunSeconds(0.5);
  EXPECT_TRUE(Ecrit(t).empty());
  te.RunSeconds(0.6);
  EXPECT_FALSE(Ecrit(t).empty());
  EXPECT_TRUE(Ecrit(t).empty());
}

TEST_F(TransformBoulesTest, FixeMasterTurnsByItsUpVectorWithoutWakingTheBody) {
  TransformBoules& t = Objet({0, 0.175f, 5});
  t.transform().SetRotation(Quat::Euler(30, 0, 0));
  auto& rb = t.object().AddComponent<engine::Rigidbody>();
  t.object().AddComponent<engine::SphereCollider>();
  te.Step(2);
  rb.Sleep();
  const Vec3 up = t.transform().up();
  const Vec3 avant = t.transform().eulerAngles();
  t.FixeMaster();
  EXPECT_LT(Quat::Angle(t.transform().rotation(), Quat::Euler(avant + up * 360.0f)), 0.01f);
  te.Step();
  EXPECT_TRUE(rb.IsSleeping());
}

}  // namespace
}  // namespace game
