// The offline set-up on the lobby scene, played through clicks on the real
// buttons: "Creer" in each format, the arrows, the owner's move through the
// seat choice, the start label and the start itself.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "lobby/lobby_fixture.h"
#include "lobby/player_ui_room.h"
#include "play/widgets.h"

namespace game_test {
namespace {

using game::Mui;
using game::Placement;
using game::PlayerUIRoom;
using game::Progression;
using game::TypeSiege;

// Drives the set-up by pointer events on the laid-out buttons, then reads the seat widgets, the
// owner codes and the records in Placement, which have to agree after each step.
class SiegesHorsLigneTest : public LobbyFixture {
 protected:
  // These profile values are what the owner's seat must show and what the start must hand on: name
  // "Moi", level 7, and gauges 0.6 and 0.4.
  void SetUp() override {
    Ouvre(1280, 720);
    Placement::ModeHorsLigne = true;
    Progression::PlayerName = "Moi";
    Progression::Niveau = 7;
    Progression::Boule = 0;
    Progression::JaugeTir = 0.6f;
    Progression::JaugePointe = 0.4f;
  }
  // Placement and Progression are static; the seats and the format would otherwise stay for the
  // next test.
  void TearDown() override {
    Placement::Reset();
    Progression::Mode = 0;
  }

  // Gives false for a null object or one hidden by itself or by a parent. True means that the
  // press was sent, not that the button accepted it, so callers check the effect.
  bool Clique(engine::SceneObject* o) {
    if (!o || !o->activeInHierarchy()) return false;
    // A frame first, so that the rectangle read next is laid out; down and up at its centre then
    // make one click.
    te.Step();
    const engine::Vec2 at = engine::RectTransform::Of(*o).worldRect().center();
    engine::EventSystem& events = engine::UiSystem::Of(eng()).events();
    events.PointerDown(engine::EventSystem::kMouse, at);
    events.PointerUp(engine::EventSystem::kMouse, at);
    te.Step();
    return true;
  }

  // The offline room of this format, built by its "Creer".
  void Cree(int mode) {
    // The format is set before the click, because "Creer" builds the seats from it.
    Progression::Mode = mode;
    Dessine(Mui::Affiche::CreerHorsLigne);
    ASSERT_TRUE(Clique(game::Enfant(ui().CreerHorsLigne, 1)));
  }
  PlayerUIRoom& Siege(int k) { return *ui().SiegeUi(k); }
  // What the new-player dialog would leave on a seat.
  void Remplit(int k, int owner, const std::string& nom) {
    // The owner code goes in first, then the texts, then the display kind that Afficheur draws.
    // The level is 10 + k, so seat 2 gets 12, which the start test finds again in the match list.
    ml().SetOwnerHorsligne(k, owner, false);
    Siege(k).SetTextesHorsligne({nom, 10 + k, k % 5, 0.25f * k, 0.5f});
    Siege(k).Affichage = TypeSiege::Info;
    Siege(k).Afficheur();
  }
  std::string Depart() { return Texte(ui().BoutonCommencerHL.get()); }
  bool DepartActif() { return ui().BoutonCommencerHL->GetComponent<engine::Button>()->interactable(); }
};

TEST_F(SiegesHorsLigneTest, CreerBuildsEachFormatsSeatsWithTheOwnerOnSeatZero) {
  struct Cas {
    int mode, sieges;
    float hauteur;
  };
  // Format, number of seats and seat height as a share of the screen: 0.1 * 720 = 72 pixels, or
  // 59.76 when six seats have to fit.
  for (const Cas& c : {Cas{0, 2, 0.1f}, Cas{1, 2, 0.1f}, Cas{2, 4, 0.1f}, Cas{3, 6, 0.083f}}) {
    SCOPED_TRACE(c.mode);
    // Each creation leaves Boule at 1, so it goes back to 0 before the next format.
    Progression::Boule = 0;
    Cree(c.mode);
    EXPECT_EQ(ui().Affichage, Mui::Affiche::RoomHorsLigne);
    ASSERT_EQ(ml().BoutonsEquipe.size(), static_cast<std::size_t>(c.sieges));
    ASSERT_EQ(Placement::Liste.size(), static_cast<std::size_t>(c.sieges));
    EXPECT_EQ(Placement::codeOwners, "1|0|0|0|0|0");
    EXPECT_EQ(Progression::Boule, 1);
    for (int k = 0; k < c.sieges; ++k) {
      const auto& r = engine::RectTransform::Of(*ml().BoutonsEquipe[k]);
      // Seats are stacked downwards from the first: with a height of 72, seat 3 lies at -216.
      EXPECT_NEAR(r.anchoredPosition().y, -c.hauteur * 720 * k, 0.01f);
      EXPECT_NEAR(r.sizeDelta().y, c.hauteur * 720, 0.01f);
      EXPECT_EQ(Siege(k).Affichage, k == 0 ? TypeSiege::Info : TypeSiege::Vide);
    }
    EXPECT_EQ(Siege(0)._nom, "Moi");
    EXPECT_EQ(Siege(0)._niv, 7);
    // The seat shows the value from before the creation, while Progression has already moved on to
    // 1.
    EXPECT_EQ(Siege(0)._boules, 0);
    EXPECT_EQ(Texte(Siege(0).textNom.get()), "Moi");
    EXPECT_EQ(Texte(Siege(1).textPret.get()), "Ajouter");
    // The owner is seated but has no side yet, and a player counts only once a side is chosen.
    EXPECT_EQ(Depart(), "Joueurs 0 / " + std::to_string(c.sieges));
    EXPECT_FALSE(DepartActif());
    // Each seat its own record.
    Placement::Liste[0].nom = "change";
    // If the list had been filled with one shared record, the name given to seat 0 would appear
    // here too.
    EXPECT_EQ(Placement::Liste[1].nom, "");
  }
}

TEST_F(SiegesHorsLigneTest, TheArrowsMoveTheSidesAndTheOwnerMovesThroughTheSeatChoice) {
  Cree(2);
  Remplit(1, -2, "Robot");
  Remplit(2, -1, "Ami");
  // The right arrow chooses side 2 and shifts that seat alone, by 0.05 * 720 = 36 pixels.
  ASSERT_TRUE(Clique(Siege(0).flDroite.get()));
  EXPECT_EQ(Siege(0).choixEquipe, 2);
  EXPECT_LT(engine::RectTransform::Of(*Siege(1).pivot).anchoredPosition().x, 1);
  EXPECT_NEAR(engine::RectTransform::Of(*Siege(0).pivot).anchoredPosition().x, 0.05f * 720, 0.01f);
  EXPECT_EQ(Depart(), "Joueurs 1 / 4");
  ASSERT_TRUE(Clique(Siege(1).flGauche.get()));
  ASSERT_TRUE(Clique(Siege(2).flDroite.get()));
  EXPECT_EQ(Depart(), "Joueurs 3 / 4");
  // All three players have a side, but seat 3 is empty, so the start stays off.
  EXPECT_FALSE(DepartActif());

  // The owner's seat starts the seat choice, an empty seat takes the owner.
  ASSERT_TRUE(Clique(Siege(0).Bouton.get()));
  EXPECT_EQ(ui().Affichage, Mui::Affiche::Classe);
  EXPECT_EQ(Siege(0).Affichage, TypeSiege::Retour);
  EXPECT_EQ(Siege(3).Affichage, TypeSiege::Remplacer);
  ASSERT_TRUE(Clique(Siege(3).Bouton.get()));
  EXPECT_EQ(ui().Affichage, Mui::Affiche::RoomHorsLigne);
  // Code 1 has moved from the first place to the fourth and left 0 behind; the robot and the
  // friend keep theirs.
  EXPECT_EQ(Placement::codeOwners, "0|-2|-1|1|0|0");
  EXPECT_EQ(Siege(3)._nom, "Moi");
  EXPECT_EQ(Siege(0)._nom, "");
  EXPECT_EQ(Siege(3).Affichage, TypeSiege::Info);
  EXPECT_EQ(Siege(0).Affichage, TypeSiege::Vide);
}

TEST_F(SiegesHorsLigneTest, TheStartHandsTheSeatsInOrderOrRefusesAnUnfinishedRoom) {
  Cree(2);
  Remplit(1, -2, "Robot");
  Remplit(2, -1, "Ami");
  // Seat 0 goes left and seats 1 and 2 right, which gives sides 1, 2 and 2.
  for (auto [k, droite] : {std::pair{0, false}, {1, true}, {2, true}}) ASSERT_TRUE(Clique(droite ? Siege(k).flDroite.get() : Siege(k).flGauche.get()));

  // An empty seat: refused.
  log.Clear();
  // Called directly, because the start button is not interactable yet; the refusal has to hold
  // without the button's help.
  ui().OnClick_StartOffline();
  EXPECT_TRUE(log.Contains("StartOffline refuse"));
  EXPECT_TRUE(Placement::ListeJeu.empty());

  // Unequal sides: refused.
  Remplit(3, -2, "Robot2");
  ASSERT_TRUE(Clique(Siege(3).flDroite.get()));
  // Four players with sides 1, 2, 2 and 2: the label still says 3, as one side has a player too
  // many.
  EXPECT_EQ(Depart(), "Joueurs 3 / 4");
  log.Clear();
  ui().OnClick_StartOffline();
  EXPECT_TRUE(log.Contains("StartOffline refuse"));

  // Back to the left: sides 1, 2, 2 and 1, two against two, and the label turns into the start.
  ASSERT_TRUE(Clique(Siege(3).flGauche.get()));
  EXPECT_EQ(Depart(), "Commencer");
  ASSERT_TRUE(DepartActif());
  // The match scene takes over, the seats still there.
  eng().scenes().Register(7, "onMj", [](engine::Engine&) {});
  // An empty scene 7 has been registered, so the start has something to load and the test can wait
  // for it.
  ASSERT_TRUE(Clique(ui().BoutonCommencerHL.get()));
  EXPECT_TRUE(log.Contains("StartOffline => code equipe: 1|2|2|1|0|0"));
  EXPECT_TRUE(te.RunUntil([&] { return eng().activeScene().number == 7; }, 200));
  EXPECT_TRUE(Placement::ModeHorsLigne);
  // The match list follows the seat order. Offline, actorNb repeats the owner code, and Ping and
  // nivMj are -1.
  ASSERT_EQ(Placement::ListeJeu.size(), 4u);
  const char* noms[] = {"Moi", "Robot", "Ami", "Robot2"};
  const int owners[] = {1, -2, -1, -2}, equipes[] = {1, 2, 2, 1};
  for (int k = 0; k < 4; ++k) {
    const game::Mjoueur& j = *Placement::ListeJeu[k];
    EXPECT_EQ(j.nom, noms[k]);
    EXPECT_EQ(j.owner, owners[k]);
    EXPECT_EQ(j.actorNb, owners[k]);
    EXPECT_EQ(j.equ, equipes[k]);
    EXPECT_EQ(j.Ping, -1);
    EXPECT_EQ(j.nivMj, -1);
  }
  EXPECT_FLOAT_EQ(Placement::ListeJeu[0]->j1, 0.6f);
  // The 10 + 2 given by Remplit.
  EXPECT_EQ(Placement::ListeJeu[2]->niv, 12);
}

TEST_F(SiegesHorsLigneTest, AnOnlineSeatsDetailTextByKindOfPlayerAndTheTeamShifts) {
  Placement::ModeHorsLigne = false;
  Dessine(Mui::Affiche::Room);
  ui().InitScrollRoom(3, true);
  ASSERT_EQ(ml().BoutonsEquipe.size(), 6u);
  struct Cas {
    int owner, boules, nivMj;
    const char* detail;
  };
  // A positive owner shows nivMj, even 0, whatever its boules. For -1 and -2, boules picks a word,
  // as 3 gives "Polyvalent" and 0 "Simple"; values outside the list, 5 and -1, leave the text
  // empty.
  const Cas cas[] = {{2, 1, 340, "340"}, {-2, 3, -1, "Polyvalent"}, {-1, 0, -1, "Simple"},
                     {-2, 5, -1, ""},    {-1, -1, -1, ""},           {4, 9, 0, "0"}};
  for (int k = 0; k < 6; ++k) {
    const Cas& c = cas[k];
    // The kind of player is read from the seat's record, so the owner has to be there before
    // SetTextes runs.
    Placement::Liste[static_cast<std::size_t>(k)].owner = c.owner;
    Siege(k).SetTextes("J" + std::to_string(k), 12, c.nivMj, c.boules, 0.5f, 0.5f);
    EXPECT_EQ(Texte(Siege(k).textBou.get()), c.detail) << k;
    EXPECT_EQ(Texte(Siege(k).textNiv.get()), "Niveau 12") << k;
  }
  // Each seat its own record: one seat's change reaches no other.
  Placement::Liste[0].nom = "A";
  for (int k = 1; k < 6; ++k) EXPECT_EQ(Placement::Liste[static_cast<std::size_t>(k)].nom, "") << k;

  // Side 1 lies 36 pixels to the left and side 2 as far to the right. Any other number, such as 7,
  // is centred but still kept in choixEquipe.
  const std::pair<int, float> decalages[] = {{1, -0.05f * 720}, {2, 0.05f * 720}, {0, 0}, {7, 0}};
  for (const auto& [equipe, x] : decalages) {
    Siege(2).Decale(equipe);
    EXPECT_EQ(Siege(2).choixEquipe, equipe);
    EXPECT_NEAR(engine::RectTransform::Of(*Siege(2).pivot).anchoredPosition().x, x, 0.01f) << equipe;
  }
}

}  // namespace
}  // namespace game_test
