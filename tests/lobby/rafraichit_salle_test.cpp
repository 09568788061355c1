// The room refresh between devices on the real server: after each change
// every device shows the same seats, the master keeps the reserved-seat
// code and the open flag, and a quiet room stops publishing.
#include <gtest/gtest.h>

#include "appareils_fixture.h"
#include "engine/ui/text.h"
#include "lobby/player_lisings_menu.h"
#include "lobby/player_ui_room.h"
#include "room/siege_seri.h"
#include "room/valeur_propriete.h"

namespace game_test {
namespace {

using game::Progression;
using T = game::TypeSiege;
using A = game::Mui::Affiche;
namespace rt = engine::realtime;

// Counts the room-property changes one device receives.
struct Compteur : rt::RealtimeListener {
  int changements = 0;
  void OnRoomPropertiesUpdate(const rt::Properties&) override { ++changements; }
};

// Every room-property change one device receives.
struct Recus : rt::RealtimeListener {
  std::vector<rt::Properties> changements;
  void OnRoomPropertiesUpdate(const rt::Properties& changees) override { changements.push_back(changees); }
};

class RafraichitSalleTest : public AppareilsFixture {
 protected:
  // The type icons device i's seats show.
  std::vector<int> Icones(std::size_t i) {
    std::vector<int> out;
    for (int k = 0; k < static_cast<int>(Ml(i).BoutonsEquipe.size()); ++k) out.push_back(Ui(i).SiegeUi(k)->_type);
    return out;
  }
  bool Ouverte() { return C(0).CurrentRoom()->options.isOpen; }
  std::string Owners(std::size_t i) { return *Propriete<std::string>(i, "own"); }
  std::int32_t Pl(std::size_t i) { return *Propriete<std::int32_t>(i, "pl"); }
  std::int32_t Pret(std::size_t i) { return *Propriete<std::int32_t>(i, "pret"); }

  // No publish reaches the master over a window this long. A room that
  // publishes in a loop never goes quiet; one that settles does,
  // though the last echoes of a change may still reach the master in the
  // first window on a slow machine.
  bool Calme(int ms) {
    for (int fenetre = 0; fenetre < 5; ++fenetre) {
      Compteur compteur;
      C(0).AddListener(&compteur);
      Pendant(ms);
      C(0).RemoveListener(&compteur);
      if (compteur.changements == 0) return true;
    }
    return false;
  }
};

TEST_F(RafraichitSalleTest, JoinsAndAComputerShowTheSameSeatsEverywhereAndTheRoomSettles) {
  Salle(2, 3);
  const std::vector<std::string> trois{Info("nick user1"), Info("nick user2"), Info("nick user3"), Vide()};
  ASSERT_TRUE(TousVoient(trois)) << testing::PrintToString(Vus(0)) << testing::PrintToString(Vus(1))
                                  << testing::PrintToString(Vus(2));
  EXPECT_EQ(*Propriete<std::int32_t>(1, "pl"), 0);
  EXPECT_TRUE(C(0).CurrentRoom()->options.isOpen);
  EXPECT_TRUE(Calme(1500)) << "a quiet room publishes nothing more";

  // A computer on the last seat: every device shows it, and the full room closes.
  Sur(0, [&] { Ml(0).AjouteIa(game::kOwnerOrdinateur, 2, 0.5f, 0.5f, 10, 3, "Robot"); });
  ASSERT_TRUE(TousVoient({Info("nick user1"), Info("nick user2"), Info("nick user3"), Info("Robot")}))
      << testing::PrintToString(Vus(1));
  ASSERT_TRUE(Attends([&] { return !C(1).CurrentRoom()->options.isOpen; }));
  EXPECT_EQ(*Propriete<std::string>(2, "own"), "1|2|3|-2|0|0");
  EXPECT_TRUE(Calme(1500));
}

TEST_F(RafraichitSalleTest, SixDevicesFillATripletteWithAFavouriteOnItsReservedSeatAndASameScreenPlayer) {
  Salle(3, 6, 4);
  ASSERT_FALSE(HasFatalFailure());
  Sur(0, [] { Progression::Favoris = {"user6"}; });
  ASSERT_TRUE(TousVoient({Info("nick user1"), Info("nick user2"), Info("nick user3"), Info("nick user4"), Vide(),
                          Vide()}));

  // The last seat kept for the favourite: two empty seats, one reserved.
  Sur(0, [&] { Ml(0).AjouteReserve("user6", 5); });
  ASSERT_TRUE(TousVoient({Info("nick user1"), Info("nick user2"), Info("nick user3"), Info("nick user4"), Vide(),
                          Reserve()}));
  ASSERT_TRUE(Attends([&] { return Pl(3) == 2; }));
  EXPECT_TRUE(Ouverte());

  // The favourite takes his seat, past the free one before it.
  Rejoint(5);
  ASSERT_FALSE(HasFatalFailure());
  const std::vector<std::string> cinq{Info("nick user1"), Info("nick user2"), Info("nick user3"), Info("nick user4"),
                                      Vide(), Info("nick user6")};
  ASSERT_TRUE(TousVoient(cinq)) << testing::PrintToString(Vus(0)) << testing::PrintToString(Vus(5));
  EXPECT_EQ(Owners(1), "1|2|3|4|0|5");
  ASSERT_TRUE(Attends([&] { return Pl(5) == 0; }));
  EXPECT_TRUE(Ouverte());
  EXPECT_EQ(Icones(0)[5], 4) << "a favourite of the master";
  EXPECT_EQ(Icones(1)[5], 1);
  EXPECT_TRUE(Calme(1500));

  // A same-screen player of the master fills the room, which closes.
  Sur(0, [&] { Ml(0).CreateMjoueur(4, false, 1, 0.5f, 0.25f, 20, "Ami"); });
  std::vector<std::string> plein = cinq;
  plein[4] = Info("Ami");
  ASSERT_TRUE(TousVoient(plein)) << testing::PrintToString(Vus(2));
  ASSERT_TRUE(Attends([&] { return !Ouverte(); }));
  for (std::size_t i = 0; i < 6; ++i) {
    if (i != 4) {
      EXPECT_EQ(Icones(i)[4], 3) << i;
    }
  }
  EXPECT_EQ(Pl(2), 0);
  EXPECT_TRUE(Calme(1500));

  // Freed, the seat opens the room again, and the sixth device sits there.
  Sur(0, [&] { Ml(0).RegleVide(4); });
  ASSERT_TRUE(TousVoient(cinq)) << testing::PrintToString(Vus(0)) << testing::PrintToString(Vus(1));
  ASSERT_TRUE(Attends([&] { return Ouverte(); }));
  Rejoint(4);
  ASSERT_FALSE(HasFatalFailure());
  plein[4] = Info("nick user5");
  ASSERT_TRUE(TousVoient(plein)) << testing::PrintToString(Vus(4));
  EXPECT_EQ(Owners(4), "1|2|3|4|6|5");
  ASSERT_TRUE(Attends([&] { return !Ouverte(); }));
  EXPECT_EQ(Pl(0), 0);
  EXPECT_TRUE(Calme(1500));
}

TEST_F(RafraichitSalleTest, TheMasterKeepsItsCodesOverAnEchoOfAnEarlierPublish) {
  Salle(2, 2);
  ASSERT_TRUE(TousVoient({Info("nick user1"), Info("nick user2"), Vide(), Vide()}));
  Sur(0, [&] {
    Ml(0).CreateMjoueur(2, true, 3, 0.7f, 0.3f, 12, "Robot");
    Ml(0).CreateMjoueur(3, false, 1, 0.5f, 0.25f, 20, "Ami");
    // The first one's echo comes back before the second's, and the master
    // publishes a side meanwhile.
    Ml(0).OnRoomPropertiesUpdate({{"own", std::string("1|2|-2|0|0|0")}, {"eq", std::string("0|0|0|0|0|0")}});
    Ml(0).plm->ClientDeplace(0, 1);
  });
  ASSERT_TRUE(TousVoient({Info("nick user1"), Info("nick user2"), Info("Robot"), Info("Ami")}))
      << testing::PrintToString(Vus(0)) << testing::PrintToString(Vus(1));
  ASSERT_TRUE(Attends([&] {
    return Owners(1) == "1|2|-2|-1|0|0" && *Propriete<std::string>(1, "eq") == "1|0|0|0|0|0";
  }));
  EXPECT_TRUE(Calme(1500));
  EXPECT_EQ(Owners(1), "1|2|-2|-1|0|0");
  for (std::size_t i = 0; i < 2; ++i) Sur(i, [] { EXPECT_EQ(game::Placement::codeOwners, "1|2|-2|-1|0|0"); });
}

TEST_F(RafraichitSalleTest, SeatsRepairedInOneRefreshKeepEachOthersRecordsWhileTheEchoesLag) {
  Salle(2, 4);
  const std::vector<std::string> quatre{Info("nick user1"), Info("nick user2"), Info("nick user3"),
                                        Info("nick user4")};
  ASSERT_TRUE(TousVoient(quatre)) << testing::PrintToString(Vus(0));
  ASSERT_TRUE(Calme(1500));
  Recus recus;
  C(1).AddListener(&recus);
  // Three records unreadable at once: one refresh repairs all three, each
  // before the echo of the one before it is back.
  const rt::Bytes court{1, 2, 3};
  C(0).SetRoomProperties({{"e1", court}, {"e2", court}, {"e3", court}});
  ASSERT_TRUE(TousVoient(quatre)) << testing::PrintToString(Vus(0)) << testing::PrintToString(Vus(1));
  EXPECT_TRUE(Calme(1500));
  C(1).RemoveListener(&recus);
  EXPECT_TRUE(C(0).InRoom());
  // Once a publish carries a seat's repaired record, no later one takes it back.
  for (int k = 1; k < 4; ++k) {
    const std::string cle = "e" + std::to_string(k);
    bool repare = false;
    for (std::size_t n = 0; n < recus.changements.size(); ++n) {
      const auto* octets = game::ValeurPropriete<rt::Bytes>(recus.changements[n], cle);
      if (!octets) continue;
      const auto record = game::EquipeSeri::Deserialie(*octets);
      const bool complet = record && game::SiegeRenseigne(*record);
      EXPECT_FALSE(repare && !complet) << cle << " lost again in change " << n;
      repare = repare || complet;
    }
    EXPECT_TRUE(repare) << cle;
  }
  // The damaged write, then at most one publish for each seat.
  EXPECT_LE(recus.changements.size(), 4u);
}

TEST_F(RafraichitSalleTest, ALeaversSeatIsFreedEverywhereAndTheMastersLeavingEndsTheRoom) {
  Salle(2, 3);
  ASSERT_TRUE(TousVoient({Info("nick user1"), Info("nick user2"), Info("nick user3"), Vide()}));
  EXPECT_EQ(Ml(0).plm->_listings.size(), 3u) << "one listing per player";
  Ml(0).plm->AddPlayerListing(*C(0).Player(2));
  EXPECT_EQ(Ml(0).plm->_listings.size(), 3u) << "a player entering twice keeps one listing";

  // The third player picks a side, then leaves: the two devices left chime
  // and show his seat empty, and the master takes his side away.
  Sur(2, [&] { Ml(2).plm->ClientDeplace(2, 1); });
  ASSERT_TRUE(Attends([&] { return *Propriete<std::string>(1, "eq") == "0|0|1|0|0|0" && Pret(1) == 1; }));
  log.Clear();
  C(2).LeaveRoom();
  // An emptied seat keeps the name it showed, unseen.
  auto etats = [&](std::size_t i) {
    std::vector<T> out;
    for (int k = 0; k < 4; ++k) out.push_back(Ui(i).SiegeUi(k)->Affichage);
    return out;
  };
  const std::vector<T> apres{T::Info, T::Info, T::Vide, T::Vide};
  ASSERT_TRUE(Attends([&] { return etats(0) == apres && etats(1) == apres; })) << testing::PrintToString(Vus(1));
  EXPECT_EQ(log.Count("Remove at 2"), 2);
  ASSERT_TRUE(Attends([&] { return *Propriete<std::string>(1, "own") == "1|2|0|0|0|0"; }));
  ASSERT_TRUE(Attends([&] { return *Propriete<std::string>(1, "eq") == "0|0|0|0|0|0" && Pret(1) == 0; }));
  EXPECT_EQ(Ml(0).plm->_listings.size(), 2u);
  EXPECT_TRUE(Calme(1500));

  // The master leaves: the other device leaves too and shows the master-left screens.
  Dessine(1, A::Room);
  log.Clear();
  C(0).LeaveRoom();
  ASSERT_TRUE(Attends([&] { return log.Contains("Afficheur ==> MasterQuitte"); }));
  EXPECT_TRUE(log.Contains("Le maitre a change: la salle est quittee"));
  EXPECT_FALSE(C(1).InRoom());
  // Back in the lobby, the home screen.
  ASSERT_TRUE(Attends([&] { return C(1).InLobby() && Ui(1).Affichage == A::Depart; }, 15000));
}

TEST_F(RafraichitSalleTest, AReservedLastSeatPublishesItsCodeStaysOpenAndTakesItsFavourite) {
  Salle(0, 2, 1);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(TousVoient({Info("nick user1"), Vide()}));
  Sur(0, [&] { Ml(0).AjouteReserve("user2", 1); });
  ASSERT_TRUE(Attends([&] { return Pl(0) == 1; }));
  EXPECT_TRUE(Ouverte());
  ASSERT_TRUE(TousVoient({Info("nick user1"), Reserve()}));
  EXPECT_TRUE(Calme(1500));

  // The player it waits for finds it in his list and sits there; the room is full.
  Rejoint(1);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(TousVoient({Info("nick user1"), Info("nick user2")}));
  ASSERT_TRUE(Attends([&] { return Pl(1) == 0 && !Ouverte(); }));
  EXPECT_EQ(Owners(1), "1|2|0|0|0|0");
  EXPECT_EQ(*Propriete<std::string>(1, "f1"), "user2") << "the reservation stays with its seat";
  EXPECT_TRUE(Calme(1500));
}

TEST_F(RafraichitSalleTest, DamagedRoomValuesAreRefusedOrRepairedWhileTheSeatsAreDrawn) {
  Salle(2, 2);
  const std::vector<std::string> deux{Info("nick user1"), Info("nick user2"), Vide(), Vide()};
  ASSERT_TRUE(TousVoient(deux));
  struct Cas {
    const char* nom;
    rt::Properties ecrit;
    const char* ligne;
    int fois;  // the devices that log it: both, or one
    const char* repare;  // the master's repair, logged once it publishes it
  };
  const Cas cas[] = {
      {"a short record", {{"e1", rt::Bytes{1, 2, 3}}}, "e1 n'est pas un record lisible", 2,
       "Incomplet !!  ==> Props OK"},
      {"a record of the wrong type", {{"e1", std::string("nick user2")}}, "e1 n'est pas un record lisible", 2,
       "Incomplet !!  ==> Props OK"},
      {"five owner codes", {{"own", std::string("1|2|0|0|0")}}, "Propriete \"own\" refusee: 1|2|0|0|0", 1,
       nullptr},
      {"an owner not in the room", {{"own", std::string("1|2|7|0|0|0")}},
       "Propriete \"own\" refusee: 1|2|7|0|0|0", 1, nullptr},
      {"owner codes of the wrong type", {{"own", std::int32_t{12}}}, "Propriete \"own\" refusee: (pas un texte)",
       1, nullptr},
      {"a team 3", {{"eq", std::string("1|3|0|0|0|0")}}, "Propriete \"eq\" refusee: 1|3|0|0|0|0", 1, nullptr},
      {"\"pl\" as a string", {{"pl", std::string("1")}}, "Propriete \"pl\" illisible", 1,
       "UpdateRoom => new code place"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    log.Clear();
    // The master's device writes it: the server takes room properties from the master alone.
    C(0).SetRoomProperties(c.ecrit);
    ASSERT_TRUE(Attends([&] { return log.Count(c.ligne) >= c.fois; }));
    if (c.repare) {
      ASSERT_TRUE(Attends([&] { return log.Contains(c.repare); }));
    }
    ASSERT_TRUE(TousVoient(deux)) << testing::PrintToString(Vus(0)) << testing::PrintToString(Vus(1));
    for (std::size_t i = 0; i < 2; ++i)
      Sur(i, [] {
        EXPECT_EQ(game::Placement::codeOwners, "1|2|0|0|0|0");
        EXPECT_EQ(game::Placement::codeEquipe, "0|0|0|0|0|0");
      });
    ASSERT_TRUE(Calme(1500));
  }
  // The list of the room that a device in the lobby reads.
  EXPECT_EQ(Pl(1), 0);
}

}  // namespace
}  // namespace game_test
