// The seat rules: ready count, start labels, seat assignment, seat request,
// moves, team arrows and the offline owner codes.
#include "lobby/regles_sieges.h"

#include <gtest/gtest.h>

#include "profile/traductions.h"
#include "lobby/textes_lobby.h"

namespace game {
namespace {

// Turns a readable text into codes for the tables below. The optional is dereferenced without a
// test, so the text must hold six valid codes.
CodesSieges C(const char* texte) { return *LireCodes(texte); }

struct CasPrets {
  int mode;
  const char* equipes;
  int prets;
};

// Each side is capped at half the format's seats before the two are added. In a doublette
// "1|1|1|2|0|0" gives 2 + 1 = 3, so a crowded side cannot make the match look ready.
TEST(JoueursPrets, EachSideCountsUpToItsCap) {
  const CasPrets cas[] = {
      {0, "1|1|0|0|0|0", 1},  // Duel, both white
      {1, "1|2|0|0|0|0", 2},  // Duel X6
      {1, "2|2|1|0|0|0", 2},
      {2, "1|1|1|2|0|0", 3},  // Doublette: three white and one black
      {2, "1|2|2|1|0|0", 4},
      {2, "-5|1|0|2|0|0", 2},
      {3, "1|1|1|2|2|2", 6},
      {3, "1|1|2|0|0|0", 3},
      {3, "2|2|2|2|1|0", 4},
      {3, "0|0|0|0|0|0", 0},
      {3, "7|1|3|2|-1|1", 3},  // codes other than 1 and 2 count for nobody
  };
  for (const CasPrets& c : cas) EXPECT_EQ(JoueursPrets(C(c.equipes), c.mode), c.prets) << c.mode << " " << c.equipes;
  // Offline the count covers the set-up's seats only.
  EXPECT_EQ(JoueursPrets(C("1|2|1|2|1|2"), 0, 2), 2);
  // Seats 4 and 5 hold teams 1 and 2 but lie beyond the four seats counted, so the result is 2 and
  // not 4.
  EXPECT_EQ(JoueursPrets(C("1|2|0|0|1|2"), 2, 4), 2);
}

TEST(SiegesHorsLigne, FourForDoubletteSixForTripletteElseTwo) {
  EXPECT_EQ(SiegesHorsLigne(0), 2);
  EXPECT_EQ(SiegesHorsLigne(1), 2);
  EXPECT_EQ(SiegesHorsLigne(2), 4);
  EXPECT_EQ(SiegesHorsLigne(3), 6);
  // An unknown format falls back to two seats.
  EXPECT_EQ(SiegesHorsLigne(7), 2);
}

using BoutonDepartTest = game_test::TextesLobby;

// The button is enabled only when the ready count reaches the number of seats; until then its
// label shows both numbers. Three white and one black in a doublette give 3 / 4, although four
// players are seated.
TEST_F(BoutonDepartTest, OnlineAndOfflineLabelsForEveryFormat) {
  struct Cas {
    int mode;
    const char* equipes;
    bool horsLigne;
    BoutonDepart attendu;
  };
  const Cas cas[] = {
      {0, "1|1|0|0|0|0", false, {"Joueur 1 / 2", false}},
      {0, "1|2|0|0|0|0", false, {"Commencer", true}},
      {1, "2|0|0|0|0|0", false, {"Joueur 1 / 2", false}},
      {2, "1|1|1|2|0|0", false, {"Joueur 3 / 4", false}},
      {2, "1|2|1|2|0|0", false, {"Commencer", true}},
      {3, "1|1|1|2|2|2", false, {"Commencer", true}},
      {3, "1|1|2|0|0|0", true, {"Joueurs 3 / 6", false}},
      {2, "1|1|1|2|0|0", true, {"Joueurs 3 / 4", false}},
      {0, "0|0|0|0|0|0", true, {"Joueurs 0 / 2", false}},
      {2, "2|1|1|2|0|0", true, {"Commencer", true}},
  };
  for (const Cas& c : cas) {
    // The seat count comes from a different function online and offline, and the same value must
    // go to both the count and the label.
    const int taille = c.horsLigne ? SiegesHorsLigne(c.mode) : NbSieges(c.mode);
    const int prets = JoueursPrets(C(c.equipes), c.mode, taille);
    EXPECT_EQ(c.horsLigne ? DepartHorsLigne(prets, taille) : DepartEnLigne(prets, taille), c.attendu)
        << c.mode << " " << c.equipes;
  }
  // The two labels come from two texts of their own.
  EXPECT_EQ(DepartEnLigne(1, 2).label, Traductions::Texte(38) + "1 / 2");
  EXPECT_EQ(DepartHorsLigne(1, 2).label, Traductions::Texte(40) + "1 / 2");
  // If the two texts were equal, the two checks above could not tell the online label from the
  // offline one.
  EXPECT_NE(Traductions::Texte(38), Traductions::Texte(40));
}

// Negative codes may be overwritten, as when a same-screen player replaces a computer. A seat with
// a network player accepts only 0, which frees it; another code is refused as occupied.
TEST(Attribue, ChimeOnlyForAnotherPlayerAndNeverOverASeatSomeoneHolds) {
  using I = Attribution::Issue;
  struct Cas {
    const char* nom;
    const char* owners;
    int place;
    int owner;
    int liste;
    I issue;
    int siege;
    bool carillon;
    const char* apres;
  };
  // What "siege" holds depends on the outcome. For a player already seated it is the index of that
  // player's seat; for an occupied seat it is the owner code found there, so asking for seat 1
  // held by player 3 gives 3. Otherwise it is -1.
  const Cas cas[] = {
      {"the master seats itself", "0|0|0|0|0|0", 0, 1, 4, I::Acceptee, -1, false, "1|0|0|0|0|0"},
      {"another player", "1|0|0|0|0|0", 1, 3, 4, I::Acceptee, -1, true, "1|3|0|0|0|0"},
      {"a computer player", "1|3|0|0|0|0", 2, -2, 4, I::Acceptee, -1, false, "1|3|-2|0|0|0"},
      {"a computer replaced by a same-screen player", "1|3|-2|0|0|0", 2, -1, 4, I::Acceptee, -1, false,
       "1|3|-1|0|0|0"},
      {"a seat freed", "1|3|-2|0|0|0", 1, 0, 4, I::Acceptee, -1, false, "1|0|-2|0|0|0"},
      {"-5 written back as 0", "1|-5|0|-5|0|0", 2, 4, 4, I::Acceptee, -1, true, "1|0|4|0|0|0"},
      {"already seated", "1|0|3|0|0|0", 1, 3, 4, I::DejaAssis, 2, false, nullptr},
      {"already on that seat", "1|3|0|0|0|0", 1, 3, 4, I::DejaAssis, 1, false, nullptr},
      {"held by another player", "1|3|0|0|0|0", 1, 4, 4, I::Occupee, 3, false, nullptr},
      {"a computer over a network player", "1|3|0|0|0|0", 1, -2, 4, I::Occupee, 3, false, nullptr},
      {"beyond the seat list", "1|2|0|0|0|0", 2, 3, 2, I::HorsListe, -1, false, nullptr},
      {"a negative seat", "1|2|0|0|0|0", -1, 3, 2, I::HorsListe, -1, false, nullptr},
      {"beyond six seats", "0|0|0|0|0|0", 6, 3, 8, I::HorsListe, -1, false, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The last argument is the master's number. It is why player 1 seating itself brings no chime
    // while player 3 does.
    const Attribution a = Attribue(C(c.owners), c.place, c.owner, c.liste, 1);
    EXPECT_EQ(a.issue, c.issue);
    EXPECT_EQ(a.siege, c.siege);
    EXPECT_EQ(a.carillon, c.carillon);
    // Refused rows have no expected codes, so the owners of a refusal are left unchecked.
    if (c.apres) {
      EXPECT_EQ(JoindreCodes(a.owners), c.apres);
    }
  }
}

// An empty reserved seat wins even over a seat the player already holds: player 7 on seat 1 is
// still sent to its reserved seat 3. Only without one does being seated end the search.
TEST(TrouvePlace, TheReservedSeatFirstWhileEmptyThenTheFirstFreeSeat) {
  using I = PlaceTrouvee::Issue;
  const Reserves aucune{};
  Reserves pour7;
  // "0" stands for no reservation. The row with the id "0" makes sure that such an entry is not
  // taken for a match, which would send the player to seat 0 or another unreserved seat.
  pour7.fill("0");
  pour7[3] = "id7";
  struct Cas {
    const char* nom;
    const char* owners;
    const Reserves& reserves;
    int acteur;
    const char* id;
    I issue;
    int siege;
  };
  // The search covers all six codes and is not told the room's size. In a full room of two it
  // answers seat 2, which Attribue then refuses as beyond the list, so the caller must still check
  // the outcome of the seating.
  const Cas cas[] = {
      {"first free seat", "1|0|0|0|0|0", aucune, 2, "id2", I::Libre, 1},
      {"-5 counts as free", "1|-5|0|0|0|0", aucune, 2, "id2", I::Libre, 1},
      {"the reserved seat before an earlier free one", "1|0|0|0|0|0", pour7, 7, "id7", I::Reservee, 3},
      {"a stranger gets a free seat reserved for another", "1|2|3|0|0|0", pour7, 4, "id4", I::Libre, 3},
      {"the reserved seat taken: the first free seat", "1|0|0|5|0|0", pour7, 7, "id7", I::Libre, 1},
      {"already seated", "1|2|0|0|0|0", aucune, 2, "id2", I::DejaAssis, -1},
      {"already seated, its reserved seat empty", "1|7|0|0|0|0", pour7, 7, "id7", I::Reservee, 3},
      {"no free seat", "1|2|3|4|5|6", aucune, 8, "id8", I::Aucune, -1},
      {"a short id matches no reservation", "1|0|0|0|0|0", pour7, 7, "0", I::Libre, 1},
      {"a two-seat room full: seat 2", "1|2|0|0|0|0", aucune, 3, "id3", I::Libre, 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const PlaceTrouvee p = TrouvePlace(C(c.owners), c.reserves, c.acteur, c.id);
    EXPECT_EQ(p.issue, c.issue);
    EXPECT_EQ(p.siege, c.siege);
  }
}

// The rows also fix the order of the checks. The from seat and its sender are judged before the
// target: the master moving another player to seat 4 of a four-seat room is refused as the wrong
// sender, not for the target.
TEST(VerifieEchange, EachRefusalAndTheCodesOfAnAcceptedMove) {
  using I = Echange::Issue;
  const engine::realtime::PlayerRef joueur3{3};
  // Seats 2 and 3 both belong to computers but fail differently. Seat 2 has no room player at all;
  // seat 3 still has one, so its refusal has to come from the owner code.
  const std::vector<Mjoueur> liste = {
      {.owner = 1, .Player = engine::realtime::PlayerRef{1}},
      {.owner = 3, .Player = joueur3},
      {.owner = -2},
      {.owner = -2, .Player = joueur3},  // left over from before a computer took the seat
      {},
      {},
  };
  Reserves reserves;
  reserves.fill("0");
  reserves[0] = "a";   // one character: no reservation
  reserves[3] = "id9";
  const CodesSieges owners = C("1|3|-2|0|0|0");
  const CodesSieges equipes = C("1|2|1|-5|0|0");
  struct Cas {
    const char* nom;
    const CodesSieges owners;
    int from, to, expediteur;
    I issue;
  };
  // The from seat is bounded by the list of six, the target by the room's four seats. Seat 4 is
  // thus refused as a target though the list has an entry for it. Moving to the same seat gives
  // that same outcome.
  const Cas cas[] = {
      {"from a seat beyond the list", owners, 6, 0, 3, I::HorsListe},
      {"from a negative seat", owners, -1, 0, 3, I::HorsListe},
      {"from a seat with no room player", owners, 2, 3, 1, I::SansJoueur},
      {"from a computer's seat", C("1|3|-2|-2|0|0"), 3, 4, 1, I::OwnerNul},
      {"from a seat the sender does not hold", owners, 1, 3, 2, I::PasLExpediteur},
      {"the master moving another player", owners, 1, 4, 1, I::PasLExpediteur},
      {"to the same seat", owners, 1, 1, 3, I::CibleHorsSalle},
      {"to a seat beyond the room", owners, 1, 4, 3, I::CibleHorsSalle},
      {"to a negative seat", owners, 1, -1, 3, I::CibleHorsSalle},
      {"to a computer's seat", owners, 1, 2, 3, I::CibleOccupee},
      {"to the master's seat", owners, 1, 0, 3, I::CibleOccupee},
      {"to a reserved empty seat", owners, 1, 3, 3, I::CibleReservee},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(VerifieEchange(c.owners, equipes, reserves, liste, 4, c.from, c.to, c.expediteur).issue, c.issue);
  }
  // This refusal also returns the owner code it found.
  EXPECT_EQ(VerifieEchange(C("1|3|-2|-2|0|0"), equipes, reserves, liste, 6, 3, 4, 1).owner, -2);

  // Accepted: the codes swap, the from seat's team becomes 0, the others stay.
  const Echange e = VerifieEchange(C("1|3|-2|-5|0|0"), equipes, reserves, liste, 6, 1, 4, 3);
  EXPECT_EQ(e.issue, I::Acceptee);
  // Player 3 goes from seat 1 to seat 4, whose 0 comes back to seat 1. The -5 on seat 3 is kept,
  // unlike in Attribue, which writes it back as 0.
  EXPECT_EQ(JoindreCodes(e.owners), "1|0|-2|-5|3|0");
  // The mover's team 2 does not follow it: seat 1 drops to 0 and seat 4 keeps its own 0, so the
  // player has to choose a side again.
  EXPECT_EQ(JoindreCodes(e.equipes), "1|0|1|-5|0|0");
  // A one-character entry is no reservation: the master may move to seat 0 once it is empty.
  EXPECT_EQ(VerifieEchange(C("0|3|-2|1|0|0"), equipes, reserves, {liste[1], liste[1], liste[2],
                                                                 {.owner = 1, .Player = engine::realtime::PlayerRef{1}}},
                           4, 3, 0, 1).issue,
            I::Acceptee);
}

// The master may act for negative codes, its computers and same-screen players, but not for
// another network player. Only teams 1 and 2 are admitted, and the seat must lie in the room:
// player 4 is refused for its own seat 4 because the room has four seats.
TEST(DeplaceAdmis, TheSeatsOwnPlayerOrTheMasterForItsOwnSeats) {
  const CodesSieges owners = C("1|3|-2|-1|4|0");
  struct Cas {
    const char* nom;
    int siege, equipe, expediteur;
    bool admis;
  };
  const Cas cas[] = {
      {"a player for its seat", 1, 2, 3, true},
      {"a player, white", 1, 1, 3, true},
      {"the master for its seat", 0, 1, 1, true},
      {"the master for its computer", 2, 2, 1, true},
      {"the master for its same-screen player", 3, 1, 1, true},
      {"the master for another player's seat", 1, 1, 1, false},
      {"a player for another's seat", 0, 2, 3, false},
      {"a player for the computer", 2, 2, 3, false},
      {"a player for an empty seat", 5, 1, 3, false},
      {"team 0 from the network", 1, 0, 3, false},
      {"team 7", 1, 7, 3, false},
      {"team -1", 1, -1, 3, false},
      {"seat 9", 9, 1, 3, false},
      {"seat -1", -1, 1, 3, false},
      {"a seat beyond the room", 4, 1, 4, false},
      {"no sender", 5, 1, 0, false},
  };
  for (const Cas& c : cas) EXPECT_EQ(DeplaceAdmis(owners, 4, c.siege, c.equipe, c.expediteur, 1), c.admis) << c.nom;
}

// Team 0 is written here although DeplaceAdmis refuses it from the network, so this function does
// not check who asks. A seat out of range leaves the codes as they were.
TEST(AvecEquipe, TheSeatTakesTheTeamAndMinusFiveIsWrittenAsZero) {
  EXPECT_EQ(JoindreCodes(AvecEquipe(C("1|-5|2|0|-5|0"), 3, 2)), "1|0|2|2|0|0");
  EXPECT_EQ(JoindreCodes(AvecEquipe(C("1|2|2|0|0|0"), 1, 0)), "1|0|2|0|0|0");
  EXPECT_EQ(JoindreCodes(AvecEquipe(C("1|2|0|0|0|0"), 9, 1)), "1|2|0|0|0|0");
}

TEST(PlaceHorsLigne, TheDeviceOwnerMovedWithAndWithoutTheMoveFlag) {
  struct Cas {
    const char* nom;
    const char* owners;
    int place, owner;
    bool move;
    const char* apres;
    int ancien;
  };
  // With the flag, the first seat holding the owner is emptied and its index returned. From
  // "-1|1|0|1|0|0" seat 1 is cleared, but the second 1 on seat 3 stays. Without the flag, or with
  // no owner seated, the old seat is -1.
  const Cas cas[] = {
      {"the owner from seat 0 to seat 3", "1|-2|0|0|0|0", 3, 1, true, "0|-2|0|1|0|0", 0},
      {"its first seat only", "-1|1|0|1|0|0", 2, 1, true, "-1|0|1|1|0|0", 1},
      {"no owner seated yet", "0|-2|0|0|0|0", 2, 1, true, "0|-2|1|0|0|0", -1},
      {"without the flag the owner stays", "1|0|0|0|0|0", 1, -2, false, "1|-2|0|0|0|0", -1},
      {"-5 becomes 0", "-5|1|-5|0|0|0", 3, -1, false, "0|1|0|-1|0|0", -1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const auto p = PlaceHorsLigne(C(c.owners), c.place, c.owner, c.move);
    ASSERT_TRUE(p);
    EXPECT_EQ(JoindreCodes(p->owners), c.apres);
    EXPECT_EQ(p->ancien, c.ancien);
  }
  // A seat outside 0 to 5 gives an empty result, not unchanged codes as AvecEquipe does.
  EXPECT_FALSE(PlaceHorsLigne(C("1|0|0|0|0|0"), 6, 1, true));
  EXPECT_FALSE(PlaceHorsLigne(C("1|0|0|0|0|0"), -1, 1, true));
}

}  // namespace
}  // namespace game
