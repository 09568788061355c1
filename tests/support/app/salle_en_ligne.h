// A test of an online match across processes: the room server on a free
// port of 127.0.0.1 and one device runner per device, each with its own data
// folder, the first one started being the room's master. A failed run keeps
// the devices' folders and says where.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/platform/settings_store.h"
#include "support/app/appareil_en_ligne.h"
#include "support/device_harness.h"
#include "support/realtime/server_process.h"
#include "support/temp_dir.h"

namespace testing_support {

class SalleEnLigne : public ::testing::Test {
 protected:
  static constexpr int kMinute = 60 * 1000;
  // The message panel's states.
  static constexpr int kChoixTos = 2, kVide = 3;
  // The jack in hand thrown into the middle of the court.
  static constexpr const char* kCochonnetAuMilieu = "mouse 640 360 0 1\nmouse 640 360 1 12\nmouse 640 360 0 1";

  void SetUp() override {
    server_.emplace(dir_.path() / "server");
    ASSERT_NE(server_->Port(), 0) << "the server did not start";
    address_ = "127.0.0.1:" + std::to_string(server_->Port());
    harness_.emplace(PETANQUE_DEVICE_RUNNER, dir_.path());
  }
  void TearDown() override {
    if (harness_) harness_->StopAll(5000);
    if (HasFailure()) dir_.Keep("the devices' folders are");
  }

  // Device `id` of the room; the master seats the players of `places`.
  DeviceProcess& Appareil(const std::string& id, const std::string& places = {}) {
    return harness_->Start(id, ArgumentsEnLigne(id, places, "salle", address_,
                                                graine_ + static_cast<int>(harness_->devices().size())));
  }
  // Device `id`'s profile holds these multiplayer points before it starts:
  // points the lobby would clear (below 0) are told from the others.
  void Points(const std::string& id, int points) {
    std::filesystem::create_directories(Dossier(id));
    engine::SettingsStore(Dossier(id) / engine::SettingsStore::kFileName).SetInt("nivMj", points);
  }
  DeviceProcess& D(int i) { return *harness_->devices()[static_cast<std::size_t>(i)]; }
  std::filesystem::path Dossier(const std::string& id) const { return dir_.path() / id; }
  ::testing::AssertionResult Attend(const std::function<bool()>& fait, int ms, const std::string& quoi) {
    return harness_->RunUntil(fait, ms, quoi);
  }

  // A person of this device has the object in hand, nothing moving, no
  // message up and the scene faded in.
  static bool Pret(const DeviceProcess& d) {
    return TourDUnePersonne(d) && d.Int("panel") == kVide && d.Int("fading") == 0;
  }
  // The device's person whose turn it is, once one has it.
  DeviceProcess* QuiJoue() {
    for (auto& d : harness_->devices())
      if (Pret(*d)) return d.get();
    return nullptr;
  }
  // The jack where the device shows it, in metres.
  static std::pair<float, float> Cochonnet(const DeviceProcess& d) {
    const std::string jack = d.state().at("jack");
    const std::size_t comma = jack.find(',');
    return {std::stof(jack.substr(0, comma)) / 100, std::stof(jack.substr(comma + 1)) / 100};
  }
  // The master's toss choice made, once it is offered.
  void Tos() {
    ASSERT_TRUE(Attend([&] { return D(0).Int("panel") == kChoixTos; }, kMinute, "the toss choice"));
    D(0).Send("click Bouton1");
  }
  // Sends `commande` to the device whose turn it is and waits until the
  // object has left his hand.
  void Lance(DeviceProcess& d, const std::string& commande) {
    const std::string avant = d.state().at("bec") + "/" + d.state().at("jec");
    d.Send(commande);
    EXPECT_TRUE(Attend([&] { return !Pret(d) || d.state().at("bec") + "/" + d.state().at("jec") != avant; }, 10000,
                       "the throw of " + d.name()));
  }

  int graine_ = 31;  // the first device's seed, the next ones' following it
  TempDir dir_;
  std::optional<ServerProcess> server_;
  std::string address_;
  std::optional<DeviceHarness> harness_;
};

}  // namespace testing_support
