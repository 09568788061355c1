// Each player's ball-set parameters, from his set or, for the tunable set,
// from the gauges the lobby delivers.
#include <gtest/gtest.h>

#include <memory>

#include "multiplayer/multi_manager.h"
#include "room/placement.h"

namespace game {
namespace {

// Runs one table of players through a single RegleJoueurs call and compares the tuned records row
// by row. The fields j1 and j2 carry the gauges in and the results out, so each row keeps both.
struct Cas {
  const char* why;
  int bou;
  float tir, pointe;  // as delivered in j1 and j2
  float j1, fleche, resistance, rebond;
};

TEST(RegleJoueurs, EverySetAndTheTunableSetAcrossItsGauges) {
  // For set 4, j1 is 1 + pointe, fleche 4.2 - 2.5 * pointe and rebond 0.9 + 0.1 * tir. Resistance
  // climbs faster above 0.5: pointe 0.5 gives 0.25 + 2.5 * 0.5 = 1.5, and 0.6 gives 1.5 + 4 * 0.1
  // = 1.9.
  const Cas cases[] = {
      {"Simple", 0, 0.5f, 0.5f, 1.2f, 3.7f, 0.75f, 0.92f},
      {"Pointeur", 1, 0, 0, 1.6f, 2.7f, 1.9f, 0.92f},
      {"Tireur", 2, 1, 1, 1.4f, 3.2f, 1.25f, 0.96f},
      {"Polyvalent", 3, 0.3f, 0.7f, 1.8f, 2.2f, 2.7f, 0.98f},
      {"Special 0.5 / 0.3", 4, 0.5f, 0.3f, 1.3f, 3.45f, 1.0f, 0.95f},
      {"Special at the branch edge", 4, 0, 0.5f, 1.5f, 2.95f, 1.5f, 0.9f},
      {"Special just past the edge", 4, 1, 0.6f, 1.6f, 2.7f, 1.9f, 1.0f},
      {"Special gauges at 0", 4, 0, 0, 1, 4.2f, 0.25f, 0.9f},
      {"Special gauges at 1", 4, 1, 1, 2, 1.7f, 3.5f, 1.0f},
      {"a set outside 0..4 keeps the delivered gauges", 7, 0.9f, 0.2f, 1.9f, 1.95f, 3.1f, 0.2f},
  };
  Placement::Reset();
  for (const Cas& c : cases)
    Placement::ListeJeu.push_back(std::make_shared<Mjoueur>(Mjoueur{.bou = c.bou, .j1 = c.tir, .j2 = c.pointe}));
  MultiManager::RegleJoueurs();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Cas& c = cases[i];
    const Mjoueur& j = *Placement::ListeJeu[i];
    EXPECT_FLOAT_EQ(j.j1, c.j1) << c.why;
    EXPECT_FLOAT_EQ(j.fleche, c.fleche) << c.why;
    EXPECT_FLOAT_EQ(j.resistance, c.resistance) << c.why;
    EXPECT_FLOAT_EQ(j.rebond, c.rebond) << c.why;
    EXPECT_FLOAT_EQ(j.j2, c.rebond) << c.why;
  }
  // No fixture clears the static list here, so the test does it itself.
  Placement::Reset();
}

}  // namespace
}  // namespace game
