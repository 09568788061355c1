// The coin toss of the multiplayer match, offline, called by clicks on the
// panel's own buttons: the flip, the face read as the coin comes down, the
// result framed and shown, and the first jack to the side it gives.
#include "multiplayer_play/piece_multi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "multiplayer_play/affiche_message.h"
#include "multiplayer_play/m_cam_plan.h"
#include "multiplayer_play/mui_jeu.h"
#include "profile/traductions.h"
#include "support/multiplayer/seating_fixture.h"

namespace game_test {
namespace {

using game::AfficheMessage;
using game::MCamPlan;
using game::PieceMulti;
using game::Traductions;
using T = AfficheMessage::Types;

class PieceMultiTest : public SeatingFixture {
 protected:
  void Ouvre(const std::vector<int>& owners = {1, -2}) {
    Assoit(owners, 0);
    Charge();
  }
  AfficheMessage& a() { return *controleur().am; }
  game::MuiJeu& ui() { return *controleur().mj; }
  SceneObject& Euro() { return *bm().Euro; }
  PieceMulti& Piece() { return *Euro().GetComponent<PieceMulti>(); }
  engine::Rigidbody& Corps() { return *Euro().GetComponent<engine::Rigidbody>(); }
  std::string Texte(AfficheMessage::Element e) {
    return a().UIMessage[static_cast<std::size_t>(e)]->GetComponent<engine::Text>()->text();
  }

  // A click of the mouse on the widget's centre, to whatever is drawn on top there.
  bool Clique(SceneObject* o) {
    if (!o || !o->activeInHierarchy()) return false;
    te.Step();
    const engine::Vec2 c = engine::RectTransform::Of(*o).worldRect().center();
    engine::EventSystem& events = engine::UiSystem::Of(eng()).events();
    events.PointerDown(engine::EventSystem::kMouse, c);
    events.PointerUp(engine::EventSystem::kMouse, c);
    te.Step();
    return true;
  }
  bool Clique(AfficheMessage::Element e) { return Clique(a().UIMessage[static_cast<std::size_t>(e)].get()); }
  SceneObject* EnfantPause(int i) {
    return &a().UIMessage[AfficheMessage::PauseBase]->transform().GetChild(i)->object();
  }

  // Runs until the coin has come down; false when it never does.
  bool Descend(int frames = 300) {
    te.Step();
    return te.RunUntil([&] { return !Piece().Turn; }, frames);
  }
  bool MarqueDessus() {
    return Euro().transform().GetChild(0)->object().transform().position().y > Euro().transform().position().y;
  }
};

TEST_F(PieceMultiTest, TheCoinWaitsHighAndRestsBelowTheReadingHeight) {
  Ouvre();
  EXPECT_EQ(MultiManager::Bec, bm().Euro) << "the coin is in hand from the start";
  EXPECT_GT(Euro().transform().position().y, PieceMulti::kHauteurTourne);
  EXPECT_EQ(Euro().transform().GetChild(0)->object().name(), "pile");
  EXPECT_FALSE(Corps().useGravity());
  Piece().Lance(true, true);
  ASSERT_TRUE(Descend());
  te.RunSeconds(3);
  EXPECT_LT(Euro().transform().position().y, MultiManager::kRegles.hauteurPiecePosee);
  EXPECT_GT(Euro().transform().position().y, game::BuildScene::kHautSol);
}

TEST_F(PieceMultiTest, TailsAndHeadsCalledByTheButtonsOneRightOneWrong) {
  std::vector<bool> justes;
  for (const bool pile : {true, false}) {
    Ouvre();
    ASSERT_EQ(a().Etat(), T::ChoixTos);
    EXPECT_EQ(Texte(AfficheMessage::TitreMessage), Traductions::Texte(0));
    ASSERT_TRUE(Clique(pile ? AfficheMessage::Bouton1 : AfficheMessage::Bouton2));
    EXPECT_EQ(a().Etat(), T::Vide);
    EXPECT_TRUE(a().choixTosFait);
    EXPECT_EQ(Piece().ChoixPile, pile);
    EXPECT_TRUE(Piece().LanceurBlanc) << "the master's player is white";
    te.RunSeconds(0.38);
    EXPECT_FALSE(Corps().useGravity()) << "the flip waits half a second";
    te.RunSeconds(0.15);
    EXPECT_TRUE(Corps().useGravity());
    EXPECT_TRUE(Piece().Turn);
    const float pas = Piece().Tourne - static_cast<float>(eng().time().timeSinceLevelLoad);
    EXPECT_GE(pas, 4.9f);
    EXPECT_LE(pas, 14.1f);
    ASSERT_TRUE(Descend());
    const bool dessus = MarqueDessus();
    EXPECT_EQ(Piece().Pile, dessus) << "read the first frame below";

    // A second later the result: the coin is framed first, then shown.
    ASSERT_TRUE(te.RunUntil([] { return MCamPlan::RecadrEuro; }, 45));
    EXPECT_NE(a().Etat(), T::ResultatTos);
    ASSERT_TRUE(te.RunUntil([&] { return a().Etat() == T::ResultatTos; }, 150));
    EXPECT_FALSE(MCamPlan::RecadrEuro);
    EXPECT_FALSE(MultiManager::TOS);
    const bool juste = dessus == pile;
    justes.push_back(juste);
    EXPECT_EQ(Texte(AfficheMessage::TitreMessage), Traductions::Texte(dessus ? 20 : 21));
    const int equipe = juste ? 1 : 2;
    ASSERT_TRUE(MultiManager::Jec);
    EXPECT_EQ(MultiManager::Jec->equ, equipe);
    EXPECT_EQ(Texte(AfficheMessage::TextMessage), MultiManager::Jec->nom + "\n" + Traductions::Texte(22));

    // Two seconds on, the first jack is in hand for that side.
    ASSERT_TRUE(te.RunUntil([&] { return MultiManager::Bec == bm().Coch; }, 75));
    EXPECT_EQ(a().Etat(), T::Vide);
    EXPECT_EQ(MultiManager::Jec->equ, equipe);
    EXPECT_NE(Euro().transform().position().z, 0) << "parked";
  }
  // The same seed flips the same face: one call was right, the other wrong.
  ASSERT_EQ(justes.size(), 2u);
  EXPECT_NE(justes[0], justes[1]);
}

TEST_F(PieceMultiTest, AFaceReadAsTheCoinComesDownStandsWhateverItShowsLater) {
  Ouvre();
  Piece().Lance(true, true);
  ASSERT_TRUE(Descend());
  const bool lu = Piece().Pile;
  // It bounces over and lies the other face up before the result is reported.
  Euro().transform().SetRotation(engine::Quat::Euler(lu ? 180 : 0, 0, 0));
  Euro().transform().SetPosition({0, game::BuildScene::kHautSol + 0.01f, 0});
  Corps().SetVelocity({});
  Corps().SetAngularVelocity({});
  te.RunSeconds(0.3);
  EXPECT_NE(MarqueDessus(), lu);
  ASSERT_TRUE(te.RunUntil([&] { return a().Etat() == T::ResultatTos; }, 150));
  EXPECT_EQ(Texte(AfficheMessage::TitreMessage), Traductions::Texte(lu ? 20 : 21));
  EXPECT_EQ(MultiManager::Jec->equ, lu ? 1 : 2);
}

TEST_F(PieceMultiTest, ACoinHeldUpIsReadWhereItLiesFiveSecondsAfterTheFlip) {
  Ouvre();
  ASSERT_TRUE(Clique(AfficheMessage::Bouton1));
  te.RunSeconds(0.55);
  const double lance = eng().time().timeSinceLevelLoad;
  // Caught in the air and held there.
  Corps().SetUseGravity(false);
  Corps().SetVelocity({});
  Corps().SetKinematic(true);
  te.RunSeconds(4.8);
  EXPECT_TRUE(Piece().Turn);
  ASSERT_TRUE(te.RunUntil([&] { return !Piece().Turn; }, 30));
  EXPECT_NEAR(eng().time().timeSinceLevelLoad - lance, 5, 0.1);
  EXPECT_GT(Euro().transform().position().y, 0.13f);
  EXPECT_TRUE(log.Contains("lue sur place"));
  ASSERT_TRUE(te.RunUntil([&] { return a().Etat() == T::ResultatTos; }, 150));
  ASSERT_TRUE(te.RunUntil([&] { return MultiManager::Bec == bm().Coch; }, 75)) << "the match goes on";
}

TEST_F(PieceMultiTest, ThePauseOpenedBeforeTheCallReturnsToIt) {
  Ouvre();
  ASSERT_TRUE(Clique(ui().BoutonPause.get()));
  EXPECT_EQ(a().Etat(), T::Pause);
  EXPECT_TRUE(AfficheMessage::Pause);
  EXPECT_FALSE(ui().UiBase->activeSelf());
  ASSERT_TRUE(Clique(EnfantPause(9)));  // Continue
  EXPECT_EQ(a().Etat(), T::ChoixTos);
  EXPECT_FALSE(AfficheMessage::Pause);
  EXPECT_TRUE(ui().UiBase->activeSelf());
  // Through the pause button both ways.
  ASSERT_TRUE(Clique(ui().BoutonPause.get()));
  ASSERT_TRUE(Clique(ui().BoutonPause.get()));
  EXPECT_EQ(a().Etat(), T::ChoixTos);
  EXPECT_FALSE(Piece().Turn);
  ASSERT_TRUE(Clique(AfficheMessage::Bouton2));
  EXPECT_FALSE(Piece().ChoixPile);
  // Once called, Continue only closes the menu.
  ASSERT_TRUE(Clique(ui().BoutonPause.get()));
  ASSERT_TRUE(Clique(EnfantPause(9)));
  EXPECT_EQ(a().Etat(), T::Vide);
}

TEST_F(PieceMultiTest, QuitThroughTheButtonsLeavesForTheLobby) {
  Ouvre();
  ASSERT_TRUE(Clique(ui().BoutonPause.get()));
  ASSERT_TRUE(Clique(EnfantPause(10)));  // Quit
  EXPECT_EQ(a().Etat(), T::ConfirmQuitte);
  ASSERT_TRUE(Clique(AfficheMessage::Bouton1));
  EXPECT_TRUE(MultiManager::Fin);
  EXPECT_TRUE(log.Contains("Quitte sans pub"));
}

TEST_F(PieceMultiTest, WithoutADevicePlayerTheTossIsThrownForTheBlackSide) {
  Ouvre({-2, -2});
  EXPECT_FALSE(MultiManager::Master);
  EXPECT_FALSE(MultiManager::Local);
  ASSERT_EQ(a().Etat(), T::ChoixTos);
  ASSERT_TRUE(Clique(AfficheMessage::Bouton1));
  EXPECT_FALSE(Piece().LanceurBlanc);
  ASSERT_TRUE(Descend());
  ASSERT_TRUE(te.RunUntil([&] { return a().Etat() == T::ResultatTos; }, 150));
  // An unset player counts as team 0: the call right gives the jack to black.
  ASSERT_TRUE(MultiManager::Jec);
  EXPECT_EQ(MultiManager::Jec->equ, Piece().Pile == Piece().ChoixPile ? 2 : 1);
  ASSERT_TRUE(te.RunUntil([&] { return MultiManager::Bec == bm().Coch; }, 75));
}

}  // namespace
}  // namespace game_test
