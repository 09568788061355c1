// The multiplayer message and pause panel on the match scene, offline unless
// a case says otherwise: what each state draws, what each message does in
// each state it can meet, the timers that close whatever is shown, and the
// buttons.
#include "multiplayer_play/affiche_message.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "multiplayer_play/m_cam_plan.h"
#include "multiplayer_play/mui_jeu.h"
#include "multiplayer_play/piece_multi.h"
#include "profile/progression.h"
#include "profile/traductions.h"
#include "support/multiplayer/seating_fixture.h"

namespace game_test {
namespace {

using game::AfficheMessage;
using game::Progression;
using game::Traductions;
using T = AfficheMessage::Types;
using A = AfficheMessage;

// Drives the panel by state and by message on an offline match scene and reads back its widgets,
// texts and flags. Ouvre loads the scene with recording hooks, Etat puts the panel straight into a
// state, and the cases then call a message or a button and step time past its timer. The offline
// mode and the yellow card's times are static and outlive a scene: TearDown clears the card's, and
// a case that leaves offline mode restores it itself.
class AfficheMessageTest : public SeatingFixture {
 protected:
  void TearDown() override {
    Progression::CartonTime = 0;
    Progression::TempCartonTime = 0;
  }

  // A singles match against the computer, the panel on its toss choice.
  void Ouvre() {
    Assoit({1, -2}, 0);
    Charge();
    a().cadre.PlacesPretes = [] { return true; };
    // Replaces the whole set of hooks; one not named here is left at its default. The recorders
    // write into envois, which Ouvre does not clear, so a case that opens several times sees what
    // all its rounds sent.
    a().mes = {.ClientChoixTos = [this](const std::string& n, bool p) { Envoi("TosClient", n, p); },
               .ClientResultatTos = [this](const std::string& n, bool p) { Envoi("TosResultatClient", n, p); },
               .EnvoiRemplacement = [this](const std::string& de, const std::string& par) {
                 envois.push_back("Clientremplacement " + de + " " + par);
               },
               .BouchonHorsLimite = [this](const std::string& m) { envois.push_back("BouchonHorsLimiteClient " + m); },
               .BouchonHorsLimiteSwitch = [this](const std::string& m) {
                 envois.push_back("BouchonHorsLimiteSwitchClient " + m);
               }};
  }
  void Envoi(const std::string& appel, const std::string& nom, bool pile) {
    envois.push_back(appel + " " + nom + (pile ? " pile" : " face"));
  }

  AfficheMessage& a() { return *controleur().am; }
  // Draws the state directly, past the message methods that decide whether to drop a message and
  // that start the timers, so a case can begin in a state without playing the way to it.
  void Etat(T t) {
    a().Affichage = static_cast<int>(t);
    a().Afficheur();
  }
  SceneObject* W(A::Element e) { return a().UIMessage[static_cast<std::size_t>(e)].get(); }
  std::set<A::Element> Montres() {
    std::set<A::Element> out;
    for (int e = 0; e < A::kWidgets; ++e)
      if (W(A::Element(e)) && W(A::Element(e))->activeInHierarchy()) out.insert(A::Element(e));
    return out;
  }
  // Reads the text whether or not the widget is shown, which some cases rely on while the pause
  // menu covers the message.
  std::string Texte(A::Element e) { return W(e)->GetComponent<engine::Text>()->text(); }
  float YTitre() { return engine::RectTransform::Of(*W(A::TitreMessage)).anchoredPosition().y; }
  bool Camera() { return a().cp->enabled(); }
  bool ImageCadre() { return controleur().mj->CadreTour->GetComponent<engine::UiImage>()->enabled(); }
  game::PieceMulti& Piece() { return *bm().Euro->GetComponent<game::PieceMulti>(); }
  static const std::string& Tx(int i) { return Traductions::Texte(i); }
  float H() { return eng().screen().size().y; }

  std::vector<std::string> envois;
};

using E = std::set<A::Element>;
const E kMessage{A::FondMessage, A::TitreMessage, A::TextMessage, A::CadreMessage};
const E kCorps{A::FondMessage, A::TextMessage, A::CadreMessage};
const E kQuestion{A::FondMessage, A::TitreMessage, A::Bouton1, A::Bouton2, A::CadreMessage};

struct Dessin {
  T etat;
  E montres;
  bool bloque, abaisse, vues;  // vues: the overhead camera and the turn-frame image stay on
};

TEST_F(AfficheMessageTest, EachStateDrawsItsWidgets) {
  const std::vector<Dessin> cas = {
      {T::Pause, {A::PauseBase}, true, false, false},
      {T::Remplace, kCorps, false, false, true},
      {T::ChoixTos, kQuestion, false, false, true},
      {T::Vide, {}, false, false, true},
      {T::MasterDeconnecte, kMessage, false, true, true},
      {T::ConfirmQuitte, kQuestion, true, false, false},
      {T::TimeOut, {A::FondMessage, A::BouleEnMoins, A::TextMessage, A::CadreMessage}, false, true, true},
      {T::ChoixTosClient, kCorps, false, false, true},
      {T::ResultatTos, kMessage, false, true, true},
      {T::BouchonHorsLimite, kMessage, false, true, true},
      {T::RemplaceBouchonHorsLimite, kMessage, false, true, true},
      {T::ChoixGyroTactile, {A::FondGyro, A::CadreGyro}, true, false, false},
      {T::TestGyro, {A::FondGyro, A::CadreGyro}, true, false, false},
      {T::TOSAuto, kMessage, false, true, true},
      {T::SwitchHorsLigne, kMessage, false, true, true},
      {T::FinDePartie, kMessage, false, true, true},
      {T::ConfirmQuittePerd,
       {A::FondMessage, A::TitreMessage, A::Bouton1, A::Bouton2, A::CadreMessage, A::FondCoupe, A::CadreCoupe,
        A::TextCoupe, A::ImageCoupe, A::CartonJaune},
       true, false, false},
      {T::FinDePartieGagne, kMessage, false, true, true},  // offline: no bubble
      {T::TimeoutBackground, kCorps, false, false, true},
      {T::MessageBouchonHorsLimiteClient, kMessage, false, true, true},
      {T::MessageSwitchBouchonClient, kMessage, false, true, true},
      {T::RemplacementClient, kCorps, false, true, true},
  };
  // One row per state: a state added to the enum and its count without a row here stops the case.
  ASSERT_EQ(cas.size(), static_cast<std::size_t>(A::kTypes));
  Ouvre();
  EXPECT_EQ(a().Etat(), T::ChoixTos);
  for (const Dessin& c : cas) {
    // Drawn over the pause menu, so that every state hides what it does not use.
    Etat(T::Pause);
    Etat(c.etat);
    const char* nom = A::Nom(c.etat);
    EXPECT_EQ(Montres(), c.montres) << nom;
    EXPECT_EQ(A::Pause, c.bloque) << nom;
    EXPECT_EQ(A::Dans(A::kBloquants, c.etat), c.bloque) << nom;
    EXPECT_FLOAT_EQ(YTitre(), (c.abaisse ? -0.02f : 0.01f) * H()) << nom;
    EXPECT_EQ(Camera(), c.vues) << nom;
    EXPECT_EQ(ImageCadre(), c.vues) << nom;
    EXPECT_EQ(A::TestGyro, c.etat == T::TestGyro) << nom;
    EXPECT_TRUE(envois.empty()) << nom;
  }
  // The pause menu's children, and the match screen under the empty state.
  Etat(T::Pause);
  for (int i = 0; i < A::kEnfantsPause; ++i)
    EXPECT_TRUE(W(A::PauseBase)->transform().GetChild(i)->object().activeInHierarchy()) << i;
  Etat(T::Vide);
  EXPECT_TRUE(controleur().mj->UiBase->activeSelf());
  EXPECT_TRUE(controleur().mj->Conteneur()->activeSelf());
}

// One message, with the states that drop it and what it shows otherwise.
struct Operation {
  std::string nom;
  std::function<void(A&)> appel;
  // Starting states in which the call must change nothing and start no timer; with an empty set
  // the message is shown whatever was open.
  std::set<T> supprime;
  T etat;
  std::function<std::string()> corps;  // empty: not checked
  double duree;                        // then state 3; 0: it stays
};

// Built afresh at each call, and already while the tests are being registered, before a scene
// exists. The expected body is therefore a function, read when a case compares it and not when the
// table is made.
std::vector<Operation> Operations() {
  const std::set<T> bloquants{T::Pause, T::ConfirmQuitte, T::ChoixGyroTactile, T::TestGyro, T::ConfirmQuittePerd};
  // The pause and the two confirmations, without the control choice and the gyro test: a message
  // with this set takes over from those two.
  const std::set<T> petits{T::Pause, T::ConfirmQuitte, T::ConfirmQuittePerd};
  const auto tx = [](int i) { return Traductions::Texte(i); };
  return {
      {"AfficheTimeOut", [](A& a) { a.AfficheTimeOut("Zoe", false); }, bloquants, T::TimeOut,
       [tx] { return "Zoe\n" + tx(18); }, 1},
      {"AfficheBouchonHosLimite", [](A& a) { a.mm->TentativesBouchon = 2; a.AfficheBouchonHosLimite(); }, bloquants,
       T::BouchonHorsLimite, [] { return std::string("2 / 3"); }, 1},
      {"AfficheBouchonHorsLimiteClient", [](A& a) { a.AfficheBouchonHorsLimiteClient("1"); }, petits,
       T::MessageBouchonHorsLimiteClient, [] { return std::string("1 / 3"); }, 1},
      {"AfficheRemplaceBouchon", [](A& a) { a.AfficheRemplaceBouchon("Ana"); }, bloquants,
       T::RemplaceBouchonHorsLimite, [tx] { return "Ana\n" + tx(22); }, 1},
      {"AfficheSwitchBouchonClient", [](A& a) { a.AfficheSwitchBouchonClient("Ana"); }, bloquants,
       T::MessageSwitchBouchonClient, [tx] { return "Ana\n" + tx(22); }, 1},
      {"AfficheRemplacementClient", [](A& a) { a.AfficheRemplacementClient("Ana", "IA 2"); }, bloquants,
       T::RemplacementClient, [tx] { return "IA 2" + tx(3) + "\nAna"; }, 1},
      {"AfficheTosClient", [](A& a) { a.AfficheTosClient("Ana", true); }, bloquants, T::ChoixTosClient,
       [tx] { return "Ana\n" + tx(19) + "\n" + tx(20); }, 1},
      {"AfficheSwitchorsLigne", [](A& a) { a.AfficheSwitchorsLigne(); }, {}, T::SwitchHorsLigne,
       [tx] { return tx(44); }, 1},
      {"AfficheTimeoutBackground", [](A& a) { a.AfficheTimeoutBackground(); }, {}, T::TimeoutBackground,
       [tx] { return tx(48); }, 0},
      {"AfficheFinDePartie lost", [](A& a) { a.AfficheFinDePartie(false); }, {}, T::FinDePartie,
       [tx] { return tx(47); }, 5},
      {"AfficheFinDePartie won", [](A& a) { a.AfficheFinDePartie(true); }, {}, T::FinDePartieGagne,
       [tx] { return tx(46); }, 5},
      {"AfficheMasterDeconnecte", [](A& a) { a.AfficheMasterDeconnecte(false); }, {}, T::MasterDeconnecte,
       [tx] { return tx(5); }, 3},
  };
}

// One suite per message, so that the messages run in parallel.
class MessageParEtat : public AfficheMessageTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(MessageParEtat, EachMessageInEachStateItCanMeet) {
  // The five blocking states and three that block none of these messages. MasterDeconnecte is
  // among the three: it stops a replacement, which has its own case below, but nothing in this
  // table.
  const std::vector<T> avant = {T::Vide,      T::Pause,          T::ConfirmQuitte,     T::ChoixGyroTactile,
                                T::TestGyro,  T::ConfirmQuittePerd, T::MasterDeconnecte, T::ChoixTos};
  const Operation op = Operations().at(GetParam());
  for (T depart : avant) {
    const std::string cas = op.nom + " in " + A::Nom(depart);
    Ouvre();
    Etat(depart);
    op.appel(a());
    const bool supprime = op.supprime.count(depart) > 0;
    if (supprime) {
      EXPECT_EQ(a().Etat(), depart) << cas;
      // Longer than the message would have stayed: with 1 s the wait is 1.2 s, by which time a
      // timer started by mistake would have emptied the panel.
      te.RunSeconds(std::max(op.duree, 1.0) + 0.2);
      EXPECT_EQ(a().Etat(), depart) << cas << ": no timer";
      EXPECT_FALSE(MultiManager::Fin) << cas;
      continue;
    }
    EXPECT_EQ(a().Etat(), op.etat) << cas;
    // A message that takes over from a blocking state also has to lift the pause.
    EXPECT_EQ(A::Pause, false) << cas;
    if (op.corps) {
      EXPECT_EQ(Texte(A::TextMessage), op.corps()) << cas;
    }
    if (op.duree == 0) {
      // Outlasts the longest timer of the table, 5 s, to show that this message has none.
      te.RunSeconds(5.2);
      EXPECT_EQ(a().Etat(), op.etat) << cas;
      continue;
    }
    // Brackets the timer: for 1 s, still shown at 0.9 s and gone at 1.1 s.
    te.RunSeconds(op.duree - 0.1);
    EXPECT_EQ(a().Etat(), op.etat) << cas;
    te.RunSeconds(0.2);
    EXPECT_EQ(a().Etat(), T::Vide) << cas;
    // Only the endings leave the match.
    EXPECT_EQ(MultiManager::Fin, op.duree >= 3) << cas;
    EXPECT_TRUE(envois.empty()) << cas << ": offline, nothing is sent";
  }
}

INSTANTIATE_TEST_SUITE_P(Messages, MessageParEtat, ::testing::Range<std::size_t>(0, Operations().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& p) {
                           // A test name may hold letters, digits and underscores but no space, so
                           // "AfficheFinDePartie lost" becomes AfficheFinDePartie_lost.
                           std::string nom = Operations().at(p.param).nom;
                           std::replace(nom.begin(), nom.end(), ' ', '_');
                           return nom;
                         });

TEST_F(AfficheMessageTest, AReplacementIsDroppedInTheSmallerSetAndWhileTheMasterIsGone) {
  for (T depart : {T::Vide, T::Pause, T::ConfirmQuitte, T::ConfirmQuittePerd, T::ChoixGyroTactile,
                   T::MasterDeconnecte}) {
    Ouvre();
    Etat(depart);
    a().AfficheRemplace("Ana", "IA 2", false);
    // Of the blocking states tried, the control choice gives way while the pause and both
    // confirmations do not. MasterDeconnecte is not a blocking state, yet it must stay too, since
    // it leads out of the match.
    const bool garde = depart == T::Vide || depart == T::ChoixGyroTactile;
    EXPECT_EQ(a().Etat(), garde ? T::Remplace : depart) << A::Nom(depart);
    if (!garde) continue;
    EXPECT_EQ(Texte(A::TextMessage), "IA 2" + Tx(3) + "\nAna");
    // Offline, the match has gone offline: the switch message, then nothing.
    te.RunSeconds(2.05);
    // The chain takes 2 s for the replacement and 1 s for the switch message; each wait passes its
    // mark by 0.05 s.
    EXPECT_EQ(a().Etat(), T::SwitchHorsLigne);
    EXPECT_EQ(Texte(A::TextMessage), Tx(44));
    te.RunSeconds(1.05);
    EXPECT_EQ(a().Etat(), T::Vide);
  }
  EXPECT_TRUE(log.Contains("Affichage = MasterDeconnecte ===> Remplace annulé"));
}

TEST_F(AfficheMessageTest, TheCupBonusOnAReplacementAndOnTheMasterGone) {
  for (const bool maitre : {false, true}) {
    Ouvre();
    Etat(T::Vide);
    if (maitre)
      a().AfficheMasterDeconnecte(true);
    else
      a().AfficheRemplace("Ana", "IA 2", true);
    EXPECT_FALSE(A::CoupePlusHuit);
    EXPECT_TRUE(W(A::FondCoupe)->activeSelf());
    EXPECT_EQ(Texte(A::TextCoupe), "+1");
    const std::string corps = maitre ? Tx(5) : "IA 2" + Tx(3) + "\nAna";
    // The bonus text brings its own blank line: Tx(52) begins with two line feeds, so it is joined
    // to the body without a separator.
    EXPECT_EQ(Texte(A::TextMessage), corps + Tx(52));
    EXPECT_EQ(Tx(52).substr(0, 2), "\n\n");
    // Once shown, the bonus is gone: the next replacement has none.
    if (maitre) continue;
    // The replacement's 2 s and the switch message's 1 s have to be over before the next one; 3.2
    // s passes both.
    te.RunSeconds(3.2);
    a().AfficheRemplace("Bob", "IA 3", false);
    EXPECT_FALSE(W(A::FondCoupe)->activeSelf());
    EXPECT_EQ(Texte(A::TextMessage), "IA 3" + Tx(3) + "\nBob");
  }
}

// The tint sits on the first child of BouleEnMoins and is set again at each message: full white
// for true, half grey for false.
TEST_F(AfficheMessageTest, TheTurnMissedBallIsTintedBySide) {
  Ouvre();
  auto* boule = W(A::BouleEnMoins)->transform().GetChild(0)->object().GetComponent<engine::UiImage>();
  a().AfficheTimeOut("Ana", true);
  EXPECT_EQ(boule->color(), (engine::Color{1, 1, 1, 1}));
  te.RunSeconds(1.1);
  a().AfficheTimeOut("Bob", false);
  EXPECT_EQ(boule->color(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(AfficheMessageTest, ATimerClosesALaterMessageAndABlockingState) {
  Ouvre();
  Etat(T::Vide);
  a().AfficheTimeOut("Ana", true);
  te.RunSeconds(0.5);
  // A running timer is not cancelled by a later message. The first one, started at 0, falls due at
  // 1 s, and 0.5 + 0.55 s is past it, while the second message alone would have stayed until 1.5
  // s.
  a().AfficheBouchonHorsLimiteClient("2");
  EXPECT_EQ(a().Etat(), T::MessageBouchonHorsLimiteClient);
  te.RunSeconds(0.55);
  EXPECT_EQ(a().Etat(), T::Vide) << "closed 0.5 s after it appeared, by the first one's timer";

  a().AfficheTimeOut("Ana", true);
  te.RunSeconds(0.5);
  // The same with the pause menu: opened at 0.5 s, it is closed by the 1 s timer and its flag
  // lowered, though nobody left the pause.
  controleur().mj->RetourPause();
  EXPECT_EQ(a().Etat(), T::Pause);
  EXPECT_TRUE(A::Pause);
  te.RunSeconds(0.55);
  EXPECT_EQ(a().Etat(), T::Vide);
  EXPECT_FALSE(A::Pause);
}

// A result the panel does not show must still carry the match on: the first jack comes two seconds
// after it, whatever menu is open. The checks at 1.9 and 2.1 s bracket that delay.
TEST_F(AfficheMessageTest, TheTossResultWhilePausedStillStartsTheFirstMene) {
  for (T ouvert : {T::Pause, T::ConfirmQuitte, T::ChoixGyroTactile, T::TestGyro}) {
    Ouvre();
    Etat(ouvert);
    controleur().FinTos(true, {}, true);
    ASSERT_TRUE(te.RunUntil([] { return !game::MCamPlan::RecadrEuro; }, 90));
    // The coin's framing has just ended; one more frame lets the result reach the panel.
    te.Step();
    EXPECT_EQ(a().Etat(), ouvert);
    te.RunSeconds(1.9);
    EXPECT_NE(MultiManager::Bec, bm().Coch);
    te.RunSeconds(0.2);
    EXPECT_EQ(MultiManager::Bec, bm().Coch) << A::Nom(ouvert) << ": the first jack is in hand";
    // The smaller set stays open; the control choice and the test give way.
    const bool reste = ouvert == T::Pause || ouvert == T::ConfirmQuitte;
    EXPECT_EQ(a().Etat(), reste ? ouvert : T::Vide) << A::Nom(ouvert);
  }
}

TEST_F(AfficheMessageTest, TheAutomaticChoiceWhilePausedStillThrowsTheCoin) {
  for (T ouvert : {T::Vide, T::Pause}) {
    Ouvre();
    MultiManager::Master = nullptr;  // an all-computer seating has none
    Etat(ouvert);
    a().AfficheChoixTosAuto();
    EXPECT_TRUE(a().choixTosFait);
    EXPECT_TRUE(Piece().ChoixPile);
    EXPECT_FALSE(Piece().LanceurBlanc);
    // Under the pause the state stays put, yet the texts are written and the coin is chosen and
    // thrown. By 1.1 s the timer has emptied the panel, pause menu included.
    EXPECT_EQ(a().Etat(), ouvert == T::Vide ? T::TOSAuto : T::Pause);
    EXPECT_EQ(Texte(A::TitreMessage), Tx(20));
    EXPECT_EQ(Texte(A::TextMessage), Tx(42));
    te.RunSeconds(0.6);
    EXPECT_TRUE(Piece().Turn) << "flipped";
    te.RunSeconds(0.5);
    EXPECT_EQ(a().Etat(), T::Vide) << A::Nom(ouvert);
  }
  EXPECT_TRUE(log.Contains("Lance piece: equipe du maitre 0, lanceur noir"));
}

TEST_F(AfficheMessageTest, TheButtonsDoNothingOutsideTheirStates) {
  // Nineteen of the 22 states remain once the three that use the buttons are skipped. The scene is
  // loaded anew for each button, so that one press cannot hide the effect of the other.
  for (int n = 0; n < A::kTypes; ++n) {
    const T t = T(n);
    if (t == T::ChoixTos || t == T::ConfirmQuitte || t == T::ConfirmQuittePerd) continue;
    for (const bool premier : {true, false}) {
      Ouvre();
      Etat(t);
      if (premier)
        a().RetourBouton1();
      else
        a().RetourBouton2();
      EXPECT_EQ(a().Etat(), t) << A::Nom(t);
      EXPECT_FALSE(a().choixTosFait) << A::Nom(t);
      // Long enough for a coin thrown by mistake to be turning, as the automatic choice shows with
      // the same wait.
      te.RunSeconds(0.6);
      EXPECT_FALSE(Piece().Turn) << A::Nom(t);
      EXPECT_FALSE(MultiManager::Fin) << A::Nom(t);
    }
  }
}

TEST_F(AfficheMessageTest, TheConfirmationSaysNoBackToThePauseMenu) {
  Ouvre();
  a().RetourQuitter();
  EXPECT_EQ(a().Etat(), T::ConfirmQuitte) << "offline, no yellow card to fear";
  EXPECT_EQ(Texte(A::TitreMessage), Tx(15));
  EXPECT_EQ(W(A::Bouton1)->transform().GetChild(0)->object().GetComponent<engine::Text>()->text(), Tx(16));
  EXPECT_EQ(W(A::Bouton2)->transform().GetChild(0)->object().GetComponent<engine::Text>()->text(), Tx(17));
  a().RetourBouton2();
  EXPECT_EQ(a().Etat(), T::Pause);
  EXPECT_FALSE(MultiManager::Fin);
}

// Quitting online, as the confirmation's Yes finds the match.
struct Quitte {
  std::string nom;
  // The score by side; the local player sits on the first, so blanc is his own.
  int blanc, noir;
  bool fin;
  T confirmation;
  int carton;  // the yellow card's start afterwards
  int points;  // the multiplayer points afterwards
};

TEST_F(AfficheMessageTest, QuittingOnlineGivesThePointBackOrTheYellowCard) {
  // Values far apart, so that a cleared card, the old one and the new one cannot be taken for each
  // other.
  constexpr int kJoint = 4242, kAvant = 777, kPoints = 10;
  // A level score counts as behind: 5 to 5 unfinished starts the card at 4242, as 3 to 7 does.
  // Leading gives one point back, 10 to 11, and clears the card. Once the match is over the points
  // stay and the card goes to 0, won or lost, although the confirmation of a lost one still shows
  // the warning.
  const std::vector<Quitte> cas = {
      {"behind", 3, 7, false, T::ConfirmQuittePerd, kJoint, kPoints},
      {"level", 5, 5, false, T::ConfirmQuittePerd, kJoint, kPoints},
      {"leading", 8, 2, false, T::ConfirmQuitte, 0, kPoints + 1},
      {"over, lost", 4, 13, true, T::ConfirmQuittePerd, 0, kPoints},
      {"over, won", 13, 4, true, T::ConfirmQuitte, 0, kPoints},
  };
  for (const Quitte& c : cas) {
    Ouvre();
    MultiManager::ModeHorsLigne = false;
    MultiManager::Local = MultiManager::ListeJeu[0];
    controleur().SetScorePartie(c.blanc, c.noir);
    MultiManager::Fin = c.fin;
    Progression::SetCartonTime(kAvant);
    Progression::TempCartonTime = kJoint;
    Progression::SetNiveauMj(kPoints);
    a().RetourQuitter();
    EXPECT_EQ(a().Etat(), c.confirmation) << c.nom;
    EXPECT_EQ(W(A::CartonJaune)->activeInHierarchy(), c.confirmation == T::ConfirmQuittePerd) << c.nom;
    EXPECT_EQ(Texte(A::TextCoupe), "-1") << c.nom;
    a().RetourBouton1();
    EXPECT_EQ(Progression::CartonTime, c.carton) << c.nom;
    // The stored value has to follow the static one, or the next start would read a different
    // card.
    EXPECT_EQ(store().GetInt("carton"), c.carton) << c.nom;
    EXPECT_EQ(Progression::NiveauMj, c.points) << c.nom;
    EXPECT_TRUE(MultiManager::Fin) << c.nom;
    // Restored inside the loop, because the next Ouvre is meant to load an offline match.
    MultiManager::ModeHorsLigne = true;
  }
}

TEST_F(AfficheMessageTest, QuittingOfflineJustLeavesForTheLobby) {
  Ouvre();
  Progression::SetCartonTime(55);
  Progression::SetNiveauMj(9);
  // Behind by 2 to 9, which online would bring the warning and the card; offline the card's start
  // and the points stay as they were, and the card is not even cleared.
  controleur().SetScorePartie(2, 9);
  a().RetourQuitter();
  a().RetourBouton1();
  EXPECT_TRUE(MultiManager::Fin);
  EXPECT_EQ(Progression::CartonTime, 55);
  EXPECT_EQ(Progression::NiveauMj, 9);
  EXPECT_TRUE(log.Contains("Quitte sans pub"));
}

TEST_F(AfficheMessageTest, OnlineTheOffSideCountIsSentOnAndAClientLearnsTheTossIsOver) {
  Ouvre();
  // Changed after the load and with no room joined, so this device is online without being the
  // master.
  MultiManager::ModeHorsLigne = false;
  Etat(T::Vide);
  controleur().TentativesBouchon = 1;
  a().AfficheBouchonHosLimite();
  a().AfficheRemplaceBouchon("Ana");
  EXPECT_EQ(envois, (std::vector<std::string>{"BouchonHorsLimiteClient 1", "BouchonHorsLimiteSwitchClient Ana"}));
  // Not the room's master: nothing of the toss or the replacements goes out.
  envois.clear();
  MultiManager::TOS = true;
  a().AfficheResultatTos(false, "Ana");
  EXPECT_FALSE(MultiManager::TOS);
  EXPECT_EQ(Texte(A::TitreMessage), Tx(21));
  EXPECT_EQ(Texte(A::TextMessage), "Ana\n" + Tx(22));
  te.RunSeconds(2.1);
  a().AfficheRemplace("Ana", "IA 2", false);
  EXPECT_TRUE(envois.empty());
  // Dropped in a blocking state: nothing is sent on either.
  Etat(T::Pause);
  a().AfficheBouchonHosLimite();
  EXPECT_TRUE(envois.empty());
  MultiManager::ModeHorsLigne = true;
}

}  // namespace
}  // namespace game_test
