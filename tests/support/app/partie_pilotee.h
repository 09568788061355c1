// An online match across processes driven to its end: the room server on a
// free port of 127.0.0.1, one device runner per device with its own data
// folder (one of them, when asked, through a UDP relay), the toss called,
// and every person's throw scripted as soon as his device has the object
// in hand: white's people point at the jack and black's throw past it, so
// white wins the mènes quickly. Computer seats play on the master. A hook
// runs before each throw, so a test can play a fault instead. Every wait has
// a time budget and the throws a count budget.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/settings_store.h"
#include "support/app/appareil_en_ligne.h"
#include "support/device_harness.h"
#include "support/realtime/server_process.h"
#include "support/temp_dir.h"
#include "support/udp_relay.h"

namespace testing_support {

class PartiePilotee {
 public:
  // The message panel's states.
  static constexpr int kChoixTos = 2, kVide = 3;
  static constexpr int kMinute = 60 * 1000;

  explicit PartiePilotee(const std::filesystem::path& dossier) : dossier_(dossier) {}
  ~PartiePilotee() {
    if (harness_) harness_->StopAll(5000);
  }

  // The server up; false when it did not start.
  bool Serveur() {
    server_.emplace(dossier_ / "server");
    port_ = server_->Port();
    if (port_ != 0) harness_.emplace(PETANQUE_DEVICE_RUNNER, dossier_);
    return port_ != 0;
  }
  // Every device starts with these points stored, so that a match's -1,
  // +1 and +2 all show (the lobby raises a negative count to 0).
  static constexpr int kPoints = 10;

  // Device `id` of room `salle`: the master seats `places`; with `relais`,
  // it reaches the server through a relay of its own.
  DeviceProcess& Appareil(const std::string& id, const std::string& places, const std::string& salle, int graine,
                          bool relais = false) {
    std::filesystem::create_directories(dossier_ / id);
    engine::SettingsStore(dossier_ / id / engine::SettingsStore::kFileName).SetInt("nivMj", kPoints);
    std::string adresse = "127.0.0.1:" + std::to_string(port_);
    if (relais) {
      relay_ = std::make_unique<UdpRelay>(port_);
      adresse = relay_->Address();
    }
    return harness_->Start(id, ArgumentsEnLigne(id, places, salle, adresse, graine, 600));
  }
  UdpRelay* relay() { return relay_.get(); }
  DeviceHarness& harness() { return *harness_; }
  std::vector<std::unique_ptr<DeviceProcess>>& devices() { return harness_->devices(); }
  DeviceProcess& maitre() { return *devices().front(); }

  // A person of this device has the object in hand, nothing moving, no
  // message up and the scene faded in.
  static bool Pret(const DeviceProcess& d) {
    return TourDUnePersonne(d) && d.Int("panel") == kVide && d.Int("fading") == 0;
  }
  // The player to throw is white; the device's own player is white.
  static bool Blanc(const DeviceProcess& d) { return d.Int("jec") % 2 == 0; }
  static bool CoteBlanc(const DeviceProcess& d) { return d.LastSaid("local") % 2 == 0; }

  // The throw of the object in hand, by its side's plan.
  static void Lance(DeviceProcess& d) {
    if (d.Int("bec") == 0) {
      LanceBouchonAuMilieu(d);
      return;
    }
    const std::string jack = d.state().at("jack");
    const float x = static_cast<float>(std::stoi(jack.substr(0, jack.find(',')))) / 100;
    const float z = static_cast<float>(std::stoi(jack.substr(jack.find(',') + 1))) / 100;
    char aim[64];
    std::snprintf(aim, sizeof aim, "aim %.2f %.2f 12", x, Blanc(d) ? z - 0.3f : z + 2);
    d.Send(aim);
  }

  // Out of the match: in the lobby, or its match over or being left.
  static bool Sortie(const DeviceProcess& d) { return d.ended() || d.Int("scene") == 6 || d.Int("fin") == 1; }
  // Every device that still runs has left its match.
  bool Finie() {
    for (const auto& d : harness_->devices())
      if (!Sortie(*d)) return false;
    return true;
  }

  ::testing::AssertionResult Tos() {
    if (auto r = harness_->RunUntil([&] { return maitre().Int("panel") == kChoixTos; }, 2 * kMinute, "the toss choice");
        !r)
      return r;
    maitre().Send("click Bouton1");
    return ::testing::AssertionSuccess();
  }

  // Both volumes of `d` moved on its pause menu, then the menu closed;
  // waits for them stored.
  ::testing::AssertionResult Volumes(DeviceProcess& d) {
    for (int essai = 0; essai < 5; ++essai) {
      if (auto r = harness_->RunUntil(
              [&] {
                return d.Int("scene") == 7 && d.Int("panel") == kVide && d.Int("fading") == 0 && d.Int("pause") == 0 &&
                       d.Int("tos") == 0 && d.Int("lancer") == 0;
              },
              2 * kMinute, d.name() + " free for its pause menu");
          !r)
        return r;
      const int refus = d.Count("refused");
      d.Send("click BoutonPause");
      if (!harness_->RunUntil([&] { return d.Int("pause") == 1 || d.Count("refused") > refus; }, 10000, "the pause") ||
          d.Int("pause") != 1)
        continue;
      d.Send("click CurseurCigales");
      d.Send("click CurseurVoix");
      d.Send("click Continuer");
      if (harness_->RunUntil([&] { return d.Int("pause") == 0 && Stocke(d, "cigales") && Stocke(d, "voix"); }, 10000,
                             "the volumes stored"))
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no pause menu on " << d.name() << "\n" << harness_->Describe();
  }

  // Plays every person's throw until every device has left its match, or
  // `assez` holds. Before each throw `panne` may play a fault instead of
  // it, and says so; it is also called with no device as soon as `moment`
  // holds. Devices in `muets` throw no more.
  void Joue(const std::function<bool(DeviceProcess*)>& panne, int budgetMs,
            const std::function<bool()>& moment = [] { return false; },
            const std::function<bool()>& assez = [] { return false; }) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(budgetMs);
    for (int lancers = 0; !Finie() && !assez(); ++lancers) {
      ASSERT_LT(lancers, 400) << "too many throws";
      const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now());
      ASSERT_GT(reste.count(), 0) << "the match's time budget\n" << harness_->Describe();
      DeviceProcess* pret = nullptr;
      bool alerte = false;
      ASSERT_TRUE(harness_->RunUntil(
          [&] {
            for (auto& d : harness_->devices())
              if (!muets.contains(d.get()) && Pret(*d)) pret = d.get();
            alerte = moment();
            return pret || alerte || Finie() || assez();
          },
          static_cast<int>(std::min<long>(reste.count(), 2 * kMinute)), "a person's turn"));
      if (alerte) {
        panne(nullptr);
        continue;
      }
      if (!pret) continue;
      if (panne(pret)) continue;
      const std::string avant = pret->state().at("bec") + "/" + pret->state().at("jec");
      Lance(*pret);
      // Thrown once the object has left the hand; a release lost in a fade is played again.
      harness_->RunUntil(
          [&] {
            return moment() || assez() || !Pret(*pret) || pret->state().at("bec") + "/" + pret->state().at("jec") != avant;
          },
          10000, "the throw");
    }
  }
  // Reads every device for `ms`, as the match goes on.
  void Attend(int ms) {
    harness_->RunUntil([] { return false; }, ms, "time");
  }
  // How many times `d` logged exactly this line.
  static int Lignes(const DeviceProcess& d, const std::string& ligne) {
    int n = 0;
    for (const std::string& l : d.logs()) n += l == ligne ? 1 : 0;
    return n;
  }

  // Waits until every device still running is in the lobby.
  ::testing::AssertionResult AuSalon(int ms = 2 * kMinute) {
    return harness_->RunUntil(
        [&] {
          for (auto& d : harness_->devices())
            if (!d->ended() && d->Int("scene") != 6) return false;
          return true;
        },
        ms, "the lobby on every device");
  }

  // Every device's stored settings, read from its folder once every device
  // has stopped, against the last values its state line reported.
  void VerifieReglages() {
    harness_->StopAll(5000);
    for (auto& d : harness_->devices()) {
      SCOPED_TRACE(d->name());
      engine::SettingsStore store(dossier_ / d->name() / engine::SettingsStore::kFileName);
      EXPECT_EQ(store.GetInt("nivMj"), d->Int("nivmj"));
      EXPECT_EQ(store.GetInt("carton"), d->Int("carton"));
      EXPECT_NEAR(store.GetFloat("JaugeCigale"), Reel(*d, "cigales"), 1e-4);
      EXPECT_NEAR(store.GetFloat("JaugeVoix"), Reel(*d, "voix"), 1e-4);
    }
  }

  static float Reel(const DeviceProcess& d, const std::string& cle) {
    const auto it = d.state().find(cle);
    return it == d.state().end() ? -1.0f : std::stof(it->second);
  }
  // The last totals it showed in the match.
  static std::pair<int, int> Totaux(const DeviceProcess& d) { return {d.LastSaid("blanc"), d.LastSaid("noir")}; }
  // Its side led when it last showed the totals.
  static bool Mene(const DeviceProcess& d) {
    const auto [blanc, noir] = Totaux(d);
    return CoteBlanc(d) ? blanc > noir : noir > blanc;
  }
  // The points of a match played to its end online: the start's -1, then
  // +2 for a win and +1 for a loss.
  static int PointsDUneFin(const DeviceProcess& d) { return kPoints - 1 + (Mene(d) ? 2 : 1); }

  std::set<const DeviceProcess*> muets;

 private:
  // A volume moved off its default and stored.
  static bool Stocke(const DeviceProcess& d, const std::string& cle) {
    const float v = Reel(d, cle);
    return v > 0.01f && v < 0.99f;
  }

  std::filesystem::path dossier_;
  std::optional<ServerProcess> server_;
  std::uint16_t port_ = 0;
  std::unique_ptr<UdpRelay> relay_;
  std::optional<DeviceHarness> harness_;
};

}  // namespace testing_support
