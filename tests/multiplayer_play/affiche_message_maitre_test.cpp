// The panel on the room's master device, in a room of the real room server
// on 127.0.0.1: its toss and replacements go out through the messenger's
// hooks, and its turn frame is put on the master's seat for the choice.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/realtime/client_fixture.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "multiplayer_play/affiche_message.h"
#include "support/multiplayer/seating_fixture.h"

namespace game_test {
namespace {

using game::AfficheMessage;
using T = AfficheMessage::Types;

// Plays the master of a two-player online room against a server thread on this machine and checks
// what the panel asks to be sent. SetUp connects the client and creates the room, Ouvre seats the
// player and swaps the panel's hooks for recorders, and each recorded call lands in envois as one
// string. Comparing whole lists makes the order of the calls count as well as their content.
class PanneauMaitre : public SeatingFixture {
 protected:
  void SetUp() override {
    serveur = std::make_unique<engine::realtime::ServerThread>(dir.path() / "serveur");
    ASSERT_TRUE(serveur->started());
    client = &eng().AddSystem<engine::realtime::RealtimeClient>();
    client->Connect({.server = serveur->address(), .fixedRegion = "", .nickname = "Marius", .userId = "u1",
                     .secret = "s1", .gameVersion = "6.6.4", .syncedSceneLoad = true});
    ASSERT_TRUE(Attends([&] { return client->IsConnected(); }));
    engine::realtime::RoomOptions options;
    options.maxPlayers = 2;
    options.publishUserId = true;
    client->CreateRoom("r", options);
    ASSERT_TRUE(Attends([&] { return client->IsMasterClient(); }));
  }
  // Waits up to a second for the disconnect while the server thread still runs, since serveur is
  // destroyed later, with the fixture. ModeHorsLigne is static: Ouvre clears it, and left false it
  // would put the next test of this process online.
  void TearDown() override {
    if (client->IsConnected()) client->Disconnect();
    Attends([&] { return !client->IsConnected(); }, 1000);
    MultiManager::ModeHorsLigne = true;
  }

  // The server works in its own thread, so the limit is wall-clock time and not a number of
  // frames. The condition is tested before the clock, so one that already holds returns true
  // without a step.
  bool Attends(const std::function<bool()>& fait, int ms = 5000) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!fait()) {
      if (std::chrono::steady_clock::now() > fin) return false;
      te.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // This device's player in seat 1, after a computer; the hooks recording.
  void Ouvre() {
    Assoit({-2, client->LocalActor()}, 0);
    // Cleared before the load, so that the scene starts up as an online match; the hooks follow
    // the load because a() is the loaded scene's panel.
    MultiManager::ModeHorsLigne = false;
    eng().LoadSceneNow(game::SceneMulti::kNumero);
    AfficheMessage& am = a();
    am.mes.ClientChoixTos = [this](const std::string& n, bool p) { envois.push_back("TosClient " + n + (p ? " pile" : " face")); };
    am.mes.ClientResultatTos = [this](const std::string& n, bool p) {
      envois.push_back("TosResultatClient " + n + (p ? " pile" : " face"));
    };
    am.mes.EnvoiRemplacement = [this](const std::string& de, const std::string& par) {
      envois.push_back("Clientremplacement " + de + " " + par);
    };
    am.cadre.PlacesPretes = [this] { return pretes; };
    am.cadre.ChangePlaceTOS = [this](int siege) { envois.push_back("ChangePlaceTOS " + std::to_string(siege)); };
    am.cadre.StopTime = [this] { envois.push_back("StopTime"); };
    te.Step(2);
  }
  AfficheMessage& a() { return *controleur().am; }
  // Goes through the event system at the widget's centre instead of calling the button's method,
  // so the button itself has to receive the click; the step lets the panel act on it.
  void Clique(AfficheMessage::Element e) {
    const engine::Vec2 c = engine::RectTransform::Of(*a().UIMessage[static_cast<std::size_t>(e)]).worldRect().center();
    engine::EventSystem& events = engine::UiSystem::Of(eng()).events();
    events.PointerDown(engine::EventSystem::kMouse, c);
    events.PointerUp(engine::EventSystem::kMouse, c);
    te.Step();
  }

  std::unique_ptr<engine::realtime::ServerThread> serveur;
  engine::realtime::RealtimeClient* client = nullptr;
  std::vector<std::string> envois;
  bool pretes = false;
};

TEST_F(PanneauMaitre, TheTossAndAReplacementGoOutFromTheMaster) {
  Ouvre();
  ASSERT_EQ(a().Etat(), T::ChoixTos);
  ASSERT_TRUE(MultiManager::Master);
  const std::string nom = MultiManager::Master->nom;
  // The turn frame goes to the master's seat once it knows the places.
  EXPECT_TRUE(envois.empty());
  // Ouvre's two frames ran with the places not ready, hence the empty list above. Seat 1 is the
  // second entry of Assoit's list, after the computer at 0, and two more frames must still give a
  // single call.
  pretes = true;
  te.Step(2);
  EXPECT_EQ(envois, (std::vector<std::string>{"ChangePlaceTOS 1"}));

  envois.clear();
  Clique(AfficheMessage::Bouton2);
  EXPECT_EQ(envois, (std::vector<std::string>{"TosClient " + nom + " face", "StopTime"}));
  envois.clear();
  ASSERT_TRUE(Attends([&] { return a().Etat() == T::ResultatTos; }, 8000));
  ASSERT_EQ(envois.size(), 1u);
  // The side that follows the name, pile or face, is left open by comparing the start of the
  // string.
  EXPECT_TRUE(envois[0].starts_with("TosResultatClient " + MultiManager::Jec->nom)) << envois[0];

  envois.clear();
  a().AfficheRemplace("Ana", "IA 2", false);
  EXPECT_EQ(envois, (std::vector<std::string>{"Clientremplacement Ana IA 2"}));
  // The master's own pause drops the next one whole, sent on or not.
  envois.clear();
  a().Affichage = static_cast<int>(T::Pause);
  a().Afficheur();
  a().AfficheRemplace("Bob", "IA 3", false);
  EXPECT_TRUE(envois.empty());
}

TEST_F(PanneauMaitre, TheAutomaticChoiceCallsTailsForTheMastersPlayer) {
  AfficheMessage::CoupePlusHuit = true;  // left over from an earlier match
  Ouvre();
  EXPECT_FALSE(AfficheMessage::CoupePlusHuit) << "an online match starts without a bonus";
  a().AfficheChoixTosAuto();
  ASSERT_TRUE(MultiManager::Master);
  // pretes is still false here, so no ChangePlaceTOS comes before the toss in the list.
  EXPECT_EQ(envois, (std::vector<std::string>{"TosClient " + MultiManager::Master->nom + " pile"}));
  EXPECT_EQ(a().Etat(), T::TOSAuto);
}

}  // namespace
}  // namespace game_test
