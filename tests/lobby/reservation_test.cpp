// The seat dialog's reservation row on the master of a room of the real
// server: the list of favourites not yet reserved, a reservation made and
// published, the check that cancels it, a reserved seat reopened, and the
// texts shown instead of a list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "salle_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_image.h"
#include "lobby/creation_salle.h"
#include "lobby/nouveau_joueurs.h"
#include "play/widgets.h"
#include "room/placement.h"
#include "room/valeur_propriete.h"

namespace game_test {
namespace {

using game::Mui;
using game::NouveauJoueurs;
using game::Placement;
using game::Progression;
using A = Mui::Affiche;
using Bloc = NouveauJoueurs::Bloc;

// Drives the seat dialog through its own handlers, then waits until the change has been seen
// before checking it, since a reservation travels through the room's server.
class ReservationTest : public SalleFixture {
 protected:
  NouveauJoueurs& nj() { return *ui().nj; }
  // Reads the visible names from each entry's first child. Null entries are skipped, so only those
  // still present are compared.
  std::vector<std::string> Entrees() {
    std::vector<std::string> out;
    for (const auto& e : nj().EntreesReserve())
      if (e) out.push_back(Texte(game::Enfant(e, 0)));
    return out;
  }
  // A widget under a hidden parent counts as hidden, and so does a null one.
  static bool Montre(const NouveauJoueurs::Widget& w) { return w && w->activeInHierarchy(); }
  // The check's state is read from the sprite it shows, so this tests what the player sees and not
  // a flag.
  bool CocheReserve() {
    return game::Enfant(nj().CheckReserve, 0)->GetComponent<engine::UiImage>()->sprite() == ui().CheckOn;
  }
  std::string Retour() { return Texte(ui().ButRetour.get()); }
};

TEST_F(ReservationTest, TheListHoldsTheFavouritesNotReservedWhereTheCreatorsOwnSeatTakesNoOne) {
  MaitreDUneSalle({{"Fanny", "ami-a"}, {"Panisse", "ami-b"}});
  // The room starts with the creator's own id on seat 0.
  EXPECT_EQ(ml().idFavoris[0], Progression::Guid);
  ml().AjouteReserve("ami-a", 2);
  // The wait must come before the dialog opens, because the list is filtered by the reservations:
  // with "ami-a" on seat 2, only Panisse may remain.
  ASSERT_TRUE(AttendsVu(2, "ami-a"));
  Reserves();
  ml().OnClick_BoutonEquipe(3);
  ASSERT_TRUE(Ecran(A::NouvelleIa));
  EXPECT_EQ(nj().indexNlleIa, 3);
  // The same handler opens and closes the list, so the calls in this test alternate between the
  // two.
  nj().RetourBoutonReserve();
  EXPECT_TRUE(nj().AfficheFriends);
  EXPECT_EQ(Entrees(), (std::vector<std::string>{"Panisse"}));
  EXPECT_TRUE(Montre(nj().ScrollFriends));
  EXPECT_FALSE(Montre(nj().TextPasDAmis));
  EXPECT_FALSE(Montre(nj().FondMemeEcran));
  EXPECT_EQ(Texte(nj().ButReserve.get()), game::Traductions::Texte(3));
  // Closed and opened again: the old entries are gone, the current favourites listed.
  nj().RetourBoutonReserve();
  EXPECT_FALSE(nj().AfficheFriends);
  EXPECT_TRUE(Montre(nj().FondMemeEcran));
  // Added while the list is closed, so it can only appear if the next opening builds the entries
  // again.
  Progression::AddFavoris("Escartefigue", "ami-c");
  nj().RetourBoutonReserve();
  EXPECT_EQ(Entrees(), (std::vector<std::string>{"Panisse", "Escartefigue"}));
  ASSERT_EQ(eng().FindAllWithTag(Mui::kTagFavori).size(), 0u);
}

TEST_F(ReservationTest, ChoosingAFavouritePublishesItAndLeavesNoPlayerToCreate) {
  MaitreDUneSalle({{"Fanny", "ami-a"}, {"Panisse", "ami-b"}});
  ml().OnClick_BoutonEquipe(3);
  // A computer is chosen first so that the reservation has a choice to undo; otherwise the checks
  // on choixIA and the default values would prove little.
  nj().RetourBoutonTypeIa();
  nj().RetourBoutonReserve();
  ASSERT_EQ(Entrees().size(), 2u);
  // Entry 1 is Panisse, the second favourite, so "ami-b" is the id expected on seat 3.
  nj().EntreesReserve()[1]->GetComponent<engine::Button>()->onClick().Invoke();
  ASSERT_TRUE(AttendsVu(3, "ami-b"));
  EXPECT_TRUE(CocheReserve());
  EXPECT_EQ(nj().nomInput->text(), "Panisse");
  EXPECT_EQ(Texte(nj().ButReserve.get()), game::Traductions::Texte(101));
  EXPECT_EQ(Retour(), game::Traductions::Texte(46));
  EXPECT_FALSE(nj().choixIA);
  EXPECT_FALSE(nj().choixJoueur);
  // An empty name and -1 for the level and both gauges mean nothing is filled in, so closing the
  // dialog has no player to create.
  EXPECT_EQ(nj().NouveauNom, "");
  EXPECT_EQ(nj().nouveauNiveau, -1);
  EXPECT_FLOAT_EQ(nj().NlleJaugeTir, -1);
  EXPECT_FLOAT_EQ(nj().NlleJaugePointe, -1);
  EXPECT_TRUE(nj().Couvert(Bloc::Ia));
  EXPECT_TRUE(nj().Couvert(Bloc::MemeEcran));
  EXPECT_FALSE(nj().Couvert(Bloc::Reserve));
  EXPECT_FALSE(nj().AfficheFriends);
  EXPECT_FALSE(Montre(nj().ScrollFriends));
  EXPECT_TRUE(Montre(nj().FondNewIa));
}

TEST_F(ReservationTest, TheCheckCancelsTheReservationAndAChosenBlockDoesToo) {
  MaitreDUneSalle({{"Fanny", "ami-a"}});
  // The first pass cancels the reservation, so the second has to make it again before trying the
  // other way to cancel.
  for (bool parLaCoche : {true, false}) {
    SCOPED_TRACE(parLaCoche ? "the check" : "the computer block");
    ml().AjouteReserve("ami-a", 3);
    ASSERT_TRUE(AttendsVu(3, "ami-a"));
    Reserves();
    // A reserved empty seat opens on its reservation.
    ml().OnClick_BoutonEquipe(3);
    ASSERT_TRUE(Ecran(A::RetrouveReserve));
    EXPECT_TRUE(Montre(nj().FondNewIa));
    EXPECT_EQ(nj().nomInput->text(), "Fanny");
    EXPECT_TRUE(CocheReserve());
    EXPECT_TRUE(nj().Couvert(Bloc::Ia));
    EXPECT_TRUE(nj().Couvert(Bloc::MemeEcran));
    if (parLaCoche) {
      nj().RetourCheckReserve();
      EXPECT_EQ(Retour(), game::Traductions::Texte(58));
    } else {
      // Choosing the computer block cancels the reservation and selects the computer in one press,
      // default name included.
      nj().RetourBoutonTypeIa();
      EXPECT_TRUE(nj().choixIA);
      EXPECT_EQ(nj().NouveauNom, "IA 0");
    }
    // "0" is the published value of a seat without a reservation. The check and the button's text
    // are read only after it has arrived.
    ASSERT_TRUE(AttendsVu(3, "0"));
    EXPECT_FALSE(CocheReserve());
    EXPECT_EQ(Texte(nj().ButReserve.get()), game::Traductions::Texte(100));
    Reserves();
    // Going back to the room lets the next pass open the dialog from the seat's button again.
    Dessine(A::Room);
  }
}

TEST_F(ReservationTest, NoFavouritesAndNoneLeftShowTheirTexts) {
  MaitreDUneSalle({});
  ml().OnClick_BoutonEquipe(2);
  // On a seat without a reservation the check opens the list, as the button does, since there is
  // nothing to cancel.
  nj().RetourCheckReserve();
  EXPECT_TRUE(nj().AfficheFriends);
  EXPECT_TRUE(Montre(nj().TextPasDAmis));
  EXPECT_EQ(Texte(nj().TextPasDAmis.get()), game::Traductions::Texte(95));
  EXPECT_TRUE(Entrees().empty());
  nj().RetourBoutonReserve();
  EXPECT_FALSE(Montre(nj().TextPasDAmis));

  // The dialog stays open on seat 2 while the only favourite is reserved on seat 1. The list is
  // empty again, but for another reason, so text 102 must replace text 95.
  Progression::AddFavoris("Fanny", "ami-a");
  ml().AjouteReserve("ami-a", 1);
  ASSERT_TRUE(AttendsVu(1, "ami-a"));
  Reserves();
  nj().RetourBoutonReserve();
  EXPECT_TRUE(Montre(nj().TextPasDAmis));
  EXPECT_FALSE(Montre(nj().ScrollFriends));
  EXPECT_EQ(Texte(nj().TextPasDAmis.get()), game::Traductions::Texte(102));
  EXPECT_TRUE(Entrees().empty());
}

}  // namespace
}  // namespace game_test
