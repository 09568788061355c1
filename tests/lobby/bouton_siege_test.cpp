// What a press on a seat's button leads to, branch by branch.
#include "lobby/bouton_siege.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using A = ClicSiege::Appel;
using E = Mui::Affiche;
using T = TypeSiege;

// Each row gives one ContexteBouton and one player list, and the whole ClicSiege that comes back
// is compared. A field left out of an expected result is therefore checked at its default too, and
// a row ending in `{}` expects the default result: a press that leads nowhere.
TEST(ClicBoutonEquipe, EveryBranchGivesItsScreenAndItsCall) {
  // Master actor 1 on seat 0, actor 2 on seat 1, a computer on 2, seat 3 empty.
  std::vector<Mjoueur> liste = {{.owner = 1, .Player = engine::realtime::PlayerRef{1}},
                                {.owner = 2, .Player = engine::realtime::PlayerRef{2}},
                                {.owner = -2},
                                {}};
  // A code's position is its seat: 1 and 2 are actors, -2 a computer, 0 an empty seat. The arrays
  // hold six codes while the lists hold four seats, so seat 4 has a code of 0 here and still
  // expects no result, being past the end of the list. In libreMoins5 the -5 must lead to the same
  // result as the 0 of avecVide.
  const CodesSieges avecVide = {1, 2, -2, 0, 0, 0}, plein = {1, 2, -2, 3, 0, 0}, libreMoins5 = {1, 2, -2, -5, 0, 0};
  Reserves aucune{};
  Reserves reserve3 = aucune;
  // The codes still say seat 3 is empty; this entry alone changes the outcome. Outside the seat
  // choice the master gets RetrouveReserve instead of NouvelleIa, and a move there, by the master
  // or a client, returns to the room with no exchange.
  reserve3[3] = "ami7";
  // Seat 1 keeps its owner, 2, but loses its Player, so the codes and the list disagree. The
  // master's press must then give SansJoueur and no screen, instead of Vire.
  std::vector<Mjoueur> sansJoueur = liste;
  sansJoueur[1].Player.reset();
  // Goes with the codes in plein, so that codes and list agree that all four seats are taken. A
  // press on one's own seat opens Classe as long as a seat is free, and gives nothing here.
  std::vector<Mjoueur> pleine = liste;
  pleine[3] = {.owner = 3, .Player = engine::realtime::PlayerRef{3}};

  struct Cas {
    const char* nom;
    ContexteBouton c;
    // Held by reference, so the vectors above must outlive the table.
    const std::vector<Mjoueur>& liste;
    ClicSiege attendu;
  };
  // Leaves maitre, classe and acteur at their defaults: offline, the rows vary only the seat and
  // the widget's type.
  auto hl = [](int siege, T type, CodesSieges owners) {
    return ContexteBouton{.siege = siege, .horsLigne = true, .owners = owners, .type = type};
  };
  // Seat 0 is the owner, seat 1 a computer, seat 2 a same-screen player and seat 3 empty. With
  // T::Info the code decides: 1 opens Classe, -2 and -1 both go to RetrouveIa, 0 gives nothing.
  const CodesSieges horsLigne = {1, -2, -1, 0, 0, 0};
  // In the move rows, `from` is the seat the presser leaves, found from its actor number: with
  // codes 1, 2, -2, 0 actor 1 leaves seat 0 and actor 2 leaves seat 1. A refused move has no call
  // and no `from`, but still goes back to the room and refreshes it.
  const Cas cas[] = {
      // Offline, by the widget's state.
      {"offline, empty", hl(3, T::Vide, horsLigne), liste, {.appel = A::NouvelleIa, .ecran = E::NouvelleIa}},
      {"offline, back", hl(0, T::Retour, horsLigne), liste, {.ecran = E::RoomHorsLigne}},
      {"offline, a move target", hl(3, T::Remplacer, horsLigne), liste,
       {.appel = A::OwnerHorsLigne, .ecran = E::RoomHorsLigne}},
      {"offline, the owner", hl(0, T::Info, horsLigne), liste, {.ecran = E::Classe}},
      {"offline, a computer", hl(1, T::Info, horsLigne), liste, {.appel = A::RetrouveIa, .ecran = E::RetrouveIA}},
      {"offline, a same-screen player", hl(2, T::Info, horsLigne), liste,
       {.appel = A::RetrouveIa, .ecran = E::RetrouveIA}},
      {"offline, an empty seat drawn as a player", hl(3, T::Info, horsLigne), liste, {}},
      {"offline, another state", hl(1, T::Pret, horsLigne), liste, {}},
      // The master outside the seat choice.
      {"master, a reserved empty seat", {.siege = 3, .maitre = true, .acteur = 1, .owners = avecVide, .reserves = reserve3},
       liste, {.appel = A::RetrouveReserve, .ecran = E::RetrouveReserve}},
      {"master, an empty seat", {.siege = 3, .maitre = true, .acteur = 1, .owners = avecVide}, liste,
       {.appel = A::NouvelleIa, .ecran = E::NouvelleIa}},
      {"master, -5 is an empty seat", {.siege = 3, .maitre = true, .acteur = 1, .owners = libreMoins5}, liste,
       {.appel = A::NouvelleIa, .ecran = E::NouvelleIa}},
      {"master, its computer", {.siege = 2, .maitre = true, .acteur = 1, .owners = avecVide}, liste,
       {.appel = A::RetrouveIa, .ecran = E::RetrouveIA}},
      {"master, its own seat", {.siege = 0, .maitre = true, .acteur = 1, .owners = avecVide}, liste,
       {.ecran = E::Classe, .rafraichit = true}},
      {"master, its own seat in a full room", {.siege = 0, .maitre = true, .acteur = 1, .owners = plein}, pleine, {}},
      {"master, another player", {.siege = 1, .maitre = true, .acteur = 1, .owners = avecVide}, liste,
       {.appel = A::Vire, .ecran = E::DeconnecteClient}},
      {"master, a player who has just left", {.siege = 1, .maitre = true, .acteur = 1, .owners = avecVide}, sansJoueur,
       {.appel = A::SansJoueur}},
      // The master choosing a seat to move to.
      {"master's move to an empty seat", {.siege = 3, .maitre = true, .classe = true, .acteur = 1, .owners = avecVide},
       liste, {.appel = A::EchangeMaitre, .ecran = E::Room, .from = 0, .rafraichit = true}},
      {"master's move onto an occupied seat",
       {.siege = 1, .maitre = true, .classe = true, .acteur = 1, .owners = avecVide}, liste,
       {.ecran = E::Room, .rafraichit = true}},
      {"master's move onto a reserved empty seat",
       {.siege = 3, .maitre = true, .classe = true, .acteur = 1, .owners = avecVide, .reserves = reserve3}, liste,
       {.ecran = E::Room, .rafraichit = true}},
      // Another device.
      {"client's move to an empty seat", {.siege = 3, .classe = true, .acteur = 2, .owners = avecVide}, liste,
       {.appel = A::EchangeClient, .ecran = E::Room, .from = 1, .rafraichit = true}},
      {"client's move onto a reserved empty seat",
       {.siege = 3, .classe = true, .acteur = 2, .owners = avecVide, .reserves = reserve3}, liste,
       {.ecran = E::Room, .rafraichit = true}},
      {"client's move onto the master", {.siege = 0, .classe = true, .acteur = 2, .owners = avecVide}, liste,
       {.ecran = E::Room, .rafraichit = true}},
      {"client, an empty seat", {.siege = 3, .acteur = 2, .owners = avecVide}, liste, {}},
      {"client, a computer", {.siege = 2, .acteur = 2, .owners = avecVide}, liste, {}},
      {"client, its own seat", {.siege = 1, .acteur = 2, .owners = avecVide}, liste,
       {.ecran = E::Classe, .rafraichit = true}},
      {"client, its own seat in a full room", {.siege = 1, .acteur = 2, .owners = plein}, pleine, {}},
      {"client, the master's seat", {.siege = 0, .acteur = 2, .owners = avecVide}, liste, {}},
      {"a seat beyond the list", {.siege = 4, .maitre = true, .acteur = 1, .owners = avecVide}, liste, {}},
      {"a negative seat", {.siege = -1, .maitre = true, .acteur = 1, .owners = avecVide}, liste, {}},
  };
  for (const Cas& c : cas) EXPECT_EQ(ClicBoutonEquipe(c.c, c.liste), c.attendu) << c.nom;
}

}  // namespace
}  // namespace game
