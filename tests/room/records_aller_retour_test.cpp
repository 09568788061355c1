// Seeded random records: what is encoded decodes to the values the scaling
// can carry, and decoding what was encoded gives the same bytes again.
#include <gtest/gtest.h>

#include <random>

#include "room/echelle_seri.h"
#include "room/golden_seri.h"
#include "room/print_seri.h"

namespace game {
namespace {

constexpr int kRecords = 2000;

struct Source {
  // The fixed seed repeats the same engine output on each run. The standard leaves the
  // distributions' algorithm open, so floats and text lengths may differ between standard
  // libraries.
  std::mt19937 random{20261229};
  // The cast keeps all 32 bits, so negative and very large values come up too.
  std::int32_t Entier() { return static_cast<std::int32_t>(random()); }
  float Reel(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); }
  // Gives 0 to 20 characters from 0 to 127, so empty text, control characters and embedded zero
  // bytes are all covered.
  std::string Ascii() {
    std::string s(std::uniform_int_distribution<std::size_t>(0, 20)(random), ' ');
    for (char& c : s) c = static_cast<char>(random() % 128);
    return s;
  }
};

// The first comparison also fails when decoding returns nothing, and it stops the helper before
// the result is dereferenced. The second then checks that the encoding is stable.
template <class R>
void ExpectRoundTrip(const R& record) {
  const Octets bytes = R::Serialize(record);
  const auto back = R::Deserialie(bytes);
  ASSERT_EQ(back, record);
  ASSERT_EQ(R::Serialize(*back), bytes);
}

TEST(RecordsAllerRetour, RandomIntegersAndAsciiTextComeBackExactly) {
  Source s;
  for (int i = 0; i < kRecords; ++i) {
    ExpectRoundTrip(golden::Siege(s.Entier(), s.Entier(), s.Entier(), s.Entier(), s.Entier(), s.Entier(),
                                  s.Entier(), s.Ascii()));
    TourSeri t;
    t.IndexListe = s.Entier(), t.NbBoules = s.Entier(), t.IndexBec = s.Entier(), t.IndexFirst = s.Entier();
    t.ScoreMene = s.Entier();
    ExpectRoundTrip(t);
    ScoreSeri score;
    score.ScoreBlanc = s.Entier(), score.ScoreNoir = s.Entier();
    ExpectRoundTrip(score);
    ExpectRoundTrip(golden::Montee(s.Entier(), s.Ascii()));
  }
}

TEST(RecordsAllerRetour, ScaledValuesComeBackWithinHalfAStep) {
  Source s;
  auto carry = [](float v, EchelleSeri e) { return VersEntier(v, e); };
  for (int i = 0; i < kRecords; ++i) {
    const float impulse[] = {s.Reel(-20, 20), s.Reel(-20, 20), s.Reel(-20, 20)};
    const float angles[] = {s.Reel(0, 360), s.Reel(0, 360), s.Reel(0, 360)};
    // The record carries the scaled integers, so the record itself must come back exactly; only
    // the conversion from float loses precision.
    const ShootSeri shoot = golden::Shoot(carry(impulse[0], kEchelleImpulsion), carry(impulse[1], kEchelleImpulsion),
                                          carry(impulse[2], kEchelleImpulsion), carry(angles[0], kEchelleAngle),
                                          carry(angles[1], kEchelleAngle), carry(angles[2], kEchelleAngle), i % 2);
    const auto back = ShootSeri::Deserialie(ShootSeri::Serialize(shoot));
    ASSERT_EQ(back, shoot);
    // 0.0005 is half of a 0.001 step, and the small term allows for float rounding.
    EXPECT_NEAR(DepuisEntier(back->X, kEchelleImpulsion), impulse[0], 0.0005f + 1e-5f);
    EXPECT_NEAR(DepuisEntier(back->Z, kEchelleImpulsion), impulse[2], 0.0005f + 1e-5f);
    // Floats near 360 lie about 3e-5 apart, hence a larger rounding allowance than for the
    // impulses.
    EXPECT_NEAR(DepuisEntier(back->RotY, kEchelleAngle), angles[1], 0.00005f + 4e-5f);

    const float spin[] = {s.Reel(-10, 10), s.Reel(-10, 10)};
    SwooshSeri swoosh;
    // Keeps the index between 0 and 12.
    swoosh.IndexCollec = static_cast<std::int32_t>(s.random() % 13);
    swoosh.X = carry(spin[0], kEchelleEffet), swoosh.Y = carry(spin[1], kEchelleEffet);
    const auto spun = SwooshSeri::Deserialie(SwooshSeri::Serialize(swoosh));
    ASSERT_EQ(spun, swoosh);
    EXPECT_NEAR(DepuisEntier(spun->Y, kEchelleEffet), spin[1], 0.005f + 1e-6f);
  }
}

}  // namespace
}  // namespace game
