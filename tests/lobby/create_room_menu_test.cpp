// Rooms created, joined from a row and by the quick match between devices on
// the real server, each driven through its lobby's own handlers, and what the
// service's refusals lead to.
#include "lobby/create_room_menu.h"

#include <gtest/gtest.h>

#include "appareils_fixture.h"
#include "engine/ui/text.h"
#include "lobby/creation_salle.h"
#include "profile/traductions.h"
#include "room/siege_seri.h"

namespace game_test {
namespace {

using game::Progression;
using A = game::Mui::Affiche;
namespace rt = engine::realtime;

// Drives each device by its index. Progression's fields are static, so the helpers set and read
// them inside Sur(i), where they stand for that device.
class CreateRoomMenuTest : public AppareilsFixture {
 protected:
  // Device i's match options, then its create button.
  void Cree(std::size_t i, int mode, int grav, const std::string& partie = "Chez Marius") {
    Sur(i, [&] {
      Progression::Mode = mode;
      Progression::Grav = grav;
      Progression::NomPartie = partie;
      // These two levels end up as the last fields of the room's name, which is why the tests
      // expect names ending in "|12|7".
      Progression::Niveau = 12;
      Progression::NiveauMj = 7;
      Crm(i).OnClick_CreateRoom();
    });
  }
  bool AttendsSalle(std::size_t i) {
    // Waits for the screen as well as the client, since the tests go on to check widgets that
    // belong to the room's screen.
    return Attends([&] { return C(i).InRoom() && Ui(i).Affichage == A::Room; });
  }
  int Mode(std::size_t i) {
    int m = -1;
    Sur(i, [&] { m = Progression::Mode; });
    return m;
  }
  int Grav(std::size_t i) {
    int g = -1;
    Sur(i, [&] { g = Progression::Grav; });
    return g;
  }
  static std::string Texte(const engine::Ref<engine::SceneObject>& o) {
    // A missing object or one without a Text reads as "", so a failed lookup shows up as a failed
    // comparison instead of a crash.
    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : "";
  }
};

TEST_F(CreateRoomMenuTest, EachFormatCreatesItsSeatsWhichAnotherDeviceListsAndJoins) {
  Appareil();
  Appareil();
  struct Cas {
    int mode, sieges;
  };
  // Modes 0 and 1 both have two seats, so the seat count alone doesn't tell the mode.
  for (const Cas c : {Cas{0, 2}, Cas{1, 2}, Cas{2, 4}, Cas{3, 6}}) {
    SCOPED_TRACE(c.mode);
    Cree(0, c.mode, 3);
    ASSERT_TRUE(AttendsSalle(0));
    const rt::RoomView& salle = *C(0).CurrentRoom();
    // The name carries the options, in the order title, mode, Grav and the two levels: mode 2
    // gives "Chez Marius|2|3|12|7".
    const std::string nom = "Chez Marius|" + std::to_string(c.mode) + "|3|12|7";
    EXPECT_EQ(salle.name, nom);
    EXPECT_EQ(salle.options.maxPlayers, c.sieges);
    EXPECT_EQ(salle.options.playerTtlMs, 1000);
    // There is one record per seat and none beyond: with four seats e0 to e3 exist, e4 and e5
    // don't.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(salle.properties().contains("e" + std::to_string(k)), k < c.sieges) << k;
    EXPECT_EQ(*Propriete<std::string>(0, "f0"), "user1");
    EXPECT_EQ(*Propriete<std::int32_t>(0, "mode"), c.mode);
    EXPECT_EQ(*Propriete<std::int32_t>(0, "grav"), 3);
    // The master's seat request seats it at once.
    ASSERT_TRUE(Attends([&] { return *Propriete<std::string>(0, "own") == "1|0|0|0|0|0"; }));
    // The buttons follow the format's seats, not the length of `own`, which holds six codes even
    // in a two-seat room.
    EXPECT_EQ(Ml(0).BoutonsEquipe.size(), static_cast<std::size_t>(c.sieges));

    // The other device lists the room and joins it from its row; its format
    // and gravel follow the room.
    Sur(1, [&] {
      // Set to differ from the room on purpose: mode 3 for rooms of modes 0 to 2, mode 0 for a
      // room of mode 3, and Grav 0 against 3. The checks after the join can then pass only if
      // joining changed them.
      Progression::Mode = c.mode == 3 ? 0 : 3;
      Progression::Grav = 0;
      Dessine(1, A::Join);
    });
    ASSERT_TRUE(Attends([&] { return Rang(1, nom) != nullptr; }));
    Sur(1, [&] { Rang(1, nom)->OnClick_Button(); });
    // The overlay is up as soon as the row is pressed, and must be gone once the room is joined.
    EXPECT_TRUE(Ui(1).CanJoin->activeSelf());
    ASSERT_TRUE(AttendsSalle(1));
    EXPECT_EQ(Mode(1), c.mode);
    EXPECT_EQ(Grav(1), 3);
    Sur(1, [&] { EXPECT_EQ(game::MLobby::LastJoinedRoom, nom); });
    EXPECT_FALSE(Ui(1).CanJoin->activeSelf());
    EXPECT_TRUE(Rlm(1)._listings.empty()) << "the rows go once a room is joined";
    EXPECT_EQ(Ml(1).BoutonsEquipe.size(), static_cast<std::size_t>(c.sieges));
    ASSERT_TRUE(Attends([&] { return *Propriete<std::string>(1, "own") == "1|2|0|0|0|0"; }))
        << "the joiner's seat request reached the master";
    // The master's room start limit, and the joiner asks it for it.
    ASSERT_TRUE(Attends([&] { return Ui(0).timerRoomFin && Ui(1).timerRoomFin == Ui(0).timerRoomFin; }));

    C(1).LeaveRoom();
    C(0).LeaveRoom();
    // Both have to be back in the lobby before the next format, because a create is ignored in a
    // room and refused without the lobby.
    ASSERT_TRUE(Attends([&] { return C(0).InLobby() && C(1).InLobby(); }));
    // The room ends once its time-to-live has run out.
    Dessine(1, A::Join);
    ASSERT_TRUE(Attends([&] { return Rang(1, nom) == nullptr; }));
  }
}

TEST_F(CreateRoomMenuTest, TheCreatorsRecordCarriesItsGaugesAndBallSetAndTheOthersAreEmpty) {
  Appareil();
  Progression::JaugePointe = 0.5f;
  Progression::JaugeTir = 0.75f;
  Progression::Boule = 1;
  // The room as it was created, before the master's own seat request changes it.
  struct Creee : rt::RealtimeListener {
    rt::RealtimeClient& client;
    explicit Creee(rt::RealtimeClient& c) : client(c) {}
    rt::Properties proprietes;
    void OnJoinedRoom() override { proprietes = client.CurrentRoom()->properties(); }
  } creee(C(0));
  // Added before the create so that it catches the join itself. It is a local passed by address,
  // so it is taken off the client before it goes out of scope.
  C(0).AddListener(&creee);
  Cree(0, 2, 1);
  ASSERT_TRUE(AttendsSalle(0));
  C(0).RemoveListener(&creee);
  auto octets = [&](const std::string& cle) { return std::get<rt::Bytes>(creee.proprietes.at(cle)); };
  const auto createur = game::EquipeSeri::Deserialie(octets("e0"));
  ASSERT_TRUE(createur);
  // Gauges are stored as hundredths: 0.5 becomes 50 and 0.75 becomes 75.
  EXPECT_EQ(createur->PointeX100, 50);
  EXPECT_EQ(createur->TireX100, 75);
  // The ball set is stored one lower than Progression::Boule, so 1 becomes 0.
  EXPECT_EQ(createur->Boules, 0);
  EXPECT_EQ(createur->Niveau, 12);
  EXPECT_EQ(createur->NiveauMJ, 7);
  EXPECT_EQ(createur->Nom, "nick user1");
  // Mode 2 has four seats; those after the creator's hold the same bytes, so e1 is decoded below
  // for all of them.
  EXPECT_EQ(octets("e1"), octets("e3"));
  EXPECT_FALSE(creee.proprietes.contains("e4"));
  EXPECT_EQ(std::get<std::string>(creee.proprietes.at("own")), "0|0|0|0|0|0");
  EXPECT_EQ(std::get<std::int32_t>(creee.proprietes.at("pret")), 0);
  const auto vide = game::EquipeSeri::Deserialie(octets("e1"));
  ASSERT_TRUE(vide);
  // An empty seat's record is marked by negative values, which keeps it apart from a real player
  // at level 0 or with an empty gauge.
  EXPECT_EQ(vide->NiveauMJ, -10);
  EXPECT_EQ(vide->TireX100, -100);
}

TEST_F(CreateRoomMenuTest, PlayerPropertiesArePublishedHalfASecondAfterTheJoinWithThePingMeasuredBefore) {
  Appareil();
  Progression::Boule = 5;
  Cree(0, 0, 0);
  ASSERT_TRUE(Attends([&] { return log.Contains("SetPlayerProp ping "); }));
  std::string mesure;
  // Keeps the last matching line; 19 is the length of the prefix, its final space included.
  for (const auto& l : log.lines())
    if (l.text.starts_with("SetPlayerProp ping ")) mesure = l.text.substr(19);
  // Half a second of game time, frame by frame, with nothing published.
  for (int k = 0; k < 13; ++k) {
    // Steps the engine directly, one frame per turn, because Attends runs for as long as its
    // condition needs and couldn't count frames.
    Sur(0, [&] { games[0]->engine.Step(); });
    EXPECT_FALSE(log.Contains("Set player props...")) << "frame " << k;
  }
  ASSERT_TRUE(Attends([&] { return log.Contains("Player props OK"); }));
  const rt::Properties miennes = C(0).LocalProperties();
  EXPECT_EQ(std::to_string(std::get<std::int32_t>(miennes.at("ping"))), mesure);
  // One lower than the 5 set above, as in the seat record.
  EXPECT_EQ(std::get<std::int32_t>(miennes.at("boule")), 4);
  EXPECT_EQ(std::get<std::int32_t>(miennes.at("mj")), 7);
  EXPECT_EQ(miennes.size(), 7u);
}

TEST_F(CreateRoomMenuTest, CreateWhileInARoomDoesNothingNotEvenTheJoinTime) {
  Appareil();
  Cree(0, 0, 0);
  ASSERT_TRUE(AttendsSalle(0));
  // A marker value: if the second create got as far as noting the join time, 123 would be
  // overwritten.
  Sur(0, [] { Progression::TempCartonTime = 123; });
  log.Clear();
  Cree(0, 1, 2, "Autre");
  // Leaves time for a late answer from the server to show before the room's name is checked.
  Pendant(200);
  Sur(0, [] { EXPECT_EQ(Progression::TempCartonTime, 123); });
  EXPECT_FALSE(log.Contains("--- OnClick_CreateRoom()---"));
  EXPECT_EQ(C(0).CurrentRoom()->name, "Chez Marius|0|0|12|7");
}

TEST_F(CreateRoomMenuTest, WithoutTheLobbyCreateAndQuickMatchShowTheDisconnectedScreen) {
  Appareil();
  C(0).Disconnect();
  ASSERT_TRUE(Attends([&] { return !C(0).IsConnected(); }));
  Dessine(0, A::Creer);
  log.Clear();
  Cree(0, 0, 0);
  EXPECT_EQ(Ui(0).Affichage, A::MessageDisconnected);
  // Moves off the message screen first, so that the second check can't pass on what the create
  // button left behind.
  Dessine(0, A::Depart);
  Sur(0, [&] { Ml(0).PartieRapide(); });
  EXPECT_EQ(Ui(0).Affichage, A::MessageDisconnected);
  // One line for each of the two ways in.
  EXPECT_EQ(log.Count("create room => pas connecté"), 2);
}

TEST_F(CreateRoomMenuTest, ANameClashShowsTheCreationFailureWithTheServicesMessage) {
  Appareil();
  Appareil();
  Cree(0, 1, 2);
  ASSERT_TRUE(AttendsSalle(0));
  Dessine(1, A::Creer);
  // The same title, mode, Grav and levels as device 0 give the same name, "Chez Marius|1|2|12|7",
  // which the server already has.
  Cree(1, 1, 2);
  EXPECT_TRUE(Ui(1).CanCreer->activeSelf());
  ASSERT_TRUE(Attends([&] { return Ui(1).Affichage == A::MessageFailedCreate; }));
  EXPECT_FALSE(Ui(1).CanCreer->activeSelf());
  const std::string texte = Texte(Ui(1).TextMessage);
  EXPECT_TRUE(texte.starts_with(game::Traductions::Texte(52) + " \n (")) << texte;
  EXPECT_TRUE(texte.ends_with(")")) << texte;
  // The 5 counts the space, line break, space and two brackets around the message, so an empty
  // message would give exactly that size and fail.
  EXPECT_GT(texte.size(), game::Traductions::Texte(52).size() + 5) << "the service's message is shown";
  EXPECT_TRUE(log.Contains("Room creation failed => "));
  EXPECT_FALSE(C(1).InRoom());
}

TEST_F(CreateRoomMenuTest, JoiningARoomThatIsGoneShowsItsScreenAndAnotherRefusalOnlyDropsTheOverlay) {
  Appareil();
  Dessine(0, A::Join);
  // The row is handed straight to the list and the server has no such room, so pressing it brings
  // a real refusal.
  Rlm(0).OnRoomListUpdate({{.name = "Partie|0|0|1|1", .playerCount = 1, .maxPlayers = 2,
                            .properties = {{"pl", std::int32_t{0}}}}},
                          false);
  ASSERT_EQ(Rlm(0)._listings.size(), 1u);
  Sur(0, [&] { Rlm(0)._listings[0]->OnClick_Button(); });
  ASSERT_TRUE(Attends([&] { return Ui(0).Affichage == A::MessagePartieSupprimee; }));
  EXPECT_FALSE(Ui(0).CanJoin->activeSelf());
  EXPECT_TRUE(log.Contains("Join room failed => "));

  // 32749 for a room this device created: no rejoin of "".
  Dessine(0, A::Join);
  // Raised by hand because no row is pressed here; the handler must still take it down.
  Ui(0).CanJoin->SetActive(true);
  log.Clear();
  Sur(0, [&] {
    // With no last joined room there is nothing to rejoin, so the handler must stay on the Join
    // screen.
    game::MLobby::LastJoinedRoom.clear();
    Crm(0).OnJoinRoomFailed(game::CreateRoomMenu::kEncoreInactif, "inactive");
  });
  Pendant(200);
  EXPECT_EQ(Ui(0).Affichage, A::Join);
  EXPECT_FALSE(Ui(0).CanJoin->activeSelf());
  EXPECT_FALSE(C(0).InRoom());
}

TEST_F(CreateRoomMenuTest, AJoinerStillInactiveInTheRoomRejoinsIt) {
  Appareil();
  Appareil();
  // A longer time-to-live than the game's, so the drop and the reconnect fit in it under load.
  auto salle = game::CreeSalle({.nom = "nick user1"}, {.mode = 0, .guid = "user1"}, "Longue");
  salle->options.playerTtlMs = 20000;
  C(0).CreateRoom(salle->nom, salle->options);
  ASSERT_TRUE(AttendsSalle(0));
  Dessine(1, A::Join);
  ASSERT_TRUE(Attends([&] { return Rang(1, salle->nom) != nullptr; }));
  Sur(1, [&] { Rang(1, salle->nom)->OnClick_Button(); });
  ASSERT_TRUE(AttendsSalle(1));
  // Kept to find the player in the master's copy while it is away, and to check that it gets the
  // same number back.
  const std::int32_t acteur = C(1).LocalActor();
  // The joiner's line drops; back in the lobby, the same room is asked for again.
  C(1).Disconnect();
  // Waits for the master to see the player as inactive but still present, which is the state that
  // makes the server refuse a plain join.
  ASSERT_TRUE(Attends([&] { return !C(1).IsConnected() && C(0).Player(acteur) && C(0).Player(acteur)->inactive; }));
  // The master's copy of the leaver's properties is reset.
  ASSERT_TRUE(Attends([&] {
    const auto* nom = game::ValeurPropriete<std::string>(C(0).Player(acteur)->properties, "nom");
    return nom && nom->empty();
  }));
  EXPECT_EQ(*game::ValeurPropriete<float>(C(0).Player(acteur)->properties, "pointe"), -1.0f);
  C(1).Connect(Settings("user2"));
  ASSERT_TRUE(Attends([&] { return C(1).InLobby(); }));
  log.Clear();
  // This plain join is refused with 32749. The handler then rejoins by the name kept in
  // LastJoinedRoom since the row was pressed, so the room is reached without another press.
  C(1).JoinRoom(salle->nom);
  ASSERT_TRUE(AttendsSalle(1));
  EXPECT_TRUE(log.Contains("(32749)"));
  EXPECT_EQ(C(1).LocalActor(), acteur) << "its old number back";
}

TEST_F(CreateRoomMenuTest, TheQuickMatchJoinsTheFirstListedDuelOrCreatesATwoSeatRoom) {
  Appareil();
  Appareil();
  Appareil();
  // Mode 1 also has two seats, so skipping this room shows that the quick match goes by mode 0 and
  // not by the seat count.
  Cree(0, 1, 2, "Aix");
  ASSERT_TRUE(AttendsSalle(0));
  // Seen by the third device before the Duel, so listed first.
  ASSERT_TRUE(Attends([&] { return Rlm(2).roomInfos.salles().size() == 1; }));
  Cree(1, 0, 4, "Duel");
  ASSERT_TRUE(AttendsSalle(1));
  ASSERT_TRUE(Attends([&] { return Rlm(2)._listings.size() == 2; }));
  ASSERT_EQ(Rangs(2), (std::vector<std::string>{"Aix|1|2|12|7", "Duel|0|4|12|7"}));
  Sur(2, [&] {
    // Neither value matches the Duel's 0 and 4, so the later checks show that the room's options
    // replaced them.
    Progression::Mode = 3;
    Progression::Grav = 0;
    Ml(2).PartieRapide();
  });
  ASSERT_TRUE(AttendsSalle(2));
  EXPECT_EQ(C(2).CurrentRoom()->name, "Duel|0|4|12|7");
  EXPECT_EQ(Mode(2), 0);
  EXPECT_EQ(Grav(2), 4);
  Sur(2, [&] { EXPECT_EQ(game::MLobby::LastJoinedRoom, "Duel|0|4|12|7"); });

  // With no Duel listed, a two-seat room named after the nickname.
  C(2).LeaveRoom();
  C(1).LeaveRoom();
  // Waits for the Duel's row to go as well, otherwise the quick match could still try to join it.
  ASSERT_TRUE(Attends([&] { return C(2).InLobby() && Rangs(2) == std::vector<std::string>{"Aix|1|2|12|7"}; }));
  Sur(2, [&] {
    // Mode 3 would mean six seats, yet the room created has mode 0 and two seats. Only Grav, 5, is
    // kept from the device's options.
    Progression::Mode = 3;
    Progression::Grav = 5;
    Ml(2).PartieRapide();
  });
  EXPECT_TRUE(Ui(2).CanCreer->activeSelf());
  ASSERT_TRUE(AttendsSalle(2));
  EXPECT_EQ(C(2).CurrentRoom()->name, "nick user3|0|5|12|7");
  EXPECT_EQ(C(2).CurrentRoom()->options.maxPlayers, 2);
  EXPECT_EQ(Mode(2), 0);
  EXPECT_EQ(*Propriete<std::int32_t>(2, "mode"), 0);
}

}  // namespace
}  // namespace game_test
