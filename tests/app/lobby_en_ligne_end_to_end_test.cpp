// The lobby played end to end by game processes: the room server on a free
// port of 127.0.0.1 and one headless game per player, each with its own
// fresh data folder and an input script of mouse and keyboard steps, as its
// player would play it. Every game reaches the match with the same players,
// owners and teams. The test starts games in turn as the others get far
// enough (what a player would see on another screen); a game that stops
// short names itself and its screen.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/device_harness.h"
#include "support/files.h"
#include "support/realtime/server_process.h"
#include "support/temp_dir.h"

namespace {

using testing_support::DeviceHarness;
using testing_support::DeviceProcess;

constexpr int kMinute = 60 * 1000;
constexpr const char* kPartie = "Partie ListeJeu ";
constexpr const char* kEcran = "Afficheur ==> ";

// From a fresh folder to the lobby's home: a region (pressed as soon as the
// list shows), "Jouer en ligne", then the nickname the lobby asks for.
std::string Arrivee(const std::string& nom) {
  return "screen Region\n"
         "press Region2\n"
         "screen Connexion\n"
         "press BoutonConnecter\n"
         "screen NomInvalide\n"
         "press UiNewNom/InputNom\n"
         "type " +
         nom +
         "\n"
         "press UiNewNom/Ok\n"
         "screen Depart\n";
}

// A seat's button in the room, or one of its parts.
std::string Siege(int k, const std::string& partie = "") {
  return "ScrollRoom/0/0/" + std::to_string(k) + "/Pivot" + (partie.empty() ? "" : "/" + partie);
}

// The master's room of format `mode` (0 Singles ... 3 Triplette).
std::string Creation(int mode) {
  std::string s = "press BoutonCreerDepart\nscreen Creer\n";
  for (int k = 0; k < mode; ++k) s += "press flmode_droite\n";
  return s + "press ButCreer\nscreen Room\n";
}

// The first room of the list joined, after a press on refresh when asked.
std::string Rejoint(bool rafraichit) {
  return std::string("press BoutonCreerDepart\nscreen Creer\npress ButJoin\nscreen Join\n") +
         (rafraichit ? "press BoutonRefresh\n" : "") + "press ScrollJoin/0/0/0\nscreen Room\n";
}

// A player added by the master on an empty seat: a computer or another
// person on the master's device, under the name the dialog offers.
std::string Ajoute(int k, bool ordinateur, const std::string& liste = "ScrollRoom", const std::string& salle = "Room") {
  return "press " + liste + "/0/0/" + std::to_string(k) + "/Pivot\nscreen NouvelleIa\npress " +
         (ordinateur ? "BoutonNewIa" : "BoutonMemeEcran") + "\npress ButRetour\nscreen " + salle + "\n";
}

// A side for the seat: its left arrow is white, its right one black.
std::string Cote(int k, int equipe) {
  return "press " + Siege(k, equipe == 1 ? "FlecheGauche" : "FlecheDroite") + "\n";
}

// The match's line: the players, owners and teams.
constexpr const char* kFinScript = "log Partie ListeJeu\n";

class LobbyEnLigne : public ::testing::Test {
 protected:
  void SetUp() override {
    // The games are built with the address sanitizer, whose leak report at
    // exit (Mesa's, out of our reach) would fail them.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    harness_.emplace(PETANQUE_GAME, dir_.path());
  }
  void TearDown() override {
    if (harness_) harness_->StopAll(0);
    if (server_) server_.reset();
    // The local server a game started outlives it; this one is the test's.
    if (runtime_) {
      const std::string pid = testing_support::ReadAll(*runtime_ / "petanque" / "server.pid");
      if (!pid.empty()) kill(std::stoi(pid), SIGKILL);
      unsetenv("XDG_RUNTIME_DIR");
    }
    if (HasFailure()) {
      const std::filesystem::path kept = dir_.path().string() + "-kept";
      std::filesystem::copy(dir_.path(), kept, std::filesystem::copy_options::recursive);
      std::printf("the games' folders are kept in %s\n", kept.c_str());
    }
  }

  void Serveur() {
    server_.emplace(dir_.path() / "server");
    const std::uint16_t port = server_->Port();
    ASSERT_NE(port, 0) << "the server did not start";
    address_ = "127.0.0.1:" + std::to_string(port);
  }

  // A game playing `script` in the lobby, on the server when there is one.
  DeviceProcess& Jeu(const std::string& nom, const std::string& script, std::vector<std::string> plus = {}) {
    const std::filesystem::path fichier = dir_.path() / (nom + ".txt");
    std::ofstream(fichier) << script;
    std::vector<std::string> args = {"--headless",     "--scene", "6",  "--input-script",
                                     fichier.string(), "--after", "900"};
    if (!address_.empty()) args.insert(args.end(), {"--server", address_});
    args.insert(args.end(), plus.begin(), plus.end());
    return harness_->Start(nom, args);
  }

  std::string Journal(const DeviceProcess& d) const {
    return testing_support::ReadAll(dir_.path() / d.name() / "engine.log");
  }
  bool A(const DeviceProcess& d, const std::string& ligne) const { return Journal(d).find(ligne) != std::string::npos; }

  // Each game's name, its last screen and its script's complaint.
  std::string OuEnSont() {
    std::string s;
    for (const auto& d : harness_->devices()) {
      const std::string journal = Journal(*d);
      const std::size_t ecran = journal.rfind(kEcran);
      s +=
          d->name() + ": screen " +
          (ecran == std::string::npos ? "none"
                                      : journal.substr(ecran + std::string(kEcran).size(),
                                                       journal.find('\n', ecran) - ecran - std::string(kEcran).size()));
      const std::size_t plainte = journal.find("input script line");
      if (plainte != std::string::npos) s += ", " + journal.substr(plainte, journal.find('\n', plainte) - plainte);
      s += "\n";
    }
    return s;
  }

  // Waits until `ligne` is in the log of `d`; a script that gives up ends the wait.
  ::testing::AssertionResult Attend(const DeviceProcess& d, const std::string& ligne, int ms = 4 * kMinute) {
    auto r = harness_->RunUntil(
        [&] {
          for (const auto& g : harness_->devices())
            if (A(*g, "input script line")) return true;
          return A(d, ligne);
        },
        ms, d.name() + " logging \"" + ligne + "\"");
    if (r && A(d, ligne)) return r;
    return ::testing::AssertionFailure() << d.name() << " did not log \"" << ligne << "\"\n"
                                         << OuEnSont() << harness_->Describe();
  }

  // Every game in the match, each logging the same players, owners and teams: `attendu`.
  void TousAuMatch(const std::string& attendu) {
    for (const auto& d : harness_->devices()) ASSERT_TRUE(Attend(*d, kPartie));
    for (const auto& d : harness_->devices()) {
      const std::string journal = Journal(*d);
      const std::size_t debut = journal.find(kPartie) + std::string(kPartie).size();
      EXPECT_EQ(journal.substr(debut, journal.find('\n', debut) - debut), attendu) << d->name();
      // The region row pressed as soon as the list showed is the one aimed at.
      EXPECT_NE(journal.find("SET REGION => 2 "), std::string::npos) << d->name();
    }
  }

  testing_support::TempDir dir_;
  std::optional<testing_support::ServerProcess> server_;
  std::optional<std::filesystem::path> runtime_;  // where the games' shared local server keeps its files
  std::string address_;
  std::optional<DeviceHarness> harness_;
};

// The master adds a computer and a person of its own; Fanny joins by the
// list, then moves; Cesar and Panisse join by the list after a refresh.
// Seats: Marius, Cesar, Panisse, Fanny, the computer, the other person.
TEST_F(LobbyEnLigne, FourGamesPlayATripletteWithAComputerAndAPersonOfTheMastersJoinedByTheListAndAfterARefresh) {
  Serveur();
  ASSERT_FALSE(HasFatalFailure());
  DeviceProcess& maitre =
      Jeu("maitre", Arrivee("Marius") + Creation(3) + Ajoute(4, true) + Ajoute(5, false) + Cote(0, 1) + Cote(4, 1) +
                        Cote(5, 2) + "log UpdateRooms owners 1|3|4|2|-2|-1 equipes 1|2|2|1|1|2\npress BoutonPret\n" +
                        kFinScript);
  ASSERT_TRUE(Attend(maitre, "UpdateRooms owners 1|0|0|0|-2|-1"));
  // Fanny's own seat is pressed once it shows her, then the empty one to move to.
  DeviceProcess& fanny = Jeu("fanny", Arrivee("Fanny") + Rejoint(false) + "log Set Textes  ==> Liste[1] Fanny\npress " +
                                          Siege(1) + "\nscreen Classe\npress " + Siege(3) +
                                          "\nscreen Room\nlog owners 1|0|0|2|-2|-1\n" + Cote(3, 1) + kFinScript);
  ASSERT_TRUE(Attend(fanny, "owners 1|0|0|2|-2|-1"));
  Jeu("cesar", Arrivee("Cesar") + Rejoint(true) + Cote(1, 2) + kFinScript);
  ASSERT_TRUE(Attend(maitre, "owners 1|3|0|2|-2|-1"));
  Jeu("panisse", Arrivee("Panisse") + Rejoint(true) + Cote(2, 2) + kFinScript);
  TousAuMatch(
      "Marius,1,1,0;Cesar,3,2,0;Panisse,4,2,0;Fanny,2,1,0;IA 0,-2,1,0;Player 0,-1,2,0 "
      "codeOwners 1|3|4|2|-2|-1 codeEquipe 1|2|2|1|1|2");
}

// A Doublette: the third game is killed once seated with its side; the
// others free its seat with the chime and the master seats a computer there.
TEST_F(LobbyEnLigne, AGameKilledInTheRoomIsFreedEverywhereAndTheMasterSeatsAComputerThere) {
  Serveur();
  ASSERT_FALSE(HasFatalFailure());
  DeviceProcess& maitre = Jeu("maitre", Arrivee("Marius") + Creation(2) + Ajoute(3, true) + Cote(0, 1) + Cote(3, 1) +
                                            "log Remove at 2\n" + Ajoute(2, true) + Cote(2, 2) +
                                            "log UpdateRooms owners 1|2|-2|-2|0|0 equipes 1|2|2|1|0|0\n"
                                            "press BoutonPret\n" +
                                            kFinScript);
  ASSERT_TRUE(Attend(maitre, "UpdateRooms owners 1|0|0|-2|0|0"));
  DeviceProcess& fanny = Jeu("fanny", Arrivee("Fanny") + Rejoint(false) + Cote(1, 2) + kFinScript);
  ASSERT_TRUE(Attend(maitre, "owners 1|2|0|-2|0|0"));
  DeviceProcess& tue = Jeu("tue", Arrivee("Escartefigue") + Rejoint(false) + Cote(2, 2) + "wait 900\n");
  ASSERT_TRUE(Attend(maitre, "UpdateRooms owners 1|2|3|-2|0|0 equipes 1|2|2|1|0|0"));
  ASSERT_TRUE(Attend(fanny, "owners 1|2|3|-2|0|0"));
  tue.Stop(0);
  // The chime, then the seat freed, on every other device.
  for (DeviceProcess* d : {&maitre, &fanny}) ASSERT_TRUE(Attend(*d, "Remove at 2"));
  harness_->devices().erase(harness_->devices().begin() + 2);
  TousAuMatch("Marius,1,1,0;Fanny,2,2,0;IA 1,-2,2,0;IA 0,-2,1,0 codeOwners 1|2|-2|-2|0|0 codeEquipe 1|2|2|1|0|0");
}

// Offline on the same device, with no server anywhere: a computer beside the player.
TEST_F(LobbyEnLigne, OneGameOfflineReachesTheMatchWithNoServer) {
  // Nothing listens there: the region's connection fails and the player goes offline.
  address_ = "127.0.0.1:1";
  Jeu("seul",
      "screen Region\npress Region2\nscreen Connexion\npress BoutonHorsLigne\nscreen CreerHorsLigne\n"
      "press CreerHorsLigne/ButCreer\nscreen RoomHorsLigne\n" +
          Ajoute(1, true, "RoomScrollHorsLigne", "RoomHorsLigne") +
          "press RoomScrollHorsLigne/0/0/0/Pivot/FlecheGauche\n"
          "press RoomScrollHorsLigne/0/0/1/Pivot/FlecheDroite\n"
          "press BoutonCommencerHL\n" +
          kFinScript);
  // The player has given no nickname: none is asked for offline.
  TousAuMatch(",1,1,0;IA 0,-2,2,0 codeOwners 1|-2|0|0|0|0 codeEquipe 1|2|0|0|0|0");
}

// No server configured: the first game starts the local server beside it,
// the second finds it, and they meet there.
TEST_F(LobbyEnLigne, TwoGamesWithNoServerConfiguredShareTheLocalServerAndMeet) {
  runtime_ = dir_.path() / "runtime";
  setenv("XDG_RUNTIME_DIR", runtime_->c_str(), 1);
  unsetenv("PETANQUE_SERVER");
  DeviceProcess& maitre = Jeu("maitre", Arrivee("Marius") + Creation(0) + Cote(0, 1) +
                                            "log UpdateRooms owners 1|2|0|0|0|0 equipes 1|2|0|0|0|0\n"
                                            "press BoutonPret\n" +
                                            kFinScript);
  ASSERT_TRUE(Attend(maitre, std::string(kEcran) + "Room"));
  DeviceProcess& client = Jeu("client", Arrivee("Fanny") + Rejoint(false) + Cote(1, 2) + kFinScript);
  TousAuMatch("Marius,1,1,0;Fanny,2,2,0 codeOwners 1|2|0|0|0|0 codeEquipe 1|2|0|0|0|0");
  EXPECT_TRUE(A(maitre, "realtime: started the local server"));
  EXPECT_FALSE(A(client, "realtime: started the local server"));
}

TEST_F(LobbyEnLigne, TwoGamesPlayADuelTheOtherFindingTheRoomInTheList) {
  Serveur();
  ASSERT_FALSE(HasFatalFailure());
  DeviceProcess& maitre = Jeu("maitre", Arrivee("Marius") + Creation(0) + Cote(0, 1) +
                                            "log UpdateRooms owners 1|2|0|0|0|0 equipes 1|2|0|0|0|0\n"
                                            "press BoutonPret\n" +
                                            kFinScript);
  ASSERT_TRUE(Attend(maitre, std::string(kEcran) + "Room"));
  Jeu("client", Arrivee("Fanny") + Rejoint(false) + Cote(1, 2) + kFinScript);
  TousAuMatch("Marius,1,1,0;Fanny,2,2,0 codeOwners 1|2|0|0|0|0 codeEquipe 1|2|0|0|0|0");
}

}  // namespace
