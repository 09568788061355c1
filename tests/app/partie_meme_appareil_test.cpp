// Same-device matches as a player plays them: one device runner, from the
// menu's multiplayer entry through the lobby's offline set-up, its seats
// filled with people of this screen and computers for the format, the
// start, and every person's throw played by scripted input until the end
// message and the lobby. No room server runs anywhere: the realtime
// service is pointed at a UDP port this test holds, which must stay silent.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/settings_store.h"
#include "support/app/appareil_en_ligne.h"
#include "support/device_harness.h"
#include "support/temp_dir.h"

namespace {

using testing_support::DeviceHarness;
using testing_support::DeviceProcess;

constexpr int kChoixTos = 2;  // the message panel's states
constexpr int kVide = 3;
constexpr int kMinute = 60 * 1000;
constexpr int kLobby = 6, kMatch = 7;

// A UDP port on 127.0.0.1 that nobody answers; it counts what reaches it.
class PortMuet {
 public:
  PortMuet() : fd_(socket(AF_INET, SOCK_DGRAM, 0)) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&a), n) == 0 &&
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n) == 0)
      port_ = ntohs(a.sin_port);
  }
  ~PortMuet() {
    if (fd_ >= 0) close(fd_);
  }
  PortMuet(const PortMuet&) = delete;
  PortMuet& operator=(const PortMuet&) = delete;

  int port() const { return port_; }
  // The datagrams that have come, without waiting.
  int Recus() const {
    int n = 0;
    char octets[2048];
    while (recv(fd_, octets, sizeof octets, MSG_DONTWAIT) >= 0) ++n;
    return n;
  }

 private:
  int fd_;
  int port_ = 0;
};

// A seat of the plan: this device's own player, another person at this
// screen, or a computer; and its side.
enum class Joueur { Moi, Personne, Ordinateur };
struct Siege {
  Joueur joueur;
  bool blanc;
};

struct Format {
  const char* nom;
  int mode;
  std::vector<Siege> sieges;  // seat 0 is the device's own player
};

class PartieMemeAppareil : public ::testing::TestWithParam<Format> {
 protected:
  void SetUp() override {
    ASSERT_NE(port_.port(), 0) << "no UDP port to hold";
    harness_.emplace(PETANQUE_DEVICE_RUNNER, dir_.path());
  }
  void TearDown() override {
    if (harness_) harness_->StopAll(5000);
    if (HasFailure()) dir_.Keep("the device's folder is");
  }

  // A player who has been here before: named, French, a region chosen, so
  // the lobby opens on its connection screen without connecting.
  DeviceProcess& Appareil() {
    const std::filesystem::path dossier = dir_.path() / "appareil";
    std::filesystem::create_directories(dossier);
    {
      engine::SettingsStore store(dossier / engine::SettingsStore::kFileName);
      store.SetString("PlayerName", "Fanny");
      store.SetInt("lang", 0);
      store.SetInt("region", 0);
    }
    return harness_->Start("appareil", {"--scene", "2", "--server", "127.0.0.1:" + std::to_string(port_.port()),
                                        "--seed", "5", "--limit", "1200"});
  }

  // The lobby reached from the menu's carousel, an entry at a time to the
  // multiplayer one; "Jouer hors ligne"; the format chosen by its arrow and
  // "Creer"; each seat after the first filled through the seat dialog; the
  // sides by the seats' arrows, white on the left; the start.
  static void Installe(DeviceProcess& d, const Format& f) {
    for (const char* entree : {"ScrollMenu(Clone)/Bouton2", "ScrollMenu(Clone)/Bouton2"}) {
      d.Send(std::string("press ") + entree);
      d.Send("wait 30");
    }
    d.Send("screen Connexion");
    d.Send("press BoutonHorsLigne");
    d.Send("screen CreerHorsLigne");
    for (int k = 0; k < f.mode; ++k) d.Send("press CreerHorsLigne/flmode_droite");
    d.Send("press CreerHorsLigne/ButCreer");
    d.Send("screen RoomHorsLigne");
    const std::string sieges = "RoomScrollHorsLigne/Viewport/Content/";
    for (std::size_t k = 1; k < f.sieges.size(); ++k) {
      d.Send("press " + sieges + std::to_string(k) + "/Pivot");
      d.Send("screen NouvelleIa");
      const bool ia = f.sieges[k].joueur == Joueur::Ordinateur;
      d.Send(ia ? "press BoutonNewIa" : "press BoutonMemeEcran");
      d.Send("press FondTitreNew/InputNom");
      d.Send("type " + std::string(ia ? "Robot " : "Lucie ") + std::to_string(k));
      d.Send("key Return");
      d.Send("press ButRetour");
      d.Send("screen RoomHorsLigne");
    }
    for (std::size_t k = 0; k < f.sieges.size(); ++k)
      d.Send("press " + sieges + std::to_string(k) + (f.sieges[k].blanc ? "/Pivot/FlecheGauche" : "/Pivot/FlecheDroite"));
    d.Send("press BoutonCommencerHL");
  }

  // A person at this screen has the object in hand, nothing moving, no
  // message up and the scene faded in.
  static bool Pret(const DeviceProcess& d) {
    return testing_support::TourDUnePersonne(d) && d.Int("panel") == kVide && d.Int("fading") == 0;
  }

  // The jack into the middle; white's people point just short of it,
  // black's throw well beyond.
  static void Lance(DeviceProcess& d, bool blanc) {
    if (d.Int("bec") == 0) {
      testing_support::LanceBouchonAuMilieu(d);
      return;
    }
    const std::string jack = d.state().at("jack");
    const float x = static_cast<float>(std::stoi(jack.substr(0, jack.find(',')))) / 100;
    const float z = static_cast<float>(std::stoi(jack.substr(jack.find(',') + 1))) / 100;
    char aim[64];
    std::snprintf(aim, sizeof aim, "aim %.2f %.2f 12", x, blanc ? z - 0.3f : z + 2);
    d.Send(aim);
  }

  PortMuet port_;
  testing_support::TempDir dir_;
  std::optional<DeviceHarness> harness_;
};

TEST_P(PartieMemeAppareil, FromTheMenuToTheEndAndBackToTheLobbyWithNoNetwork) {
  const auto debut = std::chrono::steady_clock::now();
  const Format& f = GetParam();
  DeviceProcess& d = Appareil();
  Installe(d, f);
  ASSERT_TRUE(harness_->RunUntil([&] { return d.Int("panel") == kChoixTos || d.ended(); }, 2 * kMinute, "the toss choice"));
  d.Send("press Bouton1");
  const auto finie = [&] { return d.Int("fin") == 1 || d.Int("scene") != kMatch; };
  int lancers = 0;
  std::set<int> lanceurs;  // the seats seen with the object in hand
  while (!finie()) {
    ASSERT_LT(lancers, 400);
    ASSERT_TRUE(harness_->RunUntil(
        [&] {
          if (d.Int("scene") == kMatch && d.Int("bec") >= 0) lanceurs.insert(d.Int("jec"));
          return Pret(d) || finie();
        },
        3 * kMinute, "a person's turn"));
    if (finie()) break;
    const std::string avant = d.state().at("bec") + "/" + d.state().at("jec");
    const auto jec = static_cast<std::size_t>(d.Int("jec"));
    ASSERT_LT(jec, f.sieges.size());
    ASSERT_NE(f.sieges[jec].joueur, Joueur::Ordinateur) << "a computer's seat left to this screen's input";
    Lance(d, f.sieges[jec].blanc);
    ++lancers;
    // Thrown once the object has left the hand; a release lost in a fade is played again.
    if (!harness_->RunUntil([&] { return !Pret(d) || d.state().at("bec") + "/" + d.state().at("jec") != avant; },
                            10000, "the throw"))
      ADD_FAILURE() << "no throw at " << d.lastState();
  }
  ASSERT_TRUE(harness_->RunUntil([&] { return d.Int("fin") == 1; }, kMinute, "the match's end"));
  // White's people point and black's throw long: white takes the match.
  EXPECT_GT(d.Int("blanc"), 12);
  EXPECT_LT(d.Int("noir"), d.Int("blanc"));
  ASSERT_TRUE(harness_->RunUntil([&] { return d.Int("scene") == kLobby; }, kMinute, "the lobby"));
  EXPECT_EQ(d.Count("log Affiche =>  FinDePartie"), 1) << "one end message, won or lost";
  EXPECT_EQ(lanceurs.size(), f.sieges.size()) << "every seat threw, the computers' on their own";
  EXPECT_EQ(d.Int("room"), 0);
  // Offline the points and the card stay as they were.
  EXPECT_EQ(d.Int("nivmj"), 0);
  EXPECT_EQ(d.Int("carton"), 0);
  EXPECT_EQ(port_.Recus(), 0) << "the realtime service sent something";
  std::printf("%s: %d throws by people, %.0f s\n", f.nom, lancers,
              std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
}

// Black's seats are people throwing long, so that white wins in few mènes.
constexpr Siege kMoiBlanc{Joueur::Moi, true}, kMoiNoir{Joueur::Moi, false};
constexpr Siege kPersonneNoir{Joueur::Personne, false};
constexpr Siege kOrdinateurBlanc{Joueur::Ordinateur, true};
INSTANTIATE_TEST_SUITE_P(
    Formats, PartieMemeAppareil,
    ::testing::Values(Format{"TeteATete", 0, {kMoiNoir, kOrdinateurBlanc}},
                      Format{"Doublette", 2, {kMoiBlanc, kPersonneNoir, kOrdinateurBlanc, kPersonneNoir}},
                      Format{"Triplette", 3,
                             {kMoiBlanc, kPersonneNoir, kOrdinateurBlanc, kPersonneNoir, kOrdinateurBlanc, kPersonneNoir}}),
    [](const ::testing::TestParamInfo<Format>& i) { return std::string(i.param.nom); });

}  // namespace
