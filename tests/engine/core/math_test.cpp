/*
 * Fixes the conventions of the vector, quaternion and matrix code: handedness, the order of Euler
 * turns, the range of angles read back, and rounding of halves. Most cases rotate a basis vector
 * and compare it with a result worked out by hand, which also shows the sign of each turn. A
 * change of convention in one type would break agreement with the others.
 */
#include <gtest/gtest.h>

#include "engine/core/mat4.h"
#include "engine/core/mathf.h"
#include "engine/core/quat.h"
#include "support/expect_near.h"

namespace engine {
namespace {

using testing_support::ExpectNear;

constexpr float kEps = 1e-4f;

TEST(Math, YawTurnsForwardTowardRight) {
  // Left-handed frame: a positive yaw turns +z toward +x.
  ExpectNear(Quat::Euler(0, 90, 0) * Vec3::Forward(), {1, 0, 0}, kEps);
  // A positive pitch turns +z downward.
  ExpectNear(Quat::Euler(90, 0, 0) * Vec3::Forward(), {0, -1, 0}, kEps);
  // A positive roll turns +x upward.
  ExpectNear(Quat::Euler(0, 0, 90) * Vec3::Right(), {0, 1, 0}, kEps);
}

TEST(Math, EulerComposesZThenXThenY) {
  Quat q = Quat::Euler(30, 40, 50);
  // The rightmost factor acts first: roll about z, then pitch about x, then yaw about y. The two
  // are compared by the angle between them because q and -q are the same rotation.
  Quat expected = Quat::AngleAxis(40, Vec3::Up()) * Quat::AngleAxis(30, Vec3::Right()) *
                  Quat::AngleAxis(50, Vec3::Forward());
  EXPECT_NEAR(Quat::Angle(q, expected), 0, 1e-3f);
}

TEST(Math, EulerAnglesReadBackInZeroTo360) {
  struct Case { Vec3 in, out; };
  // Negative angles come back plus 360, so -10 reads 350, and 370 reads 10. A yaw of 180 with
  // pitch 10 must not come back as its equivalent, pitch 170, yaw 0, roll 180.
  const Case cases[] = {
      {{30, 40, 50}, {30, 40, 50}},
      {{-10, -20, -30}, {350, 340, 330}},
      {{0, 370, 0}, {0, 10, 0}},
      {{10, 180, 0}, {10, 180, 0}},
      {{0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    Vec3 e = Quat::Euler(c.in).EulerAngles();
    ExpectNear(e, c.out, 2e-3f);
  }
}

TEST(Math, LookAtBuildsRightFromUpCrossForward) {
  Quat q = Quat::LookRotation({1, 0, 0});
  ExpectNear(q * Vec3::Forward(), {1, 0, 0}, kEps);
  // Up cross forward is (0,1,0) x (1,0,0) = (0,0,-1).
  ExpectNear(q * Vec3::Right(), {0, 0, -1}, kEps);
  ExpectNear(q * Vec3::Up(), {0, 1, 0}, kEps);

  // Looking down at a mark ahead: forward tilts down, up stays up-ish.
  Vec3 dir = Vec3{0, -1, 4}.Normalized();
  Quat d = Quat::LookRotation(dir);
  ExpectNear(d * Vec3::Forward(), dir, kEps);
  ExpectNear(d * Vec3::Right(), {1, 0, 0}, kEps);
  // One down over four ahead is a pitch of about 14.04 degrees, positive because a positive pitch
  // looks down.
  EXPECT_NEAR(d.EulerAngles().x, std::atan2(1.0f, 4.0f) * kRad2Deg, 1e-3f);
}

TEST(Math, FromToAndSlerp) {
  ExpectNear(Quat::FromToRotation({0, 0, 1}, {0, 1, 0}) * Vec3{0, 0, 1}, {0, 1, 0}, kEps);
  // Opposite vectors have a zero cross product, which gives no axis to turn about, so this half
  // turn is a case of its own.
  ExpectNear(Quat::FromToRotation({1, 0, 0}, {-1, 0, 0}) * Vec3{1, 0, 0}, {-1, 0, 0}, kEps);
  Quat half = Quat::Slerp(Quat::Identity(), Quat::Euler(0, 90, 0), 0.5f);
  EXPECT_NEAR(half.EulerAngles().y, 45, 1e-3f);
}

TEST(Math, MatrixMatchesQuaternionAndInverts) {
  Quat q = Quat::Euler(20, 70, -15);
  Mat4 m = Mat4::TRS({1, 2, 3}, q, {2, 2, 2});
  // Scale acts first, then rotation, then translation: (0,0,1) becomes (0,0,2), is turned by q and
  // then moved by (1,2,3).
  ExpectNear(m.TransformPoint({0, 0, 1}), Vec3{1, 2, 3} + q * Vec3{0, 0, 2}, kEps);
  ExpectNear(m.Inverse().TransformPoint(m.TransformPoint({4, -5, 6})), {4, -5, 6}, 1e-3f);
}

TEST(Math, RoundHalfEvenTakesTheEvenNeighbourOnlyOnExactHalves) {
  // 2.5 goes down to 2 and 1.5 up to 2, while the floats just beside 2.5 go to their nearest
  // integer. 8388607.5 is the largest float with a half; from 2^23 on, floats are whole.
  const float cases[][2] = {{0.5f, 0.0f},   {1.5f, 2.0f},   {2.5f, 2.0f},   {-0.5f, -0.0f}, {-1.5f, -2.0f},
                            {-2.5f, -2.0f}, {2.4999998f, 2.0f}, {2.5000002f, 3.0f}, {-7.6f, -8.0f},
                            {6.5f, 6.0f},   {8388607.5f, 8388608.0f}, {16777216.0f, 16777216.0f}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c[0]), c[1]) << c[0];
}

}  // namespace
}  // namespace engine
