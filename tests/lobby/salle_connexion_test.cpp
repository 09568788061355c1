// What the connection does around a room: the master gone, the device sent
// out of its room by the master, and the app quitting while in a room.
#include <gtest/gtest.h>

#include <string>

#include "connexion_fixture.h"
#include "lobby/current_room_canvas.h"
#include "room/placement.h"

namespace game_test {
namespace {

using game::Mui;
using A = Mui::Affiche;

// Runs the lobby's client against a second device, each of which can be the room's master. The
// tests then break the room from one side and watch the screens, the log or the other device's
// view of the room.
class SalleConnexionTest : public ConnexionFixture {
 protected:
  // The lobby connected, another player's room "r" made, and the lobby in it.
  engine::realtime::Game& DansUneSalle(bool lobbyMaitre = false) {
    // Whoever creates the room is its master and player 1; the one who joins is player 2. By
    // default that is the lobby. GoogleTest's ASSERT macros need a void function, so a failed wait
    // here is reported by EXPECT and the test goes on.
    Ouvre();
    tc().Connecte();
    EXPECT_TRUE(AttendsEcran(A::Depart));
    engine::realtime::Game& autre = Autre("autre");
    engine::realtime::RoomOptions options{.maxPlayers = 2, .playerTtlMs = 0, .publishUserId = true,
                                          .broadcastToAll = true, .isOpen = true, .isVisible = true,
                                          .lobbyKeys = {}, .initialProperties = {}};
    // The two references swap the roles, so the same steps serve both cases.
    engine::realtime::RealtimeClient& createur = lobbyMaitre ? *client : autre.client;
    engine::realtime::RealtimeClient& joueur = lobbyMaitre ? autre.client : *client;
    createur.CreateRoom("r", options);
    // The room has to exist before the other device can join it by name.
    EXPECT_TRUE(Attends([&] { return createur.InRoom(); }));
    joueur.JoinRoom("r");
    // Waits for both sides: the joiner is in, and the creator knows player 2. A test that acts on
    // that number too early would act on nobody.
    EXPECT_TRUE(Attends([&] { return joueur.InRoom() && createur.Player(2); }));
    return autre;
  }
};

TEST_F(SalleConnexionTest, ARoomLostOnItsScreenShowsTheMasterLeftThenTheHomeScreen) {
  DansUneSalle();
  Dessine(A::Room);
  // Cleared after the room screen is drawn, so that the list of screens below begins with what the
  // loss of the room shows.
  log.Clear();
  // The player list leaves the room when its master changes, and hides the panel.
  client->LeaveRoom(true);
  // Hiding the panel with the room already left is what brings up the message.
  ui().currentRoom->Hide();
  EXPECT_TRUE(Ecran(A::MasterQuitte));
  EXPECT_EQ(Texte(ui().TextMessage.get()), game::Traductions::Texte(47));
  ASSERT_TRUE(AttendsEcran(A::Depart, 4000));
  // Longer than the message lasts, so a timer still pending would show up as a change away from
  // the home screen.
  Pendant(2500);
  EXPECT_TRUE(Ecran(A::Depart));
  EXPECT_TRUE(client->InLobby());
  const auto ecrans = Ecrans();
  ASSERT_FALSE(ecrans.empty());
  // The first and last screens are fixed; those in between are left open.
  EXPECT_EQ(ecrans.front(), "MasterQuitte");
  EXPECT_EQ(ecrans.back(), "Depart");
}

TEST_F(SalleConnexionTest, TheMasterLeftMessageGivesWayToScreenThreeUntilTheLobbyIsBack) {
  DansUneSalle();
  Dessine(A::Room);
  // Off the service, the lobby does not come back by itself.
  client->Disconnect();
  // The room screen must be drawn once the connection is really gone, hence the wait for its log
  // line.
  ASSERT_TRUE(Attends([&] { return log.Contains("Deconnecté... raison: "); }));
  log.Clear();
  // The room screen drawn again with no room left.
  Dessine(A::Room);
  EXPECT_TRUE(Ecran(A::MasterQuitte));
  const float debut = eng().time().timeSinceLevelLoad;
  ASSERT_TRUE(AttendsEcran(A::MessageConnecteServer, 4000));
  // A lower bound on scene time: the message has to stay about two seconds before it gives way.
  EXPECT_GE(eng().time().timeSinceLevelLoad - debut, 1.95f);
  // Still the same screen 300 ms later: it waits for a connection and doesn't move on by itself.
  Pendant(300);
  EXPECT_TRUE(Ecran(A::MessageConnecteServer));
  tc().Connecte();
  ASSERT_TRUE(AttendsEcran(A::Depart));
}

TEST_F(SalleConnexionTest, SentOutByTheMasterTheMessageStaysASecondWithoutACardCheck) {
  auto& maitre = DansUneSalle();
  Dessine(A::MessageClientDeconnected);
  log.Clear();
  // Player 2 is the lobby, since the other device created the room.
  maitre.client.CloseConnection(2);
  ASSERT_TRUE(Attends([&] { return log.Contains("OnJoinedLobby"); }));
  // The second is counted from the return to the service's lobby, not from the moment the master
  // closed the connection.
  const float rejoint = eng().time().timeSinceLevelLoad;
  EXPECT_TRUE(Ecran(A::MessageClientDeconnected));
  ASSERT_TRUE(AttendsEcran(A::Depart, 3000));
  EXPECT_NEAR(eng().time().timeSinceLevelLoad - rejoint, 1.0f, 0.1f);
  // Coming home this way must skip the yellow card check, whose log line would otherwise appear
  // after the Clear above.
  EXPECT_FALSE(log.Contains("AFFICHE CARTON => "));
}

// lobbyMaitre picks who creates the room, horsLigne sets the offline flag, and ferme is the
// outcome expected: the room closed and hidden, or left alone.
struct CasQuitte {
  const char* nom;
  bool lobbyMaitre, horsLigne, ferme;
};

// Adds GoogleTest's parameter to the existing fixture, so each case gets its own connection and
// room.
class QuitteTest : public SalleConnexionTest, public ::testing::WithParamInterface<CasQuitte> {};

TEST_P(QuitteTest, OnlyTheMasterOfAnOnlineRoomClosesAndHidesItWhenTheAppQuits) {
  const CasQuitte& c = GetParam();
  auto& autre = DansUneSalle(c.lobbyMaitre);
  game::Placement::ModeHorsLigne = c.horsLigne;
  // Forgets what was recorded while the room was being set up, so a "room flags" line can only
  // come from the quit.
  autre.recorder.lines.clear();
  eng().NotifyApplicationQuit();
  te.Step();
  if (c.ferme) {
    ASSERT_TRUE(Attends([&] { return autre.recorder.Saw("room flags"); }, 2000));
    // The flags are read from the other device's copy of the room, which shows that the change was
    // published and not just made locally.
    const auto* salle = autre.client.CurrentRoom();
    ASSERT_NE(salle, nullptr);
    EXPECT_FALSE(salle->options.isOpen);
    EXPECT_FALSE(salle->options.isVisible);
  } else {
    // That nothing is sent can only be seen by waiting a while.
    Pendant(300);
    EXPECT_FALSE(autre.recorder.Saw("room flags"));
  }
  // A static flag: left on, it would make the next case offline too.
  game::Placement::ModeHorsLigne = false;
}

// "client" and "offline" each differ from "master" in one condition, role or flag, so a failure
// tells which of the two was ignored.
INSTANTIATE_TEST_SUITE_P(Roles, QuitteTest,
                         ::testing::Values(CasQuitte{"master", true, false, true}, CasQuitte{"client", false, false, false},
                                           CasQuitte{"offline", true, true, false}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

}  // namespace
}  // namespace game_test
