/*
 * Checks the rules that rank the balls, score a mene and choose who throws next, all as plain
 * functions fed with tables of cases. A ranking lists indices into the caller's list, nearest ball
 * first; the score is the length of the leading run of one colour, positive for white and negative
 * for black. The solo and multi modes share the ranking and scoring code and differ through the
 * constants kSolo and kMulti. The next throw has two forms: ProchainLanceur names what to drop for
 * two sides, and ProchainJoueur picks a seat among several players.
 */
#include "play/regles_mene.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace game {
namespace {

TEST(ReglesMene, OrdreIsNearestFirstAndKeepsListOrderOnTies) {
  // The result holds positions, not distances: 0.1 stands at index 3, so 3 comes first.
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
  // The run ends at the first ball of the other colour, so in W, W, B, W the last white adds
  // nothing and the score is 2. Five whites still give 3, and an empty ranking gives 0.
  const Case cases[] = {
      {{W, W, W}, 3},       {{W, B, W}, 1},       {{W, W, B}, 2},   {{B, B}, -2},
      {{W}, 1},             {{B}, -1},            {{B, W, B}, -1},  {{B, B, B, B}, -3},
      {{W, W, W, W, W}, 3}, {{B, B, B, W, W}, -3}, {{W, W, B, W}, 2}, {{}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ReglesMene::ScoreMene(c.ranking), c.score) << c.ranking.size();
}

// The number opening each label is the rule meant to decide the case, and the order matters
// because a situation can fit several. With no ball ranked, a black ball just thrown normally
// means black throws again, but if black has none left the turn goes to white.
TEST(ReglesMene, ProchainLanceurFollowsTheFirstRowThatApplies) {
  using S = ReglesMene::Situation;
  struct Case {
    const char* why;
    S s;
    // "b" and "n" ask for a white or a black ball, "c" for the jack, and empty for nothing, when
    // all balls are thrown.
    std::string drop;
    bool finMene;
    // Set only when the jack is missing and just one side has run out, which also ends the mene.
    // With both sides out, finMene stands alone.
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


TEST(ReglesMene, TheRankingRowsOfEachMode) {
  using R = ReglesMene::Rangement;
  struct Row {
    const char* nom;
    // Lambdas without captures convert to plain function pointers, and casting every field to
    // float lets flags, counts and distances share one table.
    float (*lit)(const R&);
    float solo, multi;
  };
  // Every finite z lies above minus infinity, so the solo's limit leaves no ball out.
  constexpr float kTous = -std::numeric_limits<float>::infinity();
  const Row rows[] = {
      {"ranked beyond", [](const R& r) { return r.zClasse; }, kTous, -1.7f},
      {"black first on a tie", [](const R& r) { return float(r.noiresDabord); }, 1, 0},
      {"run counted over", [](const R& r) { return float(r.plafond); }, 3, float(ReglesMene::kSansPlafond)},
      {"rest check every", [](const R& r) { return r.pasRepos; }, 0, 0.1f},
      {"scoring side's first seat throws the jack", [](const R& r) { return float(r.relanceParPremierDuCamp); }, 0,
       1},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(r.lit(ReglesMene::kSolo), r.solo) << r.nom;
    EXPECT_EQ(r.lit(ReglesMene::kMulti), r.multi) << r.nom;
  }
}

TEST(ReglesMene, ClasseTakesOnlyBallsInPlayAndKeepsPoolOrderOnTies) {
  using B = ReglesMene::BouleVue;
  struct Case {
    const char* why;
    std::vector<B> boules;
    // Indices into the whole pool, not into the balls that remain. In the first case the two
    // nearest balls are dropped for their z, and 3 (at 0.3) comes before 2 (at 0.5).
    std::vector<int> ordre;
  };
  const Case cases[] = {
      {"parked and in hand are left out", {{-2.2f, 0.1f}, {-1.83f, 0.2f}, {3, 0.5f}, {4, 0.3f}}, {3, 2}},
      {"exactly -1.7 is not in play", {{-1.7f, 0.1f}, {-1.69f, 0.9f}}, {1}},
      {"-1.72 is not ranked", {{-1.72f, 0.05f}, {5, 1}}, {1}},
      {"a tie keeps the earlier pool index", {{5, 0.4f}, {5, 0.4f}, {5, 0.1f}}, {2, 0, 1}},
      {"nothing in play", {{-2.5f, 0}, {-2.5f, 0}}, {}},
      {"empty pool", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReglesMene::Classe(c.boules, ReglesMene::kMulti), c.ordre) << c.why;
  // The solo ranks every ball it is given.
  const B solo[] = {{-5, 0.2f}, {3, 0.1f}};
  // The ball at z -5 is kept, and comes second only because 0.2 is farther than 0.1.
  EXPECT_EQ(ReglesMene::Classe(solo, ReglesMene::kSolo), (std::vector<int>{1, 0}));
}

TEST(ReglesMene, WithoutACapTheWholeLeadingRunCounts) {
  const bool W = true, B = false;
  struct Case {
    std::vector<bool> ranking;
    int score;
  };
  // Six whites score 6 here, where the capped count would stop at 3. The run still breaks on the
  // other colour: W, W, W, B, W gives 3.
  const Case cases[] = {
      {{W, W, W, W, W, W}, 6}, {{B, B, B, B, W}, -4}, {{W, W, W, B, W}, 3}, {{B}, -1}, {{}, 0}, {{W, B}, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReglesMene::ScoreMene(c.ranking, ReglesMene::kMulti.plafond), c.score) << c.ranking.size();
}

// Only the sign counts: 3 gives 1 for white, -1 gives 2 for black, and 0 means nobody scored.
TEST(ReglesMene, CodeRelanceNamesTheSideThatScored) {
  EXPECT_EQ(ReglesMene::CodeRelance(3), 1);
  EXPECT_EQ(ReglesMene::CodeRelance(-1), 2);
  EXPECT_EQ(ReglesMene::CodeRelance(0), 0);
}

TEST(ReglesMene, ProchainJoueurOverDoublesAndTriples) {
  using T = ReglesMene::Tete;
  using S = ReglesMene::Siege;
  struct Case {
    const char* why;
    // Each seat is its side, 1 for white, 2 for black or 0 for none, followed by the balls it
    // still holds.
    std::vector<S> sieges;
    T tete;
    bool tourDesBlancs;
    // A position in the list of seats, or -1 when no seat of either side can throw.
    int index;
    // Whose turn it is by the point, which need not be the colour of the seat chosen. When white
    // leads and black is out, the turn passes to black, so this is false, yet a white seat throws.
    bool apres;
  };
  // Doubles in list order white A, black B, white C, black D.
  const Case cases[] = {
      {"first ball of the mene: the jack's side, its first seat with balls", {{1, 3}, {2, 3}, {1, 3}, {2, 3}},
       T::Aucune, true, 0, true},
      {"a first ball short of the line keeps the side", {{1, 2}, {2, 3}, {1, 3}, {2, 3}}, T::Aucune, true, 0, true},
      {"white holds the point: black throws", {{1, 2}, {2, 3}, {1, 3}, {2, 3}}, T::Blanche, true, 1, false},
      {"black holds the point: white throws", {{1, 2}, {2, 2}, {1, 3}, {2, 3}}, T::Noire, false, 0, true},
      {"A is out: C throws for white", {{1, 0}, {2, 2}, {1, 3}, {2, 3}}, T::Noire, false, 2, true},
      {"black holds and white is out: black again", {{1, 0}, {2, 1}, {1, 0}, {2, 3}}, T::Noire, false, 1, true},
      {"a ball of neither side changes nothing", {{1, 2}, {2, 3}, {1, 3}, {2, 3}}, T::Inconnue, false, 1, false},
      {"nobody has a ball", {{1, 0}, {2, 0}, {1, 0}, {2, 0}}, T::Blanche, true, -1, false},
      {"triples: the first black seat with balls", {{1, 0}, {2, 0}, {1, 2}, {2, 0}, {1, 1}, {2, 1}}, T::Blanche,
       true, 5, false},
      {"triples: black out, white behind still throws", {{1, 0}, {2, 0}, {1, 0}, {2, 0}, {1, 1}, {2, 0}},
       T::Blanche, true, 4, false},
      {"a seat without a side never throws", {{0, 3}, {2, 3}}, T::Aucune, true, 1, true},
  };
  // The side not holding the point is tried first, then the other. Within a side the first seat
  // with balls throws: once A has none, white's throw falls to C at index 2.
  for (const Case& c : cases) {
    const ReglesMene::Tour t = ReglesMene::ProchainJoueur(c.sieges, c.tete, c.tourDesBlancs);
    EXPECT_EQ(t.index, c.index) << c.why;
    EXPECT_EQ(t.tourDesBlancs, c.apres) << c.why;
  }
}

}  // namespace
}  // namespace game
