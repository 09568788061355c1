/*
 * Checks the scoring rules as plain function calls, without a scene. Tables feed contacts, landing
 * points and rest positions to the shooting and pointing rules, and compare the points and the
 * precision they give. The later tests cover the rounding to hundredths and the total and mean of
 * a series, which build on those values. Positions are offsets from one fixed circle, so each row
 * reads as a distance.
 */
#include "training/notation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "support/log_capture.h"

namespace game {
namespace {

using engine::Vec3;
using Liste = std::vector<std::string>;

constexpr Vec3 kC{0, 0.1625f, 6};  // the active circle
// Stands for a ball that has left play and so has no rest position.
constexpr auto kAucune = std::nullopt;

// Keeps the circle's height, so the distance to the centre depends on dx and dz only.
Vec3 Pres(float dx, float dz) { return kC + Vec3{dx, 0, dz}; }

TEST(NotationTir, PointsByContactsLandingAndWhereTheBallsLie) {
  struct Case {
    const char* quoi;
    Liste touched;
    // A zero vector means that no landing was recorded, so the circle test does not apply.
    Vec3 hitSol;
    std::optional<Vec3> bec, bat;
    bool bouchon;
    int points;
    float pourcent;  // the first contact's precision given, as it is kept
  };
  const Vec3 dedans = Pres(0.3f, 0), dehors = Pres(0, -0.75f);
  // The order of contacts decides. An obstacle after the target leaves 1 point, before it none; a
  // landing outside the circle cancels the throw only if it comes before the hit. With the jack, a
  // hit earns 5 once it lies 0.5 or more from the centre or is lost, and 3 at 0.3.
  const Case cases[] = {
      {"landed in the circle, hit, stays in", {"sol", "sol", "Bat"}, dedans, Pres(0.2f, 0), Pres(0, 1), false, 5, 60},
      {"hit, rolled out of the circle", {"Bat"}, {}, Pres(0, 0.5f), Pres(0, 1), false, 3, 60},
      {"hit, then left play", {"Bat", "sol"}, Pres(0, 0.1f), kAucune, Pres(0, 1), false, 3, 60},
      {"landed outside before anything", {"sol", "Bat"}, dehors, Pres(0, 0), Pres(0, 1), false, 0, 0},
      {"landed outside after the hit", {"Bat", "sol"}, dehors, Pres(0, 0), Pres(0, 1), false, 5, 60},
      {"landed on the circle's edge", {"sol", "Bat"}, Pres(0.5f, 0), Pres(0, 0), Pres(0, 1), false, 5, 60},
      {"target then obstacle", {"Bat", "Obstacle"}, {}, Pres(0, 0), Pres(0, 1), false, 1, 60},
      {"obstacle then target", {"Obstacle", "Bat"}, {}, Pres(0, 0), Pres(0, 1), false, 0, 60},
      {"ground only", {"sol", "sol"}, dedans, Pres(0, 0), Pres(0, 0), false, 0, 60},
      {"nothing touched, left play in the air", {}, {}, kAucune, Pres(0, 0), false, 0, 0},
      {"jack knocked far", {"Bat"}, {}, Pres(0, 0), Pres(0, 0.8f), true, 5, 60},
      {"jack moved a little", {"sol", "Bat"}, dedans, Pres(0, 0), Pres(0.3f, 0), true, 3, 60},
      {"jack knocked to the edge", {"Bat"}, {}, Pres(0, 0), Pres(0, 0.5f), true, 5, 60},
      {"jack knocked out of play", {"Bat"}, {}, Pres(0, 0), kAucune, true, 5, 60},
      {"jack missed", {"sol"}, dedans, Pres(0, 0), Pres(0, 0), true, 0, 60},
  };
  for (const Case& c : cases) {
    // The precision is an input, kept as given except when the throw lands outside first, which
    // resets it to 0.
    const Notation::Resultat r =
        Notation::ScoreTir({c.touched, c.hitSol, kC, c.bec, c.bat, c.bouchon, c.touched.empty() ? 0.0f : 60.0f});
    EXPECT_EQ(r.points, c.points) << c.quoi;
    EXPECT_EQ(r.pourcent, c.pourcent) << c.quoi;
  }
}

TEST(NotationTir, ALandingOutsideTheCircleIsLoggedAndScoresNothing) {
  testing_support::LogCapture log;
  // 42 is passed in so that the 0 expected below can only come from the reset.
  const Notation::Resultat r = Notation::ScoreTir({{"sol", "Bat"}, Pres(0, -0.75f), kC, Pres(0, 0), Pres(0, 1), false, 42});
  EXPECT_EQ(r.points, 0);
  EXPECT_EQ(r.pourcent, 0);
  EXPECT_TRUE(log.Contains("HORS Du CERCLE => distance 0.75"));
  // The missing line shows that scoring stopped at the landing and never looked at the hit.
  EXPECT_FALSE(log.Contains("firstBat"));
}

TEST(NotationTir, AimPointOfABallAndOfAJack) {
  const Vec3 p{1, 0.2f, 5};
  // For a ball the aim point lies 0.05 nearer on z. For a jack it is 0.025 higher and 0.071
  // nearer.
  EXPECT_EQ(Notation::Visee(false, p), (Vec3{1, 0.2f, 4.95f}));
  const Vec3 j = Notation::Visee(true, p);
  EXPECT_FLOAT_EQ(j.x, 1);
  EXPECT_FLOAT_EQ(j.y, 0.225f);
  EXPECT_FLOAT_EQ(j.z, 4.929f);
}

TEST(NotationTir, PrecisionFallsTwoPointsPerCentimetreWithoutBound) {
  struct Case {
    float d;
    float pourcent;
  };
  // The rule is 100 - 200 d, rounded to hundredths: 0.12345 gives 100 - 24.69 = 75.31, and 2 gives
  // -300 since nothing clamps it.
  const Case cases[] = {{0, 100}, {0.1f, 80}, {0.25f, 50}, {0.5f, 0}, {0.6f, -20}, {0.12345f, 75.31f}, {2, -300}};
  const Vec3 visee{0, 0.2f, 5};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Notation::PourcentTir(visee + Vec3{0, 0, -c.d}, visee), c.pourcent) << c.d;
    // The same distance on another axis must give the same result.
    EXPECT_FLOAT_EQ(Notation::PourcentTir(visee + Vec3{c.d, 0, 0}, visee), c.pourcent) << c.d;
  }
}

TEST(NotationPointe, PointsAndPrecision) {
  struct Case {
    const char* quoi;
    Liste touched;
    std::optional<Vec3> bouchon, bec;
    std::vector<Vec3> noirs;
    int points;
    float pourcent;
  };
  const Vec3 j = Pres(0, 0);
  // Precision is 100 up to 0.075 from the jack, then loses one point per centimetre: 0.3 gives 100
  // - 22.5 = 77.5. Points need a contact and a ball strictly nearer than each black one, so a tie
  // at 0.12 gives 0. Touching an obstacle lowers 5 to 3.
  const Case cases[] = {
      {"in the dead zone, nearest", {"sol"}, j, Pres(0.05f, 0), {Pres(0.12f, 0)}, 5, 100},
      {"on the dead zone's edge", {"sol"}, j, Pres(0.075f, 0), {Pres(0.2f, 0)}, 5, 100},
      {"nearest at 0.3, no black ball", {"sol"}, j, Pres(0, -0.3f), {}, 5, 77.5f},
      {"nearest but knocked a black ball", {"sol", "Obstacle", "sol"}, j, Pres(0.1f, 0), {Pres(0.3f, 0)}, 3, 97.5f},
      {"a black ball nearer", {"sol"}, j, Pres(0, 0.5f), {Pres(0.12f, 0), Pres(2, 0)}, 0, 57.5f},
      {"level with a black ball", {"sol"}, j, Pres(0.12f, 0), {Pres(-0.12f, 0)}, 0, 95.5f},
      {"nearest, never touched anything", {}, j, Pres(0.05f, 0), {Pres(0.3f, 0)}, 0, 100},
      {"far from the jack", {"sol"}, j, Pres(0, -1.2f), {}, 5, -12.5f},
      {"beyond every black ball at 10", {"sol"}, j, Pres(0, -10.5f), {}, 0, -942.5f},
      {"thrown ball lost", {"sol"}, j, kAucune, {Pres(0.12f, 0)}, 0, 0},
      {"jack lost", {"sol"}, kAucune, Pres(0, 0), {}, 0, 0},
  };
  for (const Case& c : cases) {
    std::optional<float> distance;
    // The call also fills distance, and only when both the jack and the thrown ball are in play.
    // The precision is computed from it afterwards.
    EXPECT_EQ(Notation::PointsPointe({c.touched, c.bouchon, c.bec, c.noirs}, distance), c.points) << c.quoi;
    EXPECT_EQ(distance.has_value(), c.bouchon && c.bec) << c.quoi;
    if (distance) {
      EXPECT_FLOAT_EQ(Notation::PourcentPointe(*distance), c.pourcent) << c.quoi;
    }
  }
}

TEST(Notation, HundredthsRoundHalfToEvenNegativesIncluded) {
  struct Case {
    double p;
    float attendu;
  };
  // 80.125 and 80.375 are exact in binary, so they are true ties: the first goes down to the even
  // 80.12, the second up to the even 80.38.
  const Case cases[] = {{80.125, 80.12f}, {80.375, 80.38f}, {-80.125, -80.12f}, {-80.375, -80.38f},
                        {77.499999, 77.5f}, {-0.125, -0.12f}, {0.005, 0}, {0.015, 0.02f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(Notation::Centiemes(c.p), c.attendu) << c.p;
}

TEST(Notation, SeriesTotalAndMeanPrecision) {
  struct Case {
    std::vector<float> scores, precisions;
    float total, precision;
  };
  // The total is a plain sum and the precision a rounded mean. Negative values count in full:
  // (-892.5 + 100) / 2 = -396.25.
  const Case cases[] = {
      {{5, 3, 1, 0}, {80, 80.25f, 80.25f, 80}, 9, 80.12f},     // mean 80.125
      {{5, 5, 5, 5}, {80.5f, 80.25f, 80.5f, 80.25f}, 20, 80.38f},  // mean 80.375
      {{0, 0}, {-892.5f, 100}, 0, -396.25f},
  };
  for (const Case& c : cases) {
    const Notation::Bilan b = Notation::Resultats(c.scores, c.precisions);
    EXPECT_FLOAT_EQ(b.total, c.total);
    EXPECT_FLOAT_EQ(b.precision, c.precision);
  }
  std::vector<float> vingt(20, 3), precisions;
  // Alternating 80 and 80.25 over twenty throws gives the tie 80.125 again, now at the length of a
  // full series.
  for (int i = 0; i < 20; ++i) precisions.push_back(i % 2 ? 80.25f : 80);
  const Notation::Bilan b = Notation::Resultats(vingt, precisions);
  EXPECT_FLOAT_EQ(b.total, 60);
  EXPECT_FLOAT_EQ(b.precision, 80.12f);
}

TEST(Notation, AnEmptySeriesGivesZeroWithBothErrors) {
  testing_support::LogCapture log;
  // With no throws there is nothing to divide by, so the mean must come out as 0 and not as NaN.
  const Notation::Bilan b = Notation::Resultats({}, {});
  EXPECT_EQ(b.total, 0);
  EXPECT_EQ(b.precision, 0);
  EXPECT_TRUE(log.Contains("!!! pas de score !!!"));
  EXPECT_TRUE(log.Contains("!!! pas de score 2 !!!"));
  EXPECT_TRUE(log.HasLevel(engine::LogLevel::Error));
}

}  // namespace
}  // namespace game
