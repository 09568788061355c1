// The offline set-up played with the mouse through the input layer: "Jouer
// hors ligne", "Creer" for a Doublette, the owner's move through the seat
// choice, the arrows, and the start that hands the seats to the match scene.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "joueur_solo.h"
#include "lobby/m_lobby.h"
#include "lobby/mui.h"
#include "lobby/player_ui_room.h"
#include "lobby_ouvert.h"
#include "play/widgets.h"
#include "profile/progression.h"

namespace app {
namespace {

using game::Mui;
using game::Placement;
using game::PlayerUIRoom;
using game::TypeSiege;

std::string Label(const Mui::Widget& bouton) {
  engine::SceneObject* label = game::Enfant(bouton, 0);
  return label ? label->GetComponent<engine::Text>()->text() : "";
}

TEST(SiegesHorsLigneSouris, ADoubletteSetUpAndStartedWithTheMouse) {
  JoueurSolo j(1280, 720);
  j.store().SetString("PlayerName", "Fanny");
  Mui* ui = OuvreLobby(j);
  ASSERT_TRUE(ui);
  game::MLobby& ml = *j.eng().FindComponent<game::MLobby>();
  game::Progression::Mode = 2;
  ui->Affichage = Mui::Affiche::Connexion;
  ui->Afficheur();
  j.Clique(*ui->BoutonHorsLigne);
  ASSERT_EQ(ui->Affichage, Mui::Affiche::CreerHorsLigne);
  ASSERT_TRUE(Placement::ModeHorsLigne);
  j.Clique(*game::Enfant(ui->CreerHorsLigne, 1));
  ASSERT_EQ(ui->Affichage, Mui::Affiche::RoomHorsLigne);
  ASSERT_EQ(ml.BoutonsEquipe.size(), 4u);
  auto siege = [&](int k) -> PlayerUIRoom& { return *ui->SiegeUi(k); };
  EXPECT_EQ(siege(0)._nom, "Fanny");
  EXPECT_EQ(Label(ui->BoutonCommencerHL), "Joueurs 0 / 4");

  // Two seats filled as the new-player dialog leaves them.
  auto remplit = [&](int k, int owner, const char* nom) {
    ml.SetOwnerHorsligne(k, owner, false);
    siege(k).SetTextesHorsligne({nom, 5 + k, 2, 0.5f, 0.25f});
    siege(k).Affichage = TypeSiege::Info;
    siege(k).Afficheur();
  };
  remplit(1, -2, "Robot");
  remplit(2, -1, "Lucie");

  // The owner's seat opens the seat choice; the empty seat 3 takes the owner.
  j.Clique(*siege(0).Bouton);
  ASSERT_EQ(ui->Affichage, Mui::Affiche::Classe);
  j.Clique(*siege(3).Bouton);
  EXPECT_EQ(ui->Affichage, Mui::Affiche::RoomHorsLigne);
  EXPECT_EQ(Placement::codeOwners, "0|-2|-1|1|0|0");
  EXPECT_EQ(siege(3)._nom, "Fanny");
  remplit(0, -2, "Ordi");

  // The sides by the arrows, the label counting the seats placed.
  const bool droite[] = {false, true, true, false};
  const char* labels[] = {"Joueurs 1 / 4", "Joueurs 2 / 4", "Joueurs 3 / 4", "Commencer"};
  for (int k = 0; k < 4; ++k) {
    j.Clique(droite[k] ? *siege(k).flDroite : *siege(k).flGauche);
    EXPECT_EQ(Label(ui->BoutonCommencerHL), labels[k]) << k;
  }
  ASSERT_TRUE(ui->BoutonCommencerHL->GetComponent<engine::Button>()->interactable());

  // The start: the match scene takes the seats in order.
  j.Clique(*ui->BoutonCommencerHL);
  ASSERT_TRUE(j.te.RunUntil([&] { return j.eng().activeScene().number == 7; }, 300));
  EXPECT_EQ(Placement::codeEquipe, "1|2|2|1|0|0");
  ASSERT_EQ(Placement::ListeJeu.size(), 4u);
  const char* noms[] = {"Ordi", "Robot", "Lucie", "Fanny"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Placement::ListeJeu[static_cast<std::size_t>(k)]->nom, noms[k]);
  EXPECT_EQ(Placement::ListeJeu[3]->owner, 1);
  Placement::Reset();
  game::Progression::Mode = 0;
}

}  // namespace
}  // namespace app
