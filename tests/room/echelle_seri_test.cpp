/*
 * Checks the conversion of floats to scaled 32-bit integers by VersEntier and back by
 * DepuisEntier. The product is taken in single precision, halves go to the even neighbour, NaN
 * becomes 0 and values out of range stop at the int32 limits.
 */
#include "room/echelle_seri.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace game {
namespace {

TEST(EchelleSeri, SingleProductRoundedHalfToEven) {
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    float value;
    EchelleSeri echelle;
    std::int32_t expected;
  };
  // At a scale of 1000, 0.0125 gives 12.5 and goes down to 12, while 0.0375 gives 37.5 and goes up
  // to 38: both land on the even neighbour.
  const Case cases[] = {
      {0.0065f, kEchelleImpulsion, 6},   {-0.0065f, kEchelleImpulsion, -6}, {0.0125f, kEchelleImpulsion, 12},
      {0.0375f, kEchelleImpulsion, 38},  {359.99985f, kEchelleAngle, 3599998}, {0.6f, kEchelleJauge, 60},
      {0.92f, kEchelleJauge, 92},        {0.125f, kEchelleJauge, 12},       {-1.234f, kEchelleEffet, -123},
      {kNan, kEchelleAngle, 0},          {kInf, kEchelleImpulsion, kMax},   {-kInf, kEchelleImpulsion, kMin},
      {3e9f, kEchelleEffet, kMax},       {-3e9f, kEchelleEffet, kMin},
  };
  for (const Case& c : cases) EXPECT_EQ(VersEntier(c.value, c.echelle), c.expected) << c.value;
}

TEST(EchelleSeri, TheHalfOnlyExistsInSinglePrecision) {
  // 0.0065f * 1000 is exactly 6.5 in float: the even neighbour is 6, where
  // rounding half away would give 7 and the product in double (6.50000013) 7.
  volatile float value = 0.0065f;  // kept out of constant folding
  EXPECT_EQ(value * 1000.0f, 6.5f);
  EXPECT_EQ(VersEntier(value, kEchelleImpulsion), 6);
  EXPECT_EQ(std::lround(value * 1000.0f), 7);
  EXPECT_EQ(std::lround(static_cast<double>(value) * 1000.0), 7);
  EXPECT_GT(static_cast<double>(value) * 1000.0, 6.5);
}

// The round trip starts from the integer, because a float such as 0.0065 has already lost its
// remainder once sent as 6.
TEST(EchelleSeri, ReceiversGetBackWhatSendersSent) {
  struct Range {
    EchelleSeri echelle;
    std::int32_t lo, hi, step;
  };
  // The step of 7 thins the 7.2 million angle values to about a million; the other ranges are
  // walked in full.
  const Range ranges[] = {{kEchelleJauge, -100, 100, 1},
                          {kEchelleEffet, -20000, 20000, 1},
                          {kEchelleImpulsion, -50000, 50000, 1},
                          {kEchelleAngle, -3600000, 3600000, 7}};
  for (const Range& r : ranges)
    for (std::int32_t v = r.lo; v <= r.hi; v += r.step)
      ASSERT_EQ(VersEntier(DepuisEntier(v, r.echelle), r.echelle), v) << r.echelle.vers;
}

}  // namespace
}  // namespace game
