// The lobby played end to end by game processes: the room server on a free
// port of 127.0.0.1 and one headless game per player, each with its own
// fresh data folder and an input script of mouse and keyboard steps, as its
// player would play it. Every game reaches the match with the same players,
// owners and teams. The test starts games in turn as the others get far
// enough (what a player would see on another screen); a game that stops
// short names itself and its screen.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/settings_store.h"
#include "engine/services/realtime/protocol/server_time.h"
#include "support/app/scripts_lobby.h"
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
constexpr const char* kDuel = "Marius,1,1,0;Fanny,2,2,0 codeOwners 1|2|0|0|0|0 codeEquipe 1|2|0|0|0|0";

using namespace testing_support::scripts_lobby;

// Games stopped where they wait until let go, at the latest when the test ends.
struct Tenus {
  std::vector<DeviceProcess*> attente, arretes;
  ~Tenus() { Lache(); }
  // Stops each game still waiting that has got where `arrive` says.
  void Tient(const std::function<bool(const DeviceProcess&)>& arrive) {
    std::erase_if(attente, [&](DeviceProcess* d) {
      if (!arrive(*d)) return false;
      d->Suspend();
      arretes.push_back(d);
      return true;
    });
  }
  void Lache() {
    for (DeviceProcess* d : arretes) d->Resume();
    arretes.clear();
    attente.clear();
  }
};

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
    if (HasFailure()) dir_.Keep("the games' folders are");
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

  // Every game in the match, each logging the same players, owners and
  // teams: one of `attendus` (the joins that may come in either order).
  void TousAuMatch(const std::vector<std::string>& attendus) {
    for (const auto& d : harness_->devices()) ASSERT_TRUE(Attend(*d, kPartie));
    std::optional<std::string> premier;
    for (const auto& d : harness_->devices()) {
      const std::string journal = Journal(*d);
      const std::size_t debut = journal.find(kPartie) + std::string(kPartie).size();
      const std::string partie = journal.substr(debut, journal.find('\n', debut) - debut);
      EXPECT_NE(std::find(attendus.begin(), attendus.end(), partie), attendus.end()) << d->name() << ": " << partie;
      if (!premier) premier = partie;
      EXPECT_EQ(partie, *premier) << d->name() << " and " << harness_->devices().front()->name();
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

// The master adds a computer and a person of its own while Fanny joins by
// the list and moves; then Cesar and Panisse join by the list after a
// refresh, in either order. Seats: Marius, Cesar or Panisse twice, Fanny,
// the computer, the other person. All four start together: Cesar and
// Panisse are held at the region screen, before any connection, until Fanny
// has moved, so that their start-up is not in the room's start timer.
TEST_F(LobbyEnLigne, FourGamesPlayATripletteWithAComputerAndAPersonOfTheMastersJoinedByTheListAndAfterARefresh) {
  Serveur();
  ASSERT_FALSE(HasFatalFailure());
  DeviceProcess& maitre =
      Jeu("maitre",
          Arrivee("Marius") + Creation(3) + Ajoute(4, true) + Ajoute(5, false) + Cote(0, 1) + Cote(4, 1) + Cote(5, 2) +
              Etapes({"log |2|-2|-1 equipes 1|2|2|1|1|2", "press BoutonPret"}) + kFinScript);
  // Fanny's own seat is pressed once it shows her, then the empty one to move to.
  DeviceProcess& fanny =
      Jeu("fanny", Arrivee("Fanny") + Rejoint(false) +
                       Etapes({"log Set Textes  ==> Liste[1] Fanny", "press " + Siege(1), "screen Classe",
                               "press " + Siege(3), "screen Room", "log owners 1|0|0|2|"}) +
                       MonCote(1) + kFinScript);
  // The pause at the region screen is the test's time to hold them there.
  const std::string tenu = Etapes({"screen Region", "wait 10"});
  Tenus tenus;
  for (const auto& [nom, joueur] : {std::pair{"cesar", "Cesar"}, std::pair{"panisse", "Panisse"}})
    tenus.attente.push_back(&Jeu(nom, tenu + Arrivee(joueur) + Rejoint(true) + MonCote(2) + kFinScript));
  ASSERT_TRUE(harness_->RunUntil(
      [&] {
        tenus.Tient([&](const DeviceProcess& d) { return A(d, std::string(kEcran) + "Region"); });
        return (A(fanny, "owners 1|0|0|2|") && A(maitre, "owners 1|0|0|2|-2|-1")) || A(fanny, "input script line") ||
               A(maitre, "input script line");
      },
      4 * kMinute, "Fanny's move"));
  ASSERT_TRUE(Attend(fanny, "owners 1|0|0|2|"));
  ASSERT_TRUE(Attend(maitre, "owners 1|0|0|2|-2|-1"));
  tenus.Lache();
  // Either of the two may join first, and the server may seat either first.
  std::vector<std::string> attendus;
  for (const auto& [premier, second] : {std::pair{"Cesar", "Panisse"}, std::pair{"Panisse", "Cesar"}})
    for (const auto& [a, b] : {std::pair{"3", "4"}, std::pair{"4", "3"}})
      attendus.push_back(std::string("Marius,1,1,0;") + premier + "," + a + ",2,0;" + second + "," + b +
                         ",2,0;Fanny,2,1,0;IA 0,-2,1,0;Player 0,-1,2,0 codeOwners 1|" + a + "|" + b +
                         "|2|-2|-1 codeEquipe 1|2|2|1|1|2");
  TousAuMatch(attendus);
}

// A Doublette: the third game is killed once seated with its side; the
// others free its seat with the chime and the master seats a computer there.
TEST_F(LobbyEnLigne, AGameKilledInTheRoomIsFreedEverywhereAndTheMasterSeatsAComputerThere) {
  Serveur();
  ASSERT_FALSE(HasFatalFailure());
  DeviceProcess& maitre =
      Jeu("maitre", Arrivee("Marius") + Creation(2) + Ajoute(3, true) + Cote(0, 1) + Cote(3, 1) +
                        Etapes({"log Remove at 2"}) + Ajoute(2, true) + Cote(2, 2) +
                        Etapes({"log UpdateRooms owners 1|2|-2|-2|0|0 equipes 1|2|2|1|0|0", "press BoutonPret"}) +
                        kFinScript);
  DeviceProcess& fanny = Jeu("fanny", Arrivee("Fanny") + Rejoint(false) + MonCote(2) + kFinScript);
  ASSERT_TRUE(Attend(maitre, "owners 1|2|0|"));
  DeviceProcess& tue = Jeu("tue", Arrivee("Escartefigue") + Rejoint(false) + MonCote(2) + Etapes({"wait 900"}));
  ASSERT_TRUE(Attend(maitre, "UpdateRooms owners 1|2|3|-2|0|0 equipes 1|2|2|1|0|0"));
  ASSERT_TRUE(Attend(fanny, "owners 1|2|3|-2|0|0"));
  tue.Stop(0);
  // The chime, then the seat freed, on every other device.
  for (DeviceProcess* d : {&maitre, &fanny}) ASSERT_TRUE(Attend(*d, "Remove at 2"));
  harness_->devices().erase(harness_->devices().begin() + 2);
  TousAuMatch({"Marius,1,1,0;Fanny,2,2,0;IA 1,-2,2,0;IA 0,-2,1,0 codeOwners 1|2|-2|-2|0|0 codeEquipe 1|2|2|1|0|0"});
}

// Offline on the same device, with no server anywhere: a computer beside the player.
TEST_F(LobbyEnLigne, OneGameOfflineReachesTheMatchWithNoServer) {
  // Nothing listens there: the region's connection fails and the player goes offline.
  address_ = "127.0.0.1:1";
  const char* liste = "RoomScrollHorsLigne";
  Jeu("seul", Etapes({"screen Region", "press Region2", "screen Connexion", "press BoutonHorsLigne",
                      "screen CreerHorsLigne", "press CreerHorsLigne/ButCreer", "screen RoomHorsLigne"}) +
                  Ajoute(1, true, liste, "RoomHorsLigne") + Cote(0, 1, liste) + Cote(1, 2, liste) +
                  Etapes({"press BoutonCommencerHL"}) + kFinScript);
  // The player has given no nickname: none is asked for offline.
  TousAuMatch({",1,1,0;IA 0,-2,2,0 codeOwners 1|-2|0|0|0|0 codeEquipe 1|2|0|0|0|0"});
}

// No server configured: the two games, started together, start one local
// server beside them between them, and meet there.
TEST_F(LobbyEnLigne, TwoGamesWithNoServerConfiguredShareTheLocalServerAndMeet) {
  runtime_ = dir_.path() / "runtime";
  setenv("XDG_RUNTIME_DIR", runtime_->c_str(), 1);
  unsetenv("PETANQUE_SERVER");
  DeviceProcess& maitre = Jeu("maitre", MaitreDuel());
  DeviceProcess& client = Jeu("client", ClientDuel());
  TousAuMatch({kDuel});
  EXPECT_EQ(A(maitre, "realtime: started the local server") + A(client, "realtime: started the local server"), 1);
}

// A player who left a match ten minutes ago comes back online: his home
// screen shows the yellow card and its count-down, in French, Thai and
// English, on both screens. Pictured beside the test as "carton_<lang>_<size>.png".
TEST_F(LobbyEnLigne, TheYellowCardShowsOnTheHomeScreenOfAGameThatLeftAMatchTenMinutesAgo) {
  Serveur();
  ASSERT_FALSE(HasFatalFailure());
  const auto maintenant = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  const std::int32_t carton = engine::realtime::ClockFromMs(maintenant.count() - 10 * kMinute);
  struct Vue {
    const char *langue, *taille;
  };
  for (const Vue v : {Vue{"fr", "1280x720"}, Vue{"th", "720x1280"}, Vue{"en", "1280x720"}, Vue{"fr", "720x1280"}}) {
    const std::string nom = std::string(v.langue) + "_" + v.taille;
    std::filesystem::create_directories(dir_.path() / nom);
    engine::SettingsStore(dir_.path() / nom / engine::SettingsStore::kFileName).SetInt("carton", carton);
    Jeu(nom, Arrivee("Marius") + Etapes({"log AFFICHE CARTON => True", "wait 1", "screenshot carton_" + nom + ".png"}),
        {"--lang", v.langue, "--windowed", v.taille});
  }
  for (const auto& d : harness_->devices()) {
    ASSERT_TRUE(Attend(*d, "Screenshot carton_" + d->name() + ".png"));
    // The count-down starts from the hour less the ten minutes gone.
    const std::string journal = Journal(*d);
    const std::size_t ecart = journal.find("difference ", journal.find("CartonTime " + std::to_string(carton)));
    ASSERT_NE(ecart, std::string::npos) << d->name();
    const int ms = std::stoi(journal.substr(ecart + std::string("difference ").size()));
    EXPECT_GE(ms, 10 * kMinute) << d->name();
    EXPECT_LT(ms, 12 * kMinute) << d->name();
  }
}

TEST_F(LobbyEnLigne, TwoGamesPlayADuelTheOtherFindingTheRoomInTheList) {
  Serveur();
  ASSERT_FALSE(HasFatalFailure());
  Jeu("maitre", MaitreDuel());
  Jeu("client", ClientDuel());
  TousAuMatch({kDuel});
}

}  // namespace
