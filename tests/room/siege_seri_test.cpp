/*
 * Checks how a seat record is judged and how it converts to a player of the list and back. The
 * records come from golden::Siege, whose arguments run place, balls, level, two gauges in
 * hundredths, owner code, NiveauMJ and name. Two predicates are compared with the empty seat:
 * SiegeComplet looks for -1 in five fields, while SiegeRenseigne looks for each field's own empty
 * value. The last tests take the gauges from hundredths to fractions and back.
 */
#include "room/siege_seri.h"

#include <gtest/gtest.h>

#include "room/golden_seri.h"
#include "room/print_seri.h"

namespace game {
namespace {

TEST(SiegeSeri, EmptySeatIsTwentyEightDecodableBytes) {
  const EquipeSeri empty = SiegeVide();
  EXPECT_EQ(empty, golden::Siege(-1, -1, -1, -100, -100, 0, -10, ""));
  const Octets bytes = EquipeSeri::Serialize(empty);
  EXPECT_EQ(bytes.size(), 28u);
  EXPECT_EQ(EquipeSeri::Deserialie(bytes), empty);
  EXPECT_FALSE(SiegeComplet(empty));
}

TEST(SiegeSeri, CompleteNeedsEveryPlayerFieldAndAName) {
  const EquipeSeri complete = golden::Siege(0, 0, 0, 0, 0, -5, -5, "x");
  EXPECT_TRUE(SiegeComplet(complete));
  // Gauges of -100 pass here although the empty seat has them, because this check refuses only -1.
  EXPECT_TRUE(SiegeComplet(golden::Siege(5, 4, 30, -100, -100, 0, -10, "x")));
  const auto missing = {&EquipeSeri::Place, &EquipeSeri::Niveau, &EquipeSeri::Boules, &EquipeSeri::TireX100,
                        &EquipeSeri::PointeX100};
  for (auto field : missing) {
    // Starts from a fresh copy, so exactly one field is missing each time.
    EquipeSeri e = complete;
    e.*field = -1;
    EXPECT_FALSE(SiegeComplet(e));
  }
  EquipeSeri nameless = complete;
  nameless.Nom = "";
  EXPECT_FALSE(SiegeComplet(nameless));
}

TEST(SiegeSeri, ASeatHoldsItsPlayerOnlyWithNoValueLeftEmpty) {
  // Place and NiveauMJ at -1 are accepted: -1 is not the empty value of NiveauMJ, and the place is
  // not looked at.
  const EquipeSeri plein = golden::Siege(-1, 0, 0, 0, 0, 0, -1, "x");
  EXPECT_TRUE(SiegeRenseigne(plein));
  EXPECT_FALSE(SiegeRenseigne(SiegeVide()));
  struct Case {
    const char* nom;
    std::int32_t EquipeSeri::*champ;
    std::int32_t vide;
  };
  const Case cases[] = {{"TireX100", &EquipeSeri::TireX100, -100}, {"PointeX100", &EquipeSeri::PointeX100, -100},
                        {"NiveauMJ", &EquipeSeri::NiveauMJ, -10},  {"Niveau", &EquipeSeri::Niveau, -1},
                        {"Boules", &EquipeSeri::Boules, -1}};
  for (const Case& c : cases) {
    EquipeSeri e = plein;
    e.*c.champ = c.vide;
    EXPECT_FALSE(SiegeRenseigne(e)) << c.nom;
    // Turns -100 into 99, -10 into 9 and -1 into 0.
    e.*c.champ = -1 - c.vide;  // a neighbour of the empty value is a value
    EXPECT_TRUE(SiegeRenseigne(e)) << c.nom;
  }
  EquipeSeri sansNom = plein;
  sansNom.Nom = "";
  EXPECT_FALSE(SiegeRenseigne(sansNom));
}

TEST(SiegeSeri, PlayerRecordTakesTheGaugesOverAHundred) {
  const Mjoueur j = JoueurDuSiege(golden::Siege(1, 2, 7, 60, 92, 3, 12, "Café"));
  EXPECT_EQ(j.nom, "Café");
  EXPECT_EQ(j.owner, 3);
  EXPECT_EQ(j.niv, 7);
  EXPECT_EQ(j.bou, 2);
  EXPECT_EQ(j.nivMj, 12);
  EXPECT_EQ(j.j1, 0.6f);
  EXPECT_EQ(j.j2, 0.92f);
}

TEST(SiegeSeri, SeatRecordTakesTheGaugesTimesAHundredHalvesToEven) {
  struct Case {
    float j1, j2;
    std::int32_t tire, pointe;
  };
  // 12.5 goes to 12 and 37.5 to 38, the even neighbour each time; 99.4 goes to 99 and 0.5 to 0.
  const Case cases[] = {{0.6f, 0.92f, 60, 92}, {0.125f, 0.375f, 12, 38}, {0.0f, 1.0f, 0, 100}, {0.994f, 0.005f, 99, 0}};
  for (const Case& c : cases) {
    Mjoueur j;
    j.nom = "Ab", j.owner = -2, j.niv = 25, j.bou = 4, j.nivMj = 3, j.j1 = c.j1, j.j2 = c.j2;
    // The player does not know its seat, so the place comes from the second argument.
    EXPECT_EQ(SiegeDuJoueur(j, 5), golden::Siege(5, 4, 25, c.tire, c.pointe, -2, 3, "Ab")) << c.j1 << " " << c.j2;
  }
}

TEST(SiegeSeri, EveryGaugeSurvivesBothConversions) {
  // The two gauges run in opposite directions, so both fields go through every value from 0 to
  // 100.
  for (std::int32_t gauge = 0; gauge <= 100; ++gauge) {
    const EquipeSeri seat = golden::Siege(2, 1, 9, gauge, 100 - gauge, 1, 0, "Zoé");
    EXPECT_EQ(SiegeDuJoueur(JoueurDuSiege(seat), 2), seat) << gauge;
  }
}

}  // namespace
}  // namespace game
