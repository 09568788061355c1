// Back in a room of the real server: the seat dialog's close cases on the
// master, each seen in what the room publishes, and the leave of the room
// with its reconnection.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "lobby/nouveau_joueurs.h"
#include "salle_fixture.h"

namespace game_test {
namespace {

using game::Mui;
using game::NouveauJoueurs;
using game::Placement;
using game::Progression;
using A = Mui::Affiche;

class RetourSalleTest : public SalleFixture {
 protected:
  NouveauJoueurs& nj() { return *ui().nj; }
  // The dialog opened on seat k, as its button opens it.
  void Ouvre(int k) {
    ml().OnClick_BoutonEquipe(k);
    ASSERT_EQ(ui().Affichage, A::NouvelleIa);
    ASSERT_EQ(nj().indexNlleIa, k);
  }
  using SalleFixture::Ouvre;
  void Retour() { ui().ButRetour->GetComponent<engine::Button>()->onClick().Invoke(); }
  bool AttendsOwners(const std::string& codes) {
    return Attends([&] { return VuTexte("own") == codes && Placement::codeOwners == codes; });
  }
};

TEST_F(RetourSalleTest, ClosingTheDialogSeatsAComputerOrASameScreenPlayerOrNoOne) {
  MaitreDUneSalle();
  Progression::Niveau = 8;
  // A computer player, named by its default.
  Ouvre(1);
  nj().RetourBoutonTypeIa();
  ASSERT_TRUE(nj().choixIA);
  Retour();
  ASSERT_TRUE(AttendsOwners("1|-2|0|0|0|0"));
  EXPECT_EQ(ui().Affichage, A::Room);
  EXPECT_EQ(Placement::Liste[1].nom, "IA 0");
  EXPECT_EQ(Placement::Liste[1].owner, game::kOwnerOrdinateur);
  // A same-screen player takes the owner's level.
  Ouvre(2);
  nj().RetourBoutonTypeJoueur();
  nj().nomInput->SetText("Fanny");
  nj().RetourInputNom();
  Retour();
  ASSERT_TRUE(AttendsOwners("1|-2|-1|0|0|0"));
  EXPECT_EQ(Placement::Liste[2].nom, "Fanny");
  EXPECT_EQ(Placement::Liste[2].niv, 8);
  // Incomplete values: back to the room, nothing published.
  Ouvre(3);
  const std::string avant = VuTexte("own");
  Retour();
  EXPECT_EQ(ui().Affichage, A::Room);
  Pendant(300);
  EXPECT_EQ(VuTexte("own"), avant);
  // A kind chosen without a ball set keeps the dialog.
  Ouvre(3);
  nj().RetourBoutonTypeIa();
  nj().indexBoulesIA = -1;
  Retour();
  EXPECT_EQ(ui().Affichage, A::NouvelleIa);
  // Neither kind chosen on a seated computer: the seat is emptied.
  nj().indexBoulesIA = 0;
  Dessine(A::Room);
  ml().OnClick_BoutonEquipe(1);
  ASSERT_EQ(ui().Affichage, A::RetrouveIA);
  nj().RetourBoutonTypeIa();  // unticked
  ASSERT_FALSE(nj().choixIA || nj().choixJoueur);
  Retour();
  ASSERT_TRUE(AttendsOwners("1|0|-1|0|0|0"));
  EXPECT_EQ(ui().Affichage, A::Room);
}

TEST_F(RetourSalleTest, ClosingOnAReservedSeatEmptiesIt) {
  MaitreDUneSalle({{"Fanny", "ami-a"}});
  ml().AjouteReserve("ami-a", 3);
  ASSERT_TRUE(AttendsVu(3, "ami-a"));
  Reserves();
  ml().OnClick_BoutonEquipe(3);
  ASSERT_EQ(ui().Affichage, A::RetrouveReserve);
  log.Clear();
  Retour();
  EXPECT_EQ(ui().Affichage, A::Room);
  EXPECT_TRUE(log.Contains("Code equipe (regle vide) "));
  EXPECT_EQ(Placement::Liste[3].nom, "");
}

TEST_F(RetourSalleTest, BackInTheRoomClosesItLeavesAndConnectsAgain) {
  MaitreDUneSalle();
  log.Clear();
  Retour();
  EXPECT_EQ(ui().Affichage, A::Depart);
  EXPECT_FALSE(ui().ButRetour->GetComponent<engine::Button>()->interactable()) << "no second leave";
  EXPECT_FALSE(client->InRoom());
  // The other device sees the room closed and hidden before the master goes.
  ASSERT_TRUE(Attends([&] {
    const auto* salle = temoin->client.CurrentRoom();
    return salle && !salle->options.isOpen && !salle->options.isVisible;
  }));
  ASSERT_TRUE(Attends([&] { return log.Contains("--- Restart ---"); }));
  EXPECT_TRUE(ui().ButRetour->GetComponent<engine::Button>()->interactable());
  ASSERT_TRUE(Attends([&] { return client->InLobby() && ui().Affichage == A::Depart && log.Count("Afficheur ==> Depart") >= 2; }));
}

}  // namespace
}  // namespace game_test
