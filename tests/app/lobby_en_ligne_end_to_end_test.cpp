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
  std::string address_;
  std::optional<DeviceHarness> harness_;
};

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
