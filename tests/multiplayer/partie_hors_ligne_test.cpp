// Whole offline matches of each format, from the first jack to the lobby:
// a void mène, a dead jack with one side holding balls, one with both, then
// mènes that white wins until it passes 12.
#include <gtest/gtest.h>

#include <ostream>

#include "fin_mene_fixture.h"
#include "multiplayer/format_partie.h"

namespace game_test {
namespace {

struct Format {
  int mode;
  std::vector<int> owners;
  friend void PrintTo(const Format& f, std::ostream* os) { *os << "mode " << f.mode; }
};

class PartieHorsLigne : public FinMeneFixture, public ::testing::WithParamInterface<Format> {
 protected:
  // Each side's balls in a mène of this format.
  int BoulesParCamp() const {
    const Format& f = GetParam();
    const int n = game::FormatPartie::BoulesParJoueur(f.mode);
    return n * static_cast<int>(f.owners.size()) / 2;
  }
  std::deque<float> Distances(float premiere, int n) {
    std::deque<float> d;
    for (int i = 0; i < n; ++i) d.push_back(premiere + 0.05f * static_cast<float>(i));
    return d;
  }
};

TEST_P(PartieHorsLigne, PlaysFromTheFirstJackToTheLobby) {
  const Format& f = GetParam();
  const int n = BoulesParCamp();
  Ouvre(f.owners, f.mode);

  Jette(std::deque<float>(static_cast<std::size_t>(n), kDehors), std::deque<float>(static_cast<std::size_t>(n), kDehors));
  ASSERT_TRUE(ProchaineMene());
  EXPECT_EQ(controleur().ScoreBlanc + controleur().ScoreNoir, 0) << "the void mène";

  // Each jack knocked out by the ball after these.
  Jack();
  Jette({0.3f}, Distances(0.6f, n));
  Tue();
  ASSERT_TRUE(ProchaineMene());
  EXPECT_EQ(controleur().ScoreBlanc, n - 2) << "white alone held balls";

  Jack();
  Jette({0.3f}, {0.6f});
  Tue();
  ASSERT_TRUE(ProchaineMene());
  EXPECT_EQ(controleur().ScoreBlanc, n - 2) << "both held balls: played again";

  int menes = 0;
  while (!MultiManager::Fin) {
    ASSERT_LT(++menes, 8);
    Jack();
    const int avant = controleur().ScoreBlanc;
    Jette(Distances(0.2f, n), Distances(0.8f, n));
    ASSERT_TRUE(te.RunUntil([&] { return JackEnMain() || MultiManager::Fin; }, 1500));
    if (!MultiManager::Fin) {
      EXPECT_EQ(controleur().ScoreBlanc, avant + n);
    }
  }
  EXPECT_GT(controleur().ScoreBlanc, 12);
  EXPECT_EQ(controleur().ScoreNoir, 0);
  ASSERT_TRUE(te.RunUntil([&] { return eng().activeScene().number == 6; }, 400));
}

INSTANTIATE_TEST_SUITE_P(Formats, PartieHorsLigne,
                         ::testing::Values(Format{0, {1, -1}}, Format{1, {1, -1}}, Format{2, {1, -1, -1, -1}},
                                           Format{3, {1, -1, -1, -1, -1, -1}}),
                         [](const auto& cas) { return "Mode" + std::to_string(cas.param.mode); });

}  // namespace
}  // namespace game_test
