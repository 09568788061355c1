// The start of an online match against the real server: the master's start
// check, every device's team fix and ready report, and the match loaded on
// every device of the room at once; a master alone goes offline. The lobby
// scene is one device; the others are clients of their own engines whose
// messenger makes the match's players by the same rule the lobby does.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "depart_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "lobby/creation_salle.h"
#include "lobby/current_room_canvas.h"
#include "lobby/player_lisings_menu.h"
#include "lobby/player_ui_room.h"
#include "lobby/regles_depart.h"
#include "profile/fader.h"
#include "room/messagerie.h"
#include "room/siege_seri.h"
#include "room/valeur_propriete.h"

namespace game_test {
namespace {

using engine::realtime::Bytes;
using engine::realtime::CallContext;
using engine::realtime::CallTarget;
using engine::realtime::Game;
using engine::realtime::PlayerRef;
using game::EquipeSeri;
using game::Mjoueur;
using game::Mui;
using game::Placement;
using game::Progression;
using game::TypeSiege;
using A = Mui::Affiche;

// Turns a player into one line of text so that a failed comparison prints every compared field.
// Ping is not in the text, so it takes no part in the comparisons.
std::string Decrit(const Mjoueur& j) {
  return j.nom + " owner " + std::to_string(j.owner) + " actor " + std::to_string(j.actorNb) + " equ " +
         std::to_string(j.equ) + " niv " + std::to_string(j.niv) + " bou " + std::to_string(j.bou) + " mj " +
         std::to_string(j.nivMj) + " j1 " + std::to_string(j.j1) + " j2 " + std::to_string(j.j2);
}
// The two list overloads give the same type, so the lobby's shared_ptr list and another device's
// list of values can be held against one expected vector.
std::vector<std::string> Decrit(const std::vector<std::shared_ptr<Mjoueur>>& liste) {
  std::vector<std::string> out;
  for (const auto& j : liste) out.push_back(Decrit(*j));
  return out;
}
std::vector<std::string> Decrit(const std::vector<Mjoueur>& liste) {
  std::vector<std::string> out;
  for (const auto& j : liste) out.push_back(Decrit(j));
  return out;
}

using DepartSalleTest = DepartFixture;

// One seating to play through; the letters in sieges are those Assoit reads, one per seat.
struct CasDepart {
  const char* nom;
  int mode;
  std::string sieges;
  friend std::ostream& operator<<(std::ostream& os, const CasDepart& c) { return os << c.sieges; }
};

class HandshakeTest : public DepartFixture, public ::testing::WithParamInterface<CasDepart> {};

// Follows one start from end to end: early reports ignored, the start check, the same team list on
// every device, reports coming in one by one, then the load. Each stage waits for its messages to
// arrive before the next begins, because the log counts would otherwise mix stages.
TEST_P(HandshakeTest, EveryDeviceFixesTheSameTeamsAndTheMatchLoadsOnlyOnceEverySeatIsReady) {
  const CasDepart& c = GetParam();
  // Each J is a separate device that has to join and report; M is the lobby's own client, O and V
  // need no device.
  const int joueurs = static_cast<int>(std::count(c.sieges.begin(), c.sieges.end(), 'J'));
  Salle(c.mode, joueurs);
  Assoit(c.sieges);

  // A report before any start check counts for nothing.
  log.Clear();
  for (const Appareil& a : appareils_) a.Pret();
  // All early reports must have arrived before the start is pressed, or a late one would be
  // counted as a valid answer to the check.
  ASSERT_TRUE(Attends([&] { return log.Count("ClientReady de ") == joueurs; }));
  EXPECT_EQ(log.Count("ignore: pas de verification de depart en cours"), joueurs);
  EXPECT_FALSE(Mui::Fixe);

  // The counts of "pret" lines further down are cumulative from this point.
  log.Clear();
  Commence();
  EXPECT_TRUE(log.Contains("seul False"));
  EXPECT_TRUE(log.Contains("player count ok => verifie..."));
  EXPECT_TRUE(Mui::Fixe);
  EXPECT_FALSE(ui().BoutonPret->GetComponent<engine::Button>()->IsInteractable());
  EXPECT_FALSE(Placement::ModeHorsLigne);
  // The master's own seat is ready at once, and with its report its computer
  // and same-screen seats; the other players' seats wait.
  for (std::size_t k = 0; k < c.sieges.size(); ++k)
    EXPECT_EQ(Vue(static_cast<int>(k)), c.sieges[k] == 'J' ? TypeSiege::Verif : TypeSiege::Pret) << k;
  std::vector<std::string> attendu;
  for (std::size_t k = 0; k < c.sieges.size(); ++k) {
    Mjoueur j = Placement::Liste[k];
    // Assoit was called without sides, so they alternate: seats 0, 1, 2, 3 are on sides 1, 2, 1,
    // 2.
    j.equ = 1 + static_cast<int>(k % 2);
    j.Ping = -1;
    // The match's list carries each seat's owner code as its actor number,
    // whatever the room refresh has left in the lobby's own list.
    j.actorNb = j.owner;
    attendu.push_back(Decrit(j));
  }
  EXPECT_EQ(Decrit(Placement::ListeJeu), attendu);
  for (std::size_t k = 0; k < c.sieges.size(); ++k) {
    if (c.sieges[k] == 'O' || c.sieges[k] == 'V') {
      EXPECT_EQ(Placement::ListeJeu[k]->actorNb, c.sieges[k] == 'O' ? -2 : -1);
    }
  }
  // The same callback stores the seat list and makes the players, so once verifs is filled,
  // joueurs is set as well.
  ASSERT_TRUE(Attends([&] {
    for (const Appareil& a : appareils_)
      if (a.verifs.empty()) return false;
    return true;
  }));
  for (const Appareil& a : appareils_) {
    ASSERT_TRUE(a.joueurs);
    EXPECT_EQ(Decrit(*a.joueurs), attendu);
  }

  // Every report but the last leaves the room waiting; a second one changes
  // nothing; a report naming another player counts for its sender.
  for (std::size_t i = 0; i + 1 < appareils_.size(); ++i) {
    // Taken before sending, since the master's own seats and earlier devices have already added
    // lines.
    const int avant = log.Count("pret  (owner");
    // The first device names the last one's actor number. Were the name believed, the last seat
    // would turn ready; the check below expects the sender's number in the log.
    appareils_[i].Pret(i == 0 ? appareils_.back().Acteur() : 0);
    ASSERT_TRUE(Attends([&] { return log.Count("pret  (owner") > avant; }));
    EXPECT_TRUE(log.Contains("pret  (owner" + std::to_string(appareils_[i].Acteur())));
    appareils_[i].Pret();
    // The bound allows one line for the start itself and two for each device so far: 3 after the
    // first device, 5 after the second. Waiting for it makes sure the repeated report was handled
    // before the ready count is compared.
    ASSERT_TRUE(Attends([&] { return log.Count("PAS pret *****") >= static_cast<int>(2 * i + 3); }));
    EXPECT_EQ(log.Count("pret  (owner"), avant + 1);
  }
  // Leaves time for a premature load to show up; without it the checks below could pass simply by
  // looking too early.
  Pendant(300);
  EXPECT_FALSE(DansLeMatch());
  for (const Appareil& a : appareils_) EXPECT_FALSE(a.DansLeMatch());

  appareils_.back().Pret();
  ASSERT_TRUE(Attends([&] {
    if (!DansLeMatch()) return false;
    for (const Appareil& a : appareils_)
      if (!a.DansLeMatch()) return false;
    return true;
  }));
  EXPECT_TRUE(log.Contains("StartGame()"));
  // Read through another device's client, so the closed and hidden state must have travelled
  // through the server and not just changed in the master's copy.
  ASSERT_TRUE(Attends([&] {
    const auto* salle = appareils_.front().g->client.CurrentRoom();
    return salle && !salle->options.isOpen && !salle->options.isVisible;
  }));
  EXPECT_FALSE(Placement::ModeHorsLigne);
  // Loading the match scene must leave the list fixed at the start as it was.
  EXPECT_EQ(Decrit(Placement::ListeJeu), attendu);
}

// In "OJMV" the master sits on seat 2, so nothing may rely on it holding seat 0. "MJOJVO" has two
// joined devices among computer and same-screen seats. The lambda names each run after nom, which
// has to be a valid test name, without spaces.
INSTANTIATE_TEST_SUITE_P(Formats, HandshakeTest,
                         ::testing::Values(CasDepart{"Duel", 0, "MJ"}, CasDepart{"Doublette", 2, "MJJJ"},
                                           CasDepart{"Triplette", 3, "MJJJJJ"},
                                           CasDepart{"DoubletteWithAComputerAndANeighbour", 2, "OJMV"},
                                           CasDepart{"TripletteWithComputers", 3, "MJOJVO"}),
                         [](const auto& p) { return std::string(p.param.nom); });

TEST_F(DepartSalleTest, AMasterAloneWithComputerPlayersGoesOfflineWithTheFade) {
  // Another device in the room, seated nowhere, does not count.
  Salle(2, 0, 1);
  Assoit("MOVO");
  log.Clear();
  Commence();
  EXPECT_TRUE(log.Contains("seul True"));
  EXPECT_TRUE(log.Contains("player count == 1 => switch hors ligne"));
  EXPECT_TRUE(Placement::ModeHorsLigne);
  EXPECT_FALSE(client->IsConnected());
  EXPECT_TRUE(game::Fader::Fading);
  // The lobby's list is emptied while the match keeps its own four players, so the match must read
  // ListeJeu from here on.
  EXPECT_TRUE(Placement::Liste.empty());
  ASSERT_EQ(Placement::ListeJeu.size(), 4u);
  const char* noms[] = {"M0", "O1", "V2", "O3"};
  // Seats M, O, V, O give these owner codes, with the sides alternating from 1.
  const int owners[] = {1, -2, -1, -2}, equipes[] = {1, 2, 1, 2};
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(Placement::ListeJeu[k]->nom, noms[k]);
    EXPECT_EQ(Placement::ListeJeu[k]->owner, owners[k]);
    EXPECT_EQ(Placement::ListeJeu[k]->equ, equipes[k]);
  }
  Pendant(200);
  EXPECT_TRUE(appareils_.front().verifs.empty()) << "no seat list goes out";
  // A longer limit than elsewhere, as this load goes with the fade.
  ASSERT_TRUE(Attends([&] { return DansLeMatch(); }, 4000));
}

TEST_F(DepartSalleTest, AStartIsRefusedForAnEmptySeatAnUnequalSideOrAnIncompleteRecord) {
  struct Cas {
    const char* nom;
    std::string sieges, equipes;
    bool sansNom;
  };
  // Each row has one reason to be refused. The sides in "1221" are two against two, so only the
  // empty seat counts; "1121" is three against one; "1220" leaves the last seat on no side; "1212"
  // is balanced, so only the erased name can refuse it.
  const Cas cas[] = {
      {"an empty seat", "MJ.O", "1221", false},
      {"an unequal side", "MJOV", "1121", false},
      {"a seat without a side", "MJOV", "1220", false},
      {"an incomplete record", "MJOV", "1212", true},
  };
  Salle(2, 1);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ui().InitScrollRoom(2, true);
    Assoit(c.sieges, c.equipes);
    if (c.sansNom) {
      Placement::Liste[1].nom = "";
      ml().Publie({});
      // Publishing takes a round trip: the start is pressed only once the room's own e1 record
      // carries the empty name.
      ASSERT_TRUE(Attends([&] {
        const auto* e1 = game::ValeurPropriete<Bytes>(client->CurrentRoom()->properties(), "e1");
        return e1 && EquipeSeri::Deserialie(*e1)->Nom.empty();
      }));
    }
    log.Clear();
    // Calls the handler directly, without Commence's demand that the button be active and
    // interactable beforehand.
    ml().plm->OnClick_pret();
    EXPECT_TRUE(log.Contains("Depart refuse: "));
    EXPECT_FALSE(Mui::Fixe);
    // A refused check must not leave even the master's own seat counted as ready, or the next
    // attempt would start with a stale report.
    EXPECT_TRUE(ml().ClientsPrets.empty());
    EXPECT_TRUE(ui().BoutonPret->GetComponent<engine::Button>()->IsInteractable()) << "usable again";
    EXPECT_FALSE(Placement::ModeHorsLigne);
    EXPECT_TRUE(client->InRoom());
    Pendant(300);
    EXPECT_TRUE(appareils_.front().verifs.empty());
    EXPECT_FALSE(DansLeMatch());
  }
}

TEST_F(DepartSalleTest, OnADeviceThatIsNotTheMasterTheStartCheckDoesNothing) {
  Salle(0, 1);
  Assoit("MJ");
  log.Clear();
  // The lobby's client hands the room over: the joined device becomes master.
  client->LeaveRoom();
  ASSERT_TRUE(Attends([&] { return appareils_.front().g->client.IsMasterClient(); }));
  // Both outcomes of the check log a line with "seul ", so its absence below shows that the check
  // stopped before deciding anything.
  ml().Verifie();
  EXPECT_FALSE(Mui::Fixe);
  EXPECT_FALSE(log.Contains("seul "));
}

// The lobby as a device of another's room: the seat list it takes and the
// ones it leaves.
class FixeEquipesTest : public DepartFixture {
 protected:
  // The order of arrival fixes the actor numbers the tests rely on: maitre creates the room and is
  // 1, the lobby's client joins as 2, intrus as 3. The owner codes below and in Sieges() name
  // these numbers, and -2 is the computer on the last seat.
  void SetUp() override {
    DepartFixture::SetUp();
    Progression::Mode = 2;
    maitre = &Autre("maitre");
    SceneMatch(maitre->engine.engine());
    // Stands in for the master's side of the handshake: it notes who reported ready, with 0 for a
    // call without a sender.
    maitre->client.RegisterCalls(game::PlayerLisingsMenu::kIdentite,
                                 {{"ClientReady", [this](const CallContext& a) {
                                     prets.push_back(a.sender ? a.sender->actor : 0);
                                   }}});
    maitre->client.CreateRoom("r", {.maxPlayers = 4, .playerTtlMs = 0, .publishUserId = true,
                                    .broadcastToAll = true, .isOpen = true, .isVisible = true, .lobbyKeys = {},
                                    .initialProperties = {}});
    ASSERT_TRUE(Attends([&] { return maitre->client.InRoom(); }));
    client->JoinRoom("r");
    ASSERT_TRUE(Attends([&] { return client->InRoom(); }));
    intrus = &Autre("intrus");
    intrus->client.JoinRoom("r");
    ASSERT_TRUE(Attends([&] { return intrus->client.InRoom() && client->Player(3); }));
    ui().InitScrollRoom(2, true);
    // As the room's refresh would have left them.
    Placement::codeOwners = "1|2|3|-2|0|0";
    Placement::codeEquipe = "1|2|1|2|0|0";
    Dessine(A::Room);
  }

  // Ball set and level change with k so that swapped seats would be noticed. The gauges are
  // hundredths: 37 and 50 come back as 0.37 and 0.5.
  static EquipeSeri Siege(int k, int owner, const std::string& nom) {
    EquipeSeri s;
    s.Place = k;
    s.Boules = k;
    s.Niveau = 5 + k;
    s.TireX100 = 37;
    s.PointeX100 = 50;
    s.Owner = owner;
    s.NiveauMJ = 9;
    s.Nom = nom;
    return s;
  }
  // A list the lobby accepts as it stands; the refusal cases each spoil one thing in it.
  static std::vector<EquipeSeri> Sieges() {
    return {Siege(0, 1, "Cesar"), Siege(1, 2, "Mario"), Siege(2, 3, "Fanny"), Siege(3, -2, "Ordi")};
  }
  // Lists are sent as serialized records, which lets a test replace or drop one before sending.
  static std::vector<Bytes> Octets(const std::vector<EquipeSeri>& sieges) {
    std::vector<Bytes> out;
    for (const EquipeSeri& s : sieges) out.push_back(EquipeSeri::Serialize(s));
    return out;
  }

  Game* maitre = nullptr;
  Game* intrus = nullptr;
  // Senders of the ready reports that reached maitre, in order of arrival.
  std::vector<std::int32_t> prets;
};

// Every row keeps the rest of the message valid, so a refusal can be traced to one cause. The
// first row sends a perfect list, but from a client that is not the master.
TEST_F(FixeEquipesTest, AForgedOrWrongSeatListFixesNothing) {
  std::vector<EquipeSeri> sansNom = Sieges(), boules = Sieges();
  sansNom[2].Nom = "";
  boules[2].Boules = 9;
  std::vector<Bytes> illisible = Octets(Sieges());
  illisible[1] = Bytes(10, 7);
  std::vector<Bytes> trois = Octets(Sieges());
  trois.pop_back();
  struct Cas {
    const char* nom;
    Game* expediteur;
    std::vector<Bytes> records;
    std::string equipes;
  };
  const Cas cas[] = {
      {"forged by a client", intrus, Octets(Sieges()), "1|2|1|2|0|0"},
      {"the wrong count", maitre, trois, "1|2|1|2|0|0"},
      {"a record that does not decode", maitre, illisible, "1|2|1|2|0|0"},
      {"a record without a name", maitre, Octets(sansNom), "1|2|1|2|0|0"},
      {"a ball set 9", maitre, Octets(boules), "1|2|1|2|0|0"},
      {"unequal sides", maitre, Octets(Sieges()), "1|1|1|2|0|0"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The sides are not in the records; the lobby takes them from its own code. "1|1|1|2" makes
    // three against one although the list itself is valid.
    Placement::codeEquipe = c.equipes;
    log.Clear();
    c.expediteur->client.RaiseEvent(game::Messagerie::VERIF, c.records);
    // Receipt is logged for refused lists too. Waiting for it, then running on, proves that the
    // list arrived and still had no effect, and gives a mistaken ready report time to reach
    // maitre.
    ASSERT_TRUE(Attends([&] { return log.Contains("Recu => VERIF"); }));
    Pendant(300);
    EXPECT_FALSE(Mui::Fixe);
    EXPECT_TRUE(prets.empty());
    EXPECT_FALSE(ui().CanLancement->activeSelf());
    EXPECT_TRUE(Placement::ListeJeu.empty());
    EXPECT_NE(Placement::Liste[1].nom, "Mario");
    EXPECT_NE(Vue(1), TypeSiege::Fixe);
  }
}

TEST_F(FixeEquipesTest, TheMastersListFreezesTheSeatsCoversTheRoomAndReportsReady) {
  std::vector<EquipeSeri> sieges = Sieges();
  // 150 hundredths would be 1.5; the gauge has to stop at 1.0, and the list must still be
  // accepted.
  sieges[1].TireX100 = 150;
  maitre->client.RaiseEvent(game::Messagerie::VERIF, Octets(sieges));
  ASSERT_TRUE(Attends([&] { return Mui::Fixe; }));
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Vue(k), TypeSiege::Fixe) << k;
  ASSERT_TRUE(ui().CanLancement->activeSelf());
  EXPECT_EQ(Texte(&ui().CanLancement->transform().Find("Text")->object()), game::Traductions::Texte(89));
  EXPECT_FALSE(ui().currentRoom->object().activeSelf());
  ASSERT_EQ(Placement::ListeJeu.size(), 4u);
  const int equipes[] = {1, 2, 1, 2};
  for (std::size_t k = 0; k < 4; ++k) {
    const Mjoueur& j = *Placement::ListeJeu[k];
    EXPECT_EQ(j.nom, sieges[k].Nom);
    EXPECT_EQ(j.actorNb, sieges[k].Owner);
    EXPECT_EQ(j.equ, equipes[k]);
    EXPECT_EQ(j.nivMj, 9);
    // The list also replaces the lobby's own seats, so the room view and the match agree on names
    // and owners.
    EXPECT_EQ(Placement::Liste[k].nom, sieges[k].Nom);
    EXPECT_EQ(Placement::Liste[k].owner, sieges[k].Owner);
    EXPECT_FLOAT_EQ(Placement::Liste[k].j2, 0.5f);
  }
  EXPECT_FLOAT_EQ(Placement::ListeJeu[0]->j1, 0.37f);
  EXPECT_FLOAT_EQ(Placement::ListeJeu[1]->j1, 1.0f) << "clamped";
  EXPECT_EQ(Placement::ListeJeu[3]->actorNb, -2);
  ASSERT_TRUE(Attends([&] { return !prets.empty(); }));
  // Exactly one report, from the lobby's actor 2: the device does not answer for the computer or
  // for the other players' seats.
  EXPECT_EQ(prets, std::vector<std::int32_t>{2});

  // After reporting, the lobby does not load by itself; it follows the scene its master loads.
  maitre->client.LoadScene(kSceneMatch);
  ASSERT_TRUE(Attends([&] { return eng().activeScene().number == kSceneMatch; }));
}

}  // namespace
}  // namespace game_test
