// The room refresh between devices on the real server: after each change
// every device shows the same seats, the master keeps the reserved-seat
// code and the open flag, and a quiet room stops publishing.
#include <gtest/gtest.h>

#include "appareils_fixture.h"
#include "engine/ui/text.h"
#include "lobby/player_lisings_menu.h"
#include "lobby/player_ui_room.h"
#include "room/siege_seri.h"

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

class RafraichitSalleTest : public AppareilsFixture {
 protected:
  // Device 0 creates a room of this format; each other device joins it from its row.
  void Salle(int mode, std::size_t appareils) {
    for (std::size_t i = 0; i < appareils; ++i) Appareil();
    Sur(0, [&] {
      Progression::Mode = mode;
      Progression::NomPartie = "Salle";
      Crm(0).OnClick_CreateRoom();
    });
    ASSERT_TRUE(Attends([&] { return C(0).InRoom(); }));
    nom_ = C(0).CurrentRoom()->name;
    for (std::size_t i = 1; i < appareils; ++i) {
      Dessine(i, A::Join);
      ASSERT_TRUE(Attends([&] { return Rang(i, nom_) != nullptr; })) << i;
      Sur(i, [&] { Rang(i, nom_)->OnClick_Button(); });
      ASSERT_TRUE(Attends([&] { return C(i).InRoom(); })) << i;
    }
  }

  // What device i's seat widgets show: state and name, seat by seat.
  std::vector<std::string> Vus(std::size_t i) {
    std::vector<std::string> out;
    for (int k = 0; k < static_cast<int>(Ml(i).BoutonsEquipe.size()); ++k) {
      const game::PlayerUIRoom* w = Ui(i).SiegeUi(k);
      out.push_back(w ? std::to_string(static_cast<int>(w->Affichage)) + " " + w->_nom : "absent");
    }
    return out;
  }
  // Until every device shows these seats.
  bool TousVoient(const std::vector<std::string>& attendu) {
    return Attends([&] {
      for (std::size_t i = 0; i < games.size(); ++i)
        if (Vus(i) != attendu) return false;
      return true;
    }, 10000);
  }
  static std::string Info(const std::string& nom) { return std::to_string(static_cast<int>(T::Info)) + " " + nom; }
  static std::string Vide() { return std::to_string(static_cast<int>(T::Vide)) + " "; }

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

  std::string nom_;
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

TEST_F(RafraichitSalleTest, ALeaversSeatIsFreedEverywhereAndTheMastersLeavingEndsTheRoom) {
  Salle(2, 3);
  ASSERT_TRUE(TousVoient({Info("nick user1"), Info("nick user2"), Info("nick user3"), Vide()}));
  EXPECT_EQ(Ml(0).plm->_listings.size(), 3u) << "one listing per player";
  Ml(0).plm->AddPlayerListing(*C(0).Player(2));
  EXPECT_EQ(Ml(0).plm->_listings.size(), 3u) << "a player entering twice keeps one listing";

  // The third player leaves: the two devices left chime and show his seat empty.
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

TEST_F(RafraichitSalleTest, AReservedLastSeatPublishesItsCodeAndTheRoomStaysOpen) {
  Salle(0, 1);
  ASSERT_TRUE(TousVoient({Info("nick user1"), Vide()}));
  Sur(0, [&] { Ml(0).AjouteReserve("ami", 1); });
  ASSERT_TRUE(Attends([&] { return *Propriete<std::int32_t>(0, "pl") == 1; }));
  EXPECT_TRUE(C(0).CurrentRoom()->options.isOpen);
  ASSERT_TRUE(TousVoient({Info("nick user1"), std::to_string(static_cast<int>(T::Reserve)) + " "}));
  EXPECT_TRUE(Calme(1500));
}

TEST_F(RafraichitSalleTest, ADamagedRecordIsLoggedAndRepairedByTheMasterWhileTheOtherSeatsAreDrawn) {
  Salle(2, 2);
  const std::vector<std::string> deux{Info("nick user1"), Info("nick user2"), Vide(), Vide()};
  ASSERT_TRUE(TousVoient(deux));
  // The master's device writes a short record on seat 1 and five owner codes.
  log.Clear();
  C(0).SetRoomProperties({{"e1", rt::Bytes{1, 2, 3}}, {"own", std::string("1|2|0|0|0")}});
  ASSERT_TRUE(Attends([&] { return log.Count("e1 n'est pas un record lisible") >= 2; }));
  // The master rebuilds it from the player's properties at its next refresh.
  ASSERT_TRUE(Attends([&] { return log.Contains("Incomplet !!  ==> Props OK"); }));
  ASSERT_TRUE(TousVoient(deux));
  for (std::size_t i = 0; i < 2; ++i)
    Sur(i, [] { EXPECT_EQ(game::Placement::codeOwners, "1|2|0|0|0|0") << "five codes are not adopted"; });
  EXPECT_TRUE(Calme(1500));
}

}  // namespace
}  // namespace game_test
