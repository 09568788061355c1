// The whole offline road of each format through the input layer, with no
// server: the region, "Jouer hors ligne", the options, "Creer", every seat
// filled through the seat dialog with typed names, the owner's move, the
// sides, and the start that hands the seats and options to the match scene.
// Back is taken on every offline screen on the way.
#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "joueur_solo.h"
#include "lobby/can_region.h"
#include "lobby/m_lobby.h"
#include "lobby/mui.h"
#include "lobby/nouveau_joueurs.h"
#include "lobby/player_ui_room.h"
#include "lobby_ouvert.h"
#include "play/widgets.h"
#include "profile/progression.h"
#include "room/codes_sieges.h"

namespace app {
namespace {

using game::Mui;
using game::Placement;
using game::Progression;
using A = Mui::Affiche;

class HorsLigneEndToEnd : public ::testing::TestWithParam<int> {
 protected:
  void TearDown() override {
    Placement::Reset();
    Progression::Mode = 0;
  }

  void Clique(engine::SceneObject* o) {
    ASSERT_TRUE(o && o->activeInHierarchy()) << (o ? o->name() : "none") << " at " << Mui::Nom(ui->Affichage);
    j->Clique(*o);
  }
  void Retour() { Clique(ui->ButRetour.get()); }
  // A press at a fraction of a slider's track.
  void Curseur(engine::SceneObject* o, float fraction) {
    const auto r = engine::RectTransform::Of(*o).worldRect();
    const engine::Vec2 p{r.x + fraction * r.width, r.y + 0.5f * r.height};
    j->Souris(p, false);
    j->Souris(p, true, 2);
    j->Souris(p, false, 2);
  }
  // Typed into the focused entry, then Return.
  void Tape(const std::string& texte) {
    engine::InputFrame f;
    f.text = texte;
    j->script->Push(f);
    j->te.Step();
    engine::InputFrame entree;
    entree.keys = {SDLK_RETURN};
    j->script->Push(entree);
    j->te.Step();
    j->Souris({0, 0}, false, 2);
  }
  game::PlayerUIRoom& Siege(int k) { return *ui->SiegeUi(k); }
  // Seat k filled through the dialog: a computer or a same-screen player, named.
  void Remplit(int k, bool ia, const std::string& nom) {
    Clique(Siege(k).Bouton.get());
    ASSERT_EQ(ui->Affichage, A::NouvelleIa);
    game::NouveauJoueurs& nj = *ui->nj;
    Clique(ia ? nj.BoutonNewIa.get() : nj.BoutonMemeEcran.get());
    Clique(game::Enfant(nj.FondTitreNew, 2));
    Tape(nom);
    ASSERT_EQ(nj.NouveauNom, nom);
    Retour();  // labelled "Ok"
    ASSERT_EQ(ui->Affichage, A::RoomHorsLigne);
    EXPECT_EQ(Siege(k)._nom, nom);
    EXPECT_EQ(game::CodeLu(game::LireCodes(Placement::codeOwners).value()[static_cast<std::size_t>(k)]),
              ia ? game::kOwnerOrdinateur : game::kOwnerMemeEcran);
  }

  std::unique_ptr<JoueurSolo> j;
  Mui* ui = nullptr;
};

TEST_P(HorsLigneEndToEnd, FromTheRegionToTheMatchWithEverySeatFilled) {
  const int format = GetParam();
  const int n = game::NbSieges(format);
  j = std::make_unique<JoueurSolo>(1280, 720);
  j->store().SetString("PlayerName", "Fanny");
  j->store().SetInt("niveau", 7);
  ui = OuvreLobby(*j);
  ASSERT_TRUE(ui);
  game::MLobby& ml = *j->eng().FindComponent<game::MLobby>();
  ASSERT_EQ(ui->Affichage, A::Region);

  // The region: the connection starts and finds no server; Back gives it up.
  Clique(&ui->canRegion->ContentRegion->transform().GetChild(0)->object());
  EXPECT_EQ(Progression::Region, 0);
  ASSERT_TRUE(j->te.RunUntil([&] { return ui->Affichage != A::Connexion; }, 60));
  Retour();
  ASSERT_EQ(ui->Affichage, A::Connexion);

  // Offline, the options, Back and offline again: the options are kept.
  Clique(ui->BoutonHorsLigne.get());
  ASSERT_EQ(ui->Affichage, A::CreerHorsLigne);
  for (int k = 0; k < format; ++k) Clique(game::Enfant(ui->CreerHorsLigne, 10));
  Clique(game::Enfant(ui->CreerHorsLigne, 11));
  Curseur(game::Enfant(ui->CreerHorsLigne, 6), 0.5f);
  const int grav = Progression::Grav;
  EXPECT_GT(grav, 0);
  EXPECT_EQ(Progression::Mode, format);
  EXPECT_EQ(Progression::Decor, 1);
  Retour();
  ASSERT_EQ(ui->Affichage, A::Connexion);
  Clique(ui->BoutonHorsLigne.get());
  EXPECT_EQ(Progression::Mode, format);
  EXPECT_EQ(Progression::Grav, grav);
  EXPECT_EQ(game::Enfant(ui->CreerHorsLigne, 6)->GetComponent<engine::Slider>()->value(), grav);

  // "Creer", Back that drops the seats, "Creer" again.
  Clique(game::Enfant(ui->CreerHorsLigne, 1));
  ASSERT_EQ(ui->Affichage, A::RoomHorsLigne);
  Retour();
  ASSERT_EQ(ui->Affichage, A::CreerHorsLigne);
  EXPECT_TRUE(ml.BoutonsEquipe.empty());
  Clique(game::Enfant(ui->CreerHorsLigne, 1));
  ASSERT_EQ(ui->Affichage, A::RoomHorsLigne);
  ASSERT_EQ(static_cast<int>(ml.BoutonsEquipe.size()), n);

  // A dialog left by Back with nothing chosen leaves its seat empty.
  Clique(Siege(1).Bouton.get());
  ASSERT_EQ(ui->Affichage, A::NouvelleIa);
  Retour();
  ASSERT_EQ(ui->Affichage, A::RoomHorsLigne);
  EXPECT_EQ(Siege(1).Affichage, game::TypeSiege::Vide);

  // Seats 1 to n-2 filled, the owner moved to the last seat, seat 0 filled.
  std::vector<std::string> noms(static_cast<std::size_t>(n));
  noms[static_cast<std::size_t>(n - 1)] = "Fanny";
  for (int k = 1; k <= n - 2; ++k) {
    noms[static_cast<std::size_t>(k)] = (k % 2 ? "Robot " : "Lucie ") + std::to_string(k);
    Remplit(k, k % 2 == 1, noms[static_cast<std::size_t>(k)]);
  }
  Clique(Siege(0).Bouton.get());
  ASSERT_EQ(ui->Affichage, A::Classe);
  Clique(Siege(n - 1).Bouton.get());
  ASSERT_EQ(ui->Affichage, A::RoomHorsLigne);
  EXPECT_EQ(Siege(n - 1)._nom, "Fanny");
  noms[0] = "ผู้เล่น";
  Remplit(0, false, noms[0]);

  // A computer seat reopened and left by Back keeps its player.
  if (n > 2) {
    Clique(Siege(1).Bouton.get());
    ASSERT_EQ(ui->Affichage, A::RetrouveIA);
    Retour();
    ASSERT_EQ(ui->Affichage, A::RoomHorsLigne);
    EXPECT_EQ(Siege(1)._nom, noms[1]);
  }

  // The sides: even seats white (left arrow), odd seats black.
  for (int k = 0; k < n; ++k) Clique(k % 2 ? Siege(k).flDroite.get() : Siege(k).flGauche.get());
  ASSERT_TRUE(ui->BoutonCommencerHL->GetComponent<engine::Button>()->interactable());
  const std::string owners = Placement::codeOwners;
  Clique(ui->BoutonCommencerHL.get());
  ASSERT_TRUE(j->te.RunUntil([&] { return j->eng().activeScene().number == 7; }, 300));
  ASSERT_EQ(static_cast<int>(Placement::ListeJeu.size()), n);
  for (int k = 0; k < n; ++k) {
    SCOPED_TRACE(k);
    const game::Mjoueur& p = *Placement::ListeJeu[static_cast<std::size_t>(k)];
    EXPECT_EQ(p.nom, noms[static_cast<std::size_t>(k)]);
    EXPECT_EQ(p.equ, k % 2 ? 2 : 1);
  }
  EXPECT_EQ(Placement::ListeJeu[static_cast<std::size_t>(n - 1)]->owner, 1);
  EXPECT_EQ(Placement::codeOwners, owners);
  EXPECT_EQ(Progression::Mode, format);
  EXPECT_EQ(Progression::Grav, grav);
  EXPECT_EQ(Progression::Decor, 1);
}

INSTANTIATE_TEST_SUITE_P(Formats, HorsLigneEndToEnd, ::testing::Values(0, 1, 2, 3));

}  // namespace
}  // namespace app
