// Players leaving an online match, played against the real room server in
// one process: this device's match, the room's other players bare clients.
// A leaver's seat goes to a computer named by the computers before it, which
// plays his turn a second later unless his ball was already thrown; the last
// other person's going switches the master offline with its points; the
// master's going, or this device's room lost, ends the match here with its
// points or, without the internet, the card; a stay in the background past
// 10 s of server time takes the card and leaves.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "multiplayer/equipes_manager.h"
#include "multiplayer/scene_multi.h"
#include "multiplayer_play/affiche_message.h"
#include "multiplayer_play/mui_jeu.h"
#include "profile/progression.h"
#include "room/messagerie.h"
#include "support/multiplayer/salle_fixture.h"

namespace game_test {
namespace {

using game::AfficheMessage;
using game::EquipesManager;
using game::Progression;
using T = AfficheMessage::Types;
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr int kLobby = 6;

class EquipesManagerTest : public SalleFixture {
 protected:
  EquipesManager& em() { return *eng().Find("Main")->GetComponent<EquipesManager>(); }
  AfficheMessage& am() { return *controleur().am; }
  std::string Nom(int siege) { return MultiManager::ListeJeu[static_cast<std::size_t>(siege)]->nom; }

  void Partie(const std::vector<int>& owners, int mode) {
    store().SetInt("tcarton", 4242);
    AssoitEnLigne(owners, mode);
    Charge();
    points = Progression::NiveauMj;
  }
  // The replacement messages a bare client sees from the master.
  void Ecoute(rt::Game& g, std::vector<std::string>& vus) {
    g.client.RegisterCalls(game::Messagerie::kIdentite,
                           {{"Clientremplacement", [&vus](const rt::CallContext& a) {
                               vus.push_back(std::get<std::string>(a.args[0]) + " > " +
                                             std::get<std::string>(a.args[1]));
                             }}});
  }
  void Quitte(int autre) {
    autres[static_cast<std::size_t>(autre)]->client.LeaveRoom();
  }
  bool AuSalon(int ms = 10000) {
    return Attends([&] { return eng().activeScene().number == kLobby; }, ms);
  }

  // The last case's match left as the match leaves, then a new server.
  void Recommence() {
    MultiManager::Fin = true;
    autres.clear();
    if (client && client->IsConnected()) client->Disconnect();
    serveur.reset();
  }

  int points = 0;
};

TEST_F(EquipesManagerTest, LeaversAreReplacedByComputersNamedInTurnAndTheLastSwitchesTheMasterOffline) {
  Salle(0, 2);
  std::vector<std::string> vus;
  Ecoute(*autres[1], vus);
  Partie({Ici(), Acteur(0), -1, Acteur(1)}, 2);
  Commence();
  const std::string premier = Nom(1), second = Nom(3);

  Quitte(0);
  ASSERT_TRUE(Attends([&] { return Nom(1) == "IA 0"; }));
  EXPECT_EQ(MultiManager::codeOwners, std::to_string(Ici()) + "|-2|-1|" + std::to_string(Acteur(1)) + "|0|0");
  EXPECT_EQ(MultiManager::ListeJeu[1]->owner, -2);
  EXPECT_EQ(MultiManager::ListeJeu[1]->actorNb, -2);
  EXPECT_FALSE(MultiManager::ModeHorsLigne) << "another person is still in the room";
  EXPECT_EQ(am().Etat(), T::Remplace);
  ASSERT_TRUE(Attends([&] { return !vus.empty(); }));
  EXPECT_EQ(vus, (std::vector<std::string>{premier + " > IA 0"})) << "the others see who took whose seat";
  EXPECT_TRUE(autres[1]->recorder.Saw("event 0 from " + std::to_string(Ici()))) << "the seat list sent again";
  EXPECT_TRUE(log.Contains("--- Replace supprime scores---")) << "the panels laid again";
  EXPECT_EQ(Progression::NiveauMj, points);

  te.RunSeconds(2.5);  // the message gone
  controleur().SetScorePartie(9, 4);  // the master's side leads past 7
  Quitte(1);
  ASSERT_TRUE(Attends([&] { return Nom(3) == "IA 1"; })) << "one computer before it";
  EXPECT_TRUE(MultiManager::ModeHorsLigne) << "the master goes on alone";
  EXPECT_TRUE(log.Contains("SWITCH HORS LIGNE"));
  EXPECT_EQ(Progression::NiveauMj, points + 2);
  EXPECT_EQ(am().Etat(), T::Remplace);
  EXPECT_TRUE(Attends([&] { return !client->IsConnected(); }));
  EXPECT_FALSE(MultiManager::Fin);
  EXPECT_EQ(eng().activeScene().number, 7);
}

TEST_F(EquipesManagerTest, TheLeaverToThrowIsPlayedASecondLaterAndNeverWhenHisBallIsAlreadyThrown) {
  const struct {
    const char* cas;
    bool lancee;
  } cas[] = {{"in hand", false}, {"already thrown", true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    Recommence();
    Salle(0, 2);
    Partie({Ici(), Acteur(0), -1, Acteur(1)}, 2);
    Commence(false);  // the black side first: the jack in the first remote player's hand
    ASSERT_EQ(Tour(), 1);
    SceneObject& coch = *MultiManager::Bec;
    // Released by the leaver just before he went: the master follows it moving.
    if (c.lancee) MultiManager::Mouvement = true;
    log.Clear();
    Quitte(0);
    ASSERT_TRUE(Attends([&] { return log.Contains("Nouveau joueur, joue"); }));
    te.RunSeconds(0.9);
    EXPECT_FALSE(log.Contains("Nouveau joueur: rien a lancer"));
    if (c.lancee) {
      EXPECT_TRUE(te.RunUntil([&] { return log.Contains("Nouveau joueur: rien a lancer"); }, 30));
    } else {
      EXPECT_FALSE(MultiManager::Lancer) << "not before the second";
      // The computer aims, then throws that same jack.
      ASSERT_TRUE(te.RunUntil([&] { return MultiManager::Lancer; }, 900));
      EXPECT_EQ(MultiManager::Bec.get(), &coch);
      EXPECT_FALSE(log.Contains("Nouveau joueur: rien a lancer"));
    }
  }
}

TEST_F(EquipesManagerTest, AnotherLeaverThanTheThrowerStartsNoThrow) {
  Salle(0, 2);
  Partie({Ici(), Acteur(0), -1, Acteur(1)}, 2);
  Commence();
  ASSERT_TRUE(Joue(0, 5));
  const auto lanceur = MultiManager::Jec;  // a white player
  log.Clear();
  Quitte(1);
  ASSERT_TRUE(Attends([&] { return Nom(3) == "IA 0"; }));
  te.RunSeconds(1.5);
  EXPECT_FALSE(log.Contains("Nouveau joueur"));
  EXPECT_EQ(MultiManager::Jec, lanceur);
  EXPECT_FALSE(MultiManager::Lancer);
}

TEST_F(EquipesManagerTest, TheMastersGoingEndsTheMatchOnEveryOtherDeviceWithItsPoints) {
  const struct {
    int blancs, noirs;
    bool fin;
    int gain;
  } cas[] = {{4, 9, false, 2}, {4, 7, false, 1}, {9, 4, false, 1}, {13, 4, true, 0}};
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.blancs) + "-" + std::to_string(c.noirs) + (c.fin ? " over" : ""));
    Recommence();
    Salle(1, 1);
    Partie({Acteur(0), Ici(), -2, Acteur(1)}, 2);  // this device's player on the black side
    controleur().SetScorePartie(c.blancs, c.noirs);
    MultiManager::Fin = c.fin;
    log.Clear();
    Quitte(0);
    ASSERT_TRUE(Attends([&] { return log.Contains("Master deconnecte"); }));
    EXPECT_TRUE(MultiManager::Fin);
    EXPECT_EQ(Progression::NiveauMj, points + c.gain);
    EXPECT_EQ(am().Etat(), T::MasterDeconnecte);
    EXPECT_FALSE(log.Contains("Remplace codes")) << "the old master is no ordinary leaver";
    te.RunSeconds(2.5);
    EXPECT_EQ(eng().activeScene().number, 7) << "the message shows for 3 s";
    EXPECT_TRUE(AuSalon());
    EXPECT_EQ(Progression::CartonTime, 0);
  }
}

// Dropped from its room, still connected, or its line gone with the server,
// with or without a network.
TEST_F(EquipesManagerTest, ARoomLostWithTheInternetEndsTheMatchAndWithoutItGivesTheCardUnlessWinning) {
  const struct {
    const char* cas;
    bool serveurParti;
    engine::NetworkReach reseau;
    int mien, autre;
    int gain;
    bool carton;
  } cas[] = {{"dropped from the room", false, engine::NetworkReach::None, 2, 5, 1, false},
             {"server gone, a network", true, engine::NetworkReach::LocalNetwork, 2, 5, 1, false},
             {"server gone, no network, behind", true, engine::NetworkReach::None, 2, 5, 0, true},
             {"server gone, no network, leading", true, engine::NetworkReach::None, 5, 2, 0, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    Recommence();
    store().SetInt("carton", 0);
    Salle(1, 0);
    Partie({Acteur(0), Ici()}, 0);  // this device's player on the black side
    device.reachability().Set(c.reseau);
    controleur().SetScorePartie(c.autre, c.mien);
    // The server says goodbye while the devices run on.
    std::thread arret;
    if (c.serveurParti) {
      arret = std::thread([this] { serveur->Stop(); });
    } else {
      autres[0]->client.CloseConnection(Ici());
    }
    const bool fin = Attends([&] { return MultiManager::Fin; });
    if (arret.joinable()) arret.join();
    ASSERT_TRUE(fin);
    EXPECT_EQ(Progression::NiveauMj, points + c.gain);
    EXPECT_EQ(Progression::CartonTime, c.carton ? 4242 : 0);
    EXPECT_TRUE(AuSalon());
  }
}

TEST_F(EquipesManagerTest, AwayInTheBackgroundPastTenSecondsOfServerTimeTakesTheCardAndLeaves) {
  const struct {
    const char* cas;
    std::int32_t depart, absence;
    bool horsLigne, deconnecte, part, carton;
  } cas[] = {
      {"10 s", 1000, 10000, false, false, false, false},
      {"10.001 s", 1000, 10001, false, false, true, true},
      {"10.001 s across the wrap", kMax - 4000, 10001, false, false, true, true},
      {"5 s across the wrap", kMax - 1000, 5000, false, false, false, false},
      {"past 10 s disconnected", 1000, 20000, false, true, false, true},
      {"offline", 1000, 60000, true, false, false, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    Recommence();
    store().SetInt("carton", 0);
    Salle(0, 1);
    Partie({Ici(), Acteur(0)}, 0);
    if (c.horsLigne) MultiManager::ModeHorsLigne = true;
    std::int32_t heure = c.depart;
    em().Horloge = [&heure] { return heure; };
    eng().NotifyApplicationPause(true);
    EXPECT_EQ(Progression::CartonTime, c.horsLigne ? 0 : 4242) << "the card at once, online";
    heure = static_cast<std::int32_t>(static_cast<std::uint32_t>(c.depart) + static_cast<std::uint32_t>(c.absence));
    if (c.deconnecte) {
      client->Disconnect();
      ASSERT_TRUE(Attends([&] { return !client->IsConnected(); }));
      MultiManager::Fin = false;  // as if the line went without a word
    }
    eng().NotifyApplicationPause(false);
    te.Step();
    EXPECT_EQ(Progression::CartonTime, c.carton ? 4242 : 0);
    EXPECT_EQ(am().Etat() == T::TimeoutBackground, c.part);
    te.RunSeconds(3.5);
    EXPECT_EQ(eng().activeScene().number == kLobby, c.part);
  }
}

TEST_F(EquipesManagerTest, AMatchOverGoesToTheBackgroundWithoutTheCard) {
  Salle(0, 1);
  Partie({Ici(), Acteur(0)}, 0);
  MultiManager::Fin = true;
  eng().NotifyApplicationPause(true);
  EXPECT_EQ(Progression::CartonTime, 0);
  EXPECT_EQ(em().timePause, 0);
}

}  // namespace
}  // namespace game_test
