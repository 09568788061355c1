#include "play/regles_mene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

TEST(ReglesMene, OrdreIsNearestFirstAndKeepsListOrderOnTies) {
  EXPECT_EQ(ReglesMene::Ordre({0.5f, 0.2f, 0.9f, 0.1f}), (std::vector<int>{3, 1, 0, 2}));
  // Black balls are listed first, so on an exact tie the black ball ranks first.
  EXPECT_EQ(ReglesMene::Ordre({0.3f, 0.3f}), (std::vector<int>{0, 1}));
  EXPECT_EQ(ReglesMene::Ordre({0.4f, 0.3f, 0.3f, 0.3f}), (std::vector<int>{1, 2, 3, 0}));
  EXPECT_TRUE(ReglesMene::Ordre({}).empty());
}

TEST(ReglesMene, ScoreMeneCountsTheLeadingRunOverThreePlaces) {
  const bool W = true, B = false;
  struct Case {
    std::vector<bool> ranking;
    int score;
  };
  const Case cases[] = {
      {{W, W, W}, 3},       {{W, B, W}, 1},       {{W, W, B}, 2},   {{B, B}, -2},
      {{W}, 1},             {{B}, -1},            {{B, W, B}, -1},  {{B, B, B, B}, -3},
      {{W, W, W, W, W}, 3}, {{B, B, B, W, W}, -3}, {{W, W, B, W}, 2}, {{}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ReglesMene::ScoreMene(c.ranking), c.score) << c.ranking.size();
}

TEST(ReglesMene, ProchainLanceurFollowsTheFirstRowThatApplies) {
  using S = ReglesMene::Situation;
  struct Case {
    const char* why;
    S s;
    std::string drop;
    bool finMene;
    bool finBouchon;
  };
  // Fields: resteBlanc, resteNoir, bouchon, classees, premiereBlanche, lastBec, commence.
  const Case cases[] = {
      {"1 all thrown", {0, 0, true, 6, true, "bouleNoire(Clone)", true}, "", true, false},
      {"1 all thrown, no jack", {0, 0, false, 0, false, "bouleNoire(Clone)", false}, "", true, false},
      {"2 no jack, both hold balls", {3, 3, false, 0, false, "Coch(Clone)", true}, "c", false, false},
      {"2 no jack, white out", {0, 2, false, 0, false, "bouleBlanche(Clone)", true}, "c", true, true},
      {"2 no jack, black out", {1, 0, false, 0, false, "bouleNoire(Clone)", false}, "c", true, true},
      {"3 black ball left play", {2, 1, true, 0, false, "bouleNoire(Clone)", true}, "n", false, false},
      {"4 white ball left play", {1, 3, true, 0, false, "bouleBlanche(Clone)", false}, "b", false, false},
      {"5 after the jack, white threw it", {3, 3, true, 0, false, "Coch(Clone)", true}, "b", false, false},
      {"5 after the jack, black threw it", {3, 3, true, 0, false, "Coch(Clone)", false}, "n", false, false},
      {"5 black out of balls, white starts", {2, 0, true, 0, false, "bouleNoire(Clone)", true}, "b", false,
       false},
      {"5 black out of balls, black starts", {2, 0, true, 0, false, "bouleNoire(Clone)", false}, "b", false,
       false},
      {"5 white out of balls, white starts", {0, 2, true, 0, false, "bouleBlanche(Clone)", true}, "n", false,
       false},
      {"6 white has none left", {0, 2, true, 3, true, "bouleBlanche(Clone)", true}, "n", false, false},
      {"7 black has none left", {2, 0, true, 3, false, "bouleNoire(Clone)", false}, "b", false, false},
      {"8 white holds the point", {2, 2, true, 2, true, "bouleNoire(Clone)", true}, "n", false, false},
      {"8 black holds the point", {2, 2, true, 2, false, "bouleBlanche(Clone)", true}, "b", false, false},
  };
  for (const Case& c : cases) {
    ReglesMene::Suivant out = ReglesMene::ProchainLanceur(c.s);
    EXPECT_EQ(out.nextDrop, c.drop) << c.why;
    EXPECT_EQ(out.finMene, c.finMene) << c.why;
    EXPECT_EQ(out.finBouchon, c.finBouchon) << c.why;
  }
}

}  // namespace
}  // namespace game
