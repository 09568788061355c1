// The start check's refusals, the master alone, and the match's players that
// each device makes from the master's seat list.
#include "lobby/regles_depart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "room/siege_seri.h"

namespace game {
namespace {

using engine::realtime::Bytes;
using engine::realtime::Properties;

// The owner code doubles as the actor number. Level 4, ball set 2 and points 7 differ on purpose
// from what Siege writes (3, 1 and 2), so a value's source can be told apart.
Mjoueur Joueur(const std::string& nom, int owner) {
  return {.nom = nom, .niv = 4, .bou = 2, .owner = owner, .actorNb = owner, .nivMj = 7, .j1 = 0.37f, .j2 = 0.5f};
}

// Gauges are held in hundredths here, so 37 and 50 come back as 0.37 and 0.5 in a player. The
// default name is not empty because a record without a name is refused.
EquipeSeri Siege(int k, int owner, const std::string& nom = "N") {
  EquipeSeri s;
  s.Place = k;
  s.Boules = 1;
  s.Niveau = 3;
  s.TireX100 = 37;
  s.PointeX100 = 50;
  s.Owner = owner;
  s.NiveauMJ = 2;
  s.Nom = nom;
  return s;
}

// A room of `n` seats whose network seats hold their record.
Properties Salle(const CodesSieges& owners, int n) {
  // Computers (-2) and same-screen players (-1) get no record, as only codes above 0 pass the
  // test. For the owners 1, -2, 3, -1 the room therefore holds just "e0" and "e2", and the two
  // other seats must be judged from the player list.
  Properties p;
  for (int k = 0; k < n; ++k)
    if (owners[k] > 0) p["e" + std::to_string(k)] = EquipeSeri::Serialize(Siege(k, owners[k]));
  return p;
}

// Each refused row differs from an accepted row in a single argument, so a failure points at one
// rule. A new refusal should keep to that, or another rule could refuse the row first and hide the
// one under test.
TEST(RefusDepart, EverySeatHeldEachSideAtItsCapAndEveryRecordPlayable) {
  const CodesSieges duel{1, 2}, doublette{1, -2, 3, -1}, triplette{1, 2, 3, -2, -2, -1};
  const CodesSieges eqDuel{1, 2}, eqDoublette{1, 1, 2, 2}, eqTriplette{1, 2, 1, 2, 1, 2};
  const std::vector<Mjoueur> liste4{Joueur("A", 1), Joueur("Ordi", -2), Joueur("C", 3), Joueur("Voisin", -1)};
  // All six entries carry owner -2 while the triplette's first three seats belong to players 1, 2
  // and 3. The row is still accepted, so the list's owner is not compared with the seat code.
  const std::vector<Mjoueur> liste6(6, Joueur("X", -2));
  Properties abime = Salle(doublette, 4);
  // The value keeps the type of a record, so it has to fail at decoding. The "texte" room below
  // covers a value of the wrong type.
  abime["e2"] = Bytes(20, 1);
  Properties sansNom = Salle(doublette, 4);
  sansNom["e2"] = EquipeSeri::Serialize(Siege(2, 3, ""));
  Properties autreOwner = Salle(doublette, 4);
  // Seat 2 belongs to player 3 in the owner codes, but the record found there names player 5.
  autreOwner["e2"] = EquipeSeri::Serialize(Siege(2, 5));
  Properties boules = Salle(doublette, 4);
  EquipeSeri cinq = Siege(2, 3);
  cinq.Boules = 5;
  boules["e2"] = EquipeSeri::Serialize(cinq);
  Properties texte = Salle(doublette, 4);
  texte["e2"] = std::string("pas un siege");
  std::vector<Mjoueur> ordiSansNom = liste4;
  // Seat 1 is the computer, which has no room record, so its missing name can only be noticed in
  // the list.
  ordiSansNom[1].nom = "";

  struct Cas {
    const char* nom;
    int mode, sieges;
    CodesSieges owners, equipes;
    Properties salle;
    std::vector<Mjoueur> liste;
    bool refuse;
  };
  // Sides are checked against their cap, not just for being filled: in a doublette, teams 1, 1, 1,
  // 2 seat all four players but put three on a side that takes two.
  const Cas cas[] = {
      {"duel", 0, 2, duel, eqDuel, Salle(duel, 2), {Joueur("A", 1), Joueur("B", 2)}, false},
      {"duel x6", 1, 2, duel, eqDuel, Salle(duel, 2), {Joueur("A", 1), Joueur("B", 2)}, false},
      {"doublette with a computer and a neighbour", 2, 4, doublette, eqDoublette, Salle(doublette, 4), liste4, false},
      {"triplette", 3, 6, triplette, eqTriplette, Salle(triplette, 6), liste6, false},
      {"an empty seat", 0, 2, {1, 0}, eqDuel, Salle(duel, 2), {Joueur("A", 1), Joueur("B", 2)}, true},
      {"a seat at -5", 2, 4, {1, -2, -5, -1}, eqDoublette, Salle(doublette, 4), liste4, true},
      {"both on white", 0, 2, duel, {1, 1}, Salle(duel, 2), {Joueur("A", 1), Joueur("B", 2)}, true},
      {"three against one", 2, 4, doublette, {1, 1, 1, 2}, Salle(doublette, 4), liste4, true},
      {"a seat without a side", 2, 4, doublette, {1, 1, 2, 0}, Salle(doublette, 4), liste4, true},
      {"a side code 3", 2, 4, doublette, {1, 1, 2, 3}, Salle(doublette, 4), liste4, true},
      {"a network seat without its record", 2, 4, doublette, eqDoublette, Salle({1, 0, 0, 0}, 4), liste4, true},
      {"a record that does not decode", 2, 4, doublette, eqDoublette, abime, liste4, true},
      {"a record of another type", 2, 4, doublette, eqDoublette, texte, liste4, true},
      {"a record without a name", 2, 4, doublette, eqDoublette, sansNom, liste4, true},
      {"a record of another owner", 2, 4, doublette, eqDoublette, autreOwner, liste4, true},
      {"a ball set 5", 2, 4, doublette, eqDoublette, boules, liste4, true},
      {"a computer without a name", 2, 4, doublette, eqDoublette, Salle(doublette, 4), ordiSansNom, true},
      {"a computer beyond the list", 2, 4, doublette, eqDoublette, Salle(doublette, 4), {Joueur("A", 1)}, true},
      {"a format the room does not have", 2, 6, doublette, eqDoublette, Salle(doublette, 4), liste4, true},
      {"no format", 7, 2, duel, eqDuel, Salle(duel, 2), {Joueur("A", 1), Joueur("B", 2)}, true},
  };
  for (const Cas& c : cas) {
    // An empty result means that the match may start. Otherwise it holds the reason, which is
    // printed when a row fails.
    const auto refus = RefusDepart(c.mode, c.sieges, c.owners, c.equipes, c.salle, c.liste);
    EXPECT_EQ(refus.has_value(), c.refuse) << c.nom << ": " << refus.value_or("");
  }
}

TEST(MaitreSeul, NoOtherNetworkPlayerAmongTheRoomsSeats) {
  struct Cas {
    CodesSieges owners;
    int sieges;
    std::int32_t maitre;
    bool seul;
  };
  // Only codes above 0 other than the master's count, and only within the room's seats. With 1,
  // -2, 0, 0, 0, 2 and four seats, player 2 sits at index 5 and is ignored, so the master is
  // alone.
  const Cas cas[] = {
      {{1, -2, -2, -1}, 4, 1, true},  {{1, 2}, 2, 1, false},         {{3, -2}, 2, 3, true},
      {{-2, 3}, 2, 3, true},          {{1, -2, 4, -1}, 4, 1, false},  {{1, -2, 0, 0, 0, 2}, 4, 1, true},
      {{1, -5, -2, -1}, 4, 1, true},  {{2, -2, 1, -1, -2, -2}, 6, 2, false},
  };
  for (const Cas& c : cas) EXPECT_EQ(MaitreSeul(c.owners, c.sieges, c.maitre), c.seul) << JoindreCodes(c.owners);
}

// The seat's position picks its team from the text, so "1|2|2|1|0|0" puts seats 1 and 2 on side 2.
// The owner code is copied to the actor number even when negative.
TEST(JoueursFixes, EachSeatAPlayerWithItsOwnerAsActorItsSideAndItsGaugesBack) {
  const std::vector<EquipeSeri> sieges{Siege(0, 1, "Marius"), Siege(1, -2, "Ordi"), Siege(2, 3, "Fanny"),
                                       Siege(3, -1, "Voisin")};
  const auto joueurs = JoueursFixes(sieges, "1|2|2|1|0|0", 4, 4);
  // The result is optional and is dereferenced below, so the test has to stop here if it is empty.
  ASSERT_TRUE(joueurs);
  ASSERT_EQ(joueurs->size(), 4u);
  const int owners[] = {1, -2, 3, -1}, equipes[] = {1, 2, 2, 1};
  for (std::size_t i = 0; i < 4; ++i) {
    const Mjoueur& j = (*joueurs)[i];
    EXPECT_EQ(j.nom, sieges[i].Nom);
    EXPECT_EQ(j.owner, owners[i]);
    EXPECT_EQ(j.actorNb, owners[i]);
    EXPECT_EQ(j.equ, equipes[i]);
    EXPECT_EQ(j.niv, 3);
    EXPECT_EQ(j.bou, 1);
    EXPECT_EQ(j.nivMj, 2);
    // Nothing in a seat record describes a live connection, so the ping stays at -1 and no room
    // player is attached.
    EXPECT_EQ(j.Ping, -1);
    EXPECT_FALSE(j.Player);
    EXPECT_FLOAT_EQ(j.j1, 0.37f);
    EXPECT_FLOAT_EQ(j.j2, 0.5f);
  }
}

TEST(JoueursFixes, ARecordWithoutItsSeatIndexIsTakenAsPublishedFromThePlayersProperties) {
  std::vector<EquipeSeri> sieges{Siege(0, 1), Siege(1, 2)};
  // The index -1 is accepted because the position in the list already tells the seat.
  sieges[1].Place = -1;
  const auto joueurs = JoueursFixes(sieges, "1|2|0|0|0|0", 2, 2);
  ASSERT_TRUE(joueurs);
  EXPECT_EQ((*joueurs)[1].actorNb, 2);
  CodesSieges owners{1, 2};
  Properties salle = Salle(owners, 2);
  // The same record goes through the start check as well. Both functions must agree on it, or a
  // room could pass the check and then fail to make its players.
  salle["e1"] = EquipeSeri::Serialize(sieges[1]);
  EXPECT_FALSE(RefusDepart(0, 2, owners, {1, 2}, salle, {Joueur("A", 1), Joueur("B", 2)}));
}

TEST(JoueursFixes, GaugesOutsideTheirRangeAreClamped) {
  std::vector<EquipeSeri> sieges{Siege(0, 1), Siege(1, 2)};
  // 150 hundredths would be 1.5 and is brought down to 1, while -20 is brought up to 0. The second
  // seat holds the two exact bounds, which must pass unchanged.
  sieges[0].TireX100 = 150;
  sieges[0].PointeX100 = -20;
  sieges[1].TireX100 = 100;
  sieges[1].PointeX100 = 0;
  const auto joueurs = JoueursFixes(sieges, "2|1|0|0|0|0", 2, 2);
  ASSERT_TRUE(joueurs);
  EXPECT_EQ((*joueurs)[0].j1, 1.0f);
  EXPECT_EQ((*joueurs)[0].j2, 0.0f);
  EXPECT_EQ((*joueurs)[1].j1, 1.0f);
  EXPECT_EQ((*joueurs)[1].j2, 0.0f);
}

// One bad seat empties the whole result; no shorter list is returned.
TEST(JoueursFixes, AListThatDoesNotHoldFixesNothing) {
  const std::vector<EquipeSeri> deux{Siege(0, 1), Siege(1, 2)};
  std::vector<EquipeSeri> sansNom = deux, boules = deux, orphelin = deux, vide = deux;
  sansNom[1].Nom = "";
  boules[1].Boules = 5;
  orphelin[1].Owner = 0;
  vide[1] = SiegeVide();
  std::vector<EquipeSeri> sansTir = deux, sansMj = deux;
  // Here -100 marks a gauge that was never filled in, so it is refused, whereas the -20 of the
  // test above is merely clamped to 0.
  sansTir[1].TireX100 = -100;
  sansMj[1].NiveauMJ = -10;
  struct Cas {
    const char* nom;
    std::vector<EquipeSeri> sieges;
    std::string equipes;
    int salle;
    std::size_t liste;
  };
  // The number of records must equal the room's seats and must also fit the list: two records for
  // a room of two still fail when the list has one place. The text "1|2" fails because it does not
  // hold six codes.
  const Cas cas[] = {
      {"one seat too many", {Siege(0, 1), Siege(1, 2), Siege(2, 3)}, "1|2|1|0|0|0", 2, 6},
      {"one seat short", {Siege(0, 1)}, "1|2|0|0|0|0", 2, 2},
      {"none", {}, "0|0|0|0|0|0", 2, 2},
      {"more seats than the list", deux, "1|2|0|0|0|0", 2, 1},
      {"both on one side", deux, "1|1|0|0|0|0", 2, 2},
      {"a seat without a side", deux, "1|0|0|0|0|0", 2, 2},
      {"a side code 3", deux, "1|3|0|0|0|0", 2, 2},
      {"teams that do not read", deux, "1|2", 2, 2},
      {"a name missing", sansNom, "1|2|0|0|0|0", 2, 2},
      {"a ball set 5", boules, "1|2|0|0|0|0", 2, 2},
      {"an owner 0", orphelin, "1|2|0|0|0|0", 2, 2},
      {"the empty record", vide, "1|2|0|0|0|0", 2, 2},
      {"a shooting gauge at its empty value", sansTir, "1|2|0|0|0|0", 2, 2},
      {"points at their empty value", sansMj, "1|2|0|0|0|0", 2, 2},
  };
  for (const Cas& c : cas) EXPECT_FALSE(JoueursFixes(c.sieges, c.equipes, c.salle, c.liste)) << c.nom;
}

}  // namespace
}  // namespace game
