#include "play/modele_lancer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/random.h"
#include "support/expect_near.h"

namespace game {
namespace {

using testing_support::ExpectNear;

constexpr float kEps = 1e-4f;

TEST(ModeleLancer, ImpulsesAtTheNeutralAndOtherDistances) {
  // At 9.7 the pointing push needs no allonge and the shot no lift.
  EXPECT_FLOAT_EQ(ModeleLancer::AllongePointe(9.7f), 0);
  EXPECT_FLOAT_EQ(ModeleLancer::LeveeTir(9.7f), 0);
  ExpectNear(ModeleLancer::ImpulsionPointe(9.7f, 0, 0), {0, 9.5545f, 4.268f}, kEps);
  ExpectNear(ModeleLancer::ImpulsionTir(9.7f, 0, 0, 0), {0, 2.1825f, 22.31f}, kEps);

  // Nearer: the pointed ball is pushed harder forward, the shot lifted.
  const float d = 5.7f;
  EXPECT_FLOAT_EQ(ModeleLancer::AllongePointe(d), -1.8f);
  EXPECT_FLOAT_EQ(ModeleLancer::LeveeTir(d), 1.0f);
  ExpectNear(ModeleLancer::ImpulsionPointe(d, 0.1f, ModeleLancer::AllongePointe(d)), {0.1f, 5.6145f, 4.308f}, kEps);
  ExpectNear(ModeleLancer::ImpulsionTir(d, -0.2f, 1.0f, 1.1f), {-0.2f, 2.2825f, 12.01f}, kEps);
  // Farther: the lift is the same size on the other side of the neutral distance.
  EXPECT_FLOAT_EQ(ModeleLancer::LeveeTir(13.7f), 1.0f);

  // The jack: forward grows by |0.43 (d - 8.75)| on both sides of 8.75.
  ExpectNear(ModeleLancer::ImpulsionBouchon(8.75f), {0, 4.76875f, 4.76875f}, kEps);
  ExpectNear(ModeleLancer::ImpulsionBouchon(6.75f), {0, 3.67875f, 3.67875f + 0.86f}, kEps);
  ExpectNear(ModeleLancer::ImpulsionBouchon(10.75f), {0, 5.85875f, 5.85875f + 0.86f}, kEps);
}

// Lowest and highest of many draws.
template <typename Draw>
std::pair<float, float> Spread(Draw draw, int n = 4000) {
  float lo = 1e9f, hi = -1e9f;
  for (int i = 0; i < n; ++i) {
    float v = draw();
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  return {lo, hi};
}

TEST(ModeleLancer, PlayersErrorFollowsTheCircle) {
  engine::Random::Seed(7);
  auto [plo, phi] = Spread([] { return ModeleLancer::ErreurPointeJoueur(0.1f); });
  EXPECT_GE(plo, -0.06f);
  EXPECT_LE(phi, 0.06f);
  EXPECT_LT(plo, -0.05f);  // the whole range is used
  EXPECT_GT(phi, 0.05f);

  // A small circle bounds the shot's error by its own size...
  auto [slo, shi] = Spread([] { return ModeleLancer::ErreurTirJoueur(0.1f); });
  EXPECT_GE(slo, -0.1f);
  EXPECT_LE(shi, 0.1f);
  // ...a larger one draws the bound itself between s and 3 s.
  auto [llo, lhi] = Spread([] { return ModeleLancer::ErreurTirJoueur(0.2f); });
  EXPECT_GE(llo, -0.6f);
  EXPECT_LE(lhi, 0.6f);
  EXPECT_GT(lhi, 0.4f);
  EXPECT_LT(llo, -0.4f);
}

TEST(ModeleLancer, ComputersShotErrorShrinksWithPrecision) {
  engine::Random::Seed(11);
  struct Case {
    float precision;
    const char* solution;
    float maxX, maxE;
  };
  const Case cases[] = {
      {0.033f, "tir", 0.4835f, 0.4835f},
      {0.825f, "tir", 0.0875f, 0.0875f},
      {0.33f, "tir pousse", 0.1675f, 0.08375f},
      {0.33f, "tir bouchon", 0.1675f, 0.08375f},
      {1.0f, "tir", 0, 0},
  };
  for (const Case& c : cases) {
    float maxX = 0, maxE = 0;
    for (int i = 0; i < 3000; ++i) {
      float c2 = 0;
      float x = ModeleLancer::ErreurTirIA(c.precision, c.solution, 0.5f, c2);
      maxX = std::max(maxX, std::fabs(x));
      maxE = std::max(maxE, std::fabs(c2 - 0.5f));
    }
    EXPECT_LE(maxX, c.maxX + 1e-6f) << c.solution << " " << c.precision;
    EXPECT_LE(maxE, c.maxE + 1e-6f) << c.solution << " " << c.precision;
    EXPECT_GE(maxX, c.maxX * 0.95f) << c.solution << " " << c.precision;
    EXPECT_GE(maxE, c.maxE * 0.95f) << c.solution << " " << c.precision;
  }
}

TEST(ModeleLancer, ComputersPointingErrorByLevel) {
  engine::Random::Seed(3);
  // From level 10 the spread is fixed by the precision: (1 - p) x 0.2. The
  // lateral error is within half of it r <= level times in 99, else the
  // whole spread to one side.
  struct Case {
    int niveau;
    float precision;
    float halfShare;
  };
  const Case cases[] = {{10, 0.33f, 10.0f / 99}, {20, 0.66f, 20.0f / 99}, {25, 0.825f, 25.0f / 99}};
  for (const Case& c : cases) {
    const float spread = (1 - c.precision) * 0.2f;
    int half = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
      float allonge = 0;
      float x = ModeleLancer::ErreurPointeIA(c.niveau, c.precision, 2, "tir", allonge);
      EXPECT_LE(std::fabs(allonge), spread + 1e-6f);
      if (std::fabs(x) <= 0.5f * spread + 1e-7f) {
        ++half;
      } else {
        EXPECT_NEAR(std::fabs(x), spread, 1e-6f);
      }
    }
    EXPECT_NEAR(static_cast<float>(half) / n, c.halfShare, 0.015f) << c.niveau;
  }

  // Below level 10 the spread is drawn up to (10 - N) x 0.012, and the chance
  // of a half-spread error is that of level 10.
  for (int i = 0; i < 3000; ++i) {
    float allonge = 0;
    float x = ModeleLancer::ErreurPointeIA(5, 0.165f, 0, "autre", allonge);
    EXPECT_LE(std::fabs(x), 0.06f + 1e-6f);
    EXPECT_LE(std::fabs(allonge), 0.06f + 1e-6f);
  }
  // "pointe simple" draws the spread from the level alone, between m and f m.
  for (int jeu : {0, 3}) {
    const float m = (100 - 30) * 0.0005f;
    const float f = jeu == 0 ? 4.0f : 3.0f;
    for (int i = 0; i < 2000; ++i) {
      float allonge = 0;
      float x = ModeleLancer::ErreurPointeIA(30, 0.99f, jeu, "pointe simple", allonge);
      EXPECT_LE(std::fabs(x), f * m + 1e-6f);
      EXPECT_LE(std::fabs(allonge), f * m + 1e-6f);
    }
  }
}

// Each kind of pointed throw scales the level's spread c its own way, lighter
// for the styles 1, 3 and 4: the lateral error reaches the scaled spread, the
// length error its share of it.
TEST(ModeleLancer, ComputersPointingErrorScalesByThrowAndStyle) {
  engine::Random::Seed(5);
  constexpr float kPrecision = 0.66f;
  const float c = (1 - kPrecision) * 0.2f;  // level 20
  struct Case {
    const char* solution;
    int jeu;
    float spread;  // the largest lateral error
    float length;  // the largest length error
  };
  const Case cases[] = {
      {"pousse simple", 1, 0.7f * c, 0.2f * 0.7f * c},   {"pousse droite", 0, 0.9f * c, 0.3f * 0.9f * c},
      {"pousse gauche", 4, 0.7f * c, 0.2f * 0.7f * c},   {"pointe gauche", 3, 0.7f * c, 0.5f * 0.7f * c},
      {"pointe droite", 2, 0.9f * c, 0.5f * 0.9f * c},   {"lob", 0, c, c},
      {"tir", 1, c, c},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.solution) + " style " + std::to_string(k.jeu));
    float x = 0, allonge = 0;
    for (int i = 0; i < 4000; ++i) {
      float a = 0;
      x = std::max(x, std::fabs(ModeleLancer::ErreurPointeIA(20, kPrecision, k.jeu, k.solution, a)));
      allonge = std::max(allonge, std::fabs(a));
    }
    EXPECT_NEAR(x, k.spread, 1e-6f);
    EXPECT_LE(allonge, k.length + 1e-6f);
    EXPECT_GE(allonge, 0.97f * k.length);
  }
}

}  // namespace
}  // namespace game
