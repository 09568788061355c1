#include "engine/core/mathf.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(Mathf, ClampGivesTheMinimumFirstEvenWithInvertedBounds) {
  struct Case {
    float v, lo, hi, expected;
  } cases[] = {
      {0.5f, 0, 1, 0.5f}, {-1, 0, 1, 0}, {2, 0, 1, 1}, {0, 0, 1, 0}, {1, 0, 1, 1},
      // Inverted: below the minimum gives the minimum, anything else the maximum.
      {-1, 1, 0, 1}, {0.5f, 1, 0, 1}, {2, 1, 0, 0}, {1, 1, 0, 0},
      // A pan limit on a view wider than the court: both bounds cross.
      {-0.3f, 0.4f, -0.4f, 0.4f}, {0.5f, 0.4f, -0.4f, -0.4f},
  };
  for (const Case& c : cases) EXPECT_EQ(Clamp(c.v, c.lo, c.hi), c.expected) << c.v << " in " << c.lo << ".." << c.hi;
}

TEST(Mathf, RoundHundredthsSendsTiesToTheEvenHundredth) {
  struct Case {
    float v, expected;
  } cases[] = {
      // 0.125 and 0.375 are exact halves in binary; 0.135f lies just above 0.135.
      {0.125f, 0.12f}, {0.375f, 0.38f}, {-0.125f, -0.12f}, {-0.375f, -0.38f}, {0.135f, 0.14f},
      {1.004f, 1.0f},  {1.006f, 1.01f}, {-1.006f, -1.01f}, {12.3456f, 12.35f}, {0, 0},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(RoundHundredths(c.v), c.expected) << c.v;
  EXPECT_TRUE(std::isnan(RoundHundredths(NAN)));
}

}  // namespace
}  // namespace engine
