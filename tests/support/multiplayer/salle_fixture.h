// The multiplayer match online in one test process: this device's engine in
// a room "r" of the real room server (a thread on 127.0.0.1), the room's
// other players bare realtime clients in engines of their own, every engine
// stepped together in real time.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/realtime/client_fixture.h"
#include "support/multiplayer/seating_fixture.h"

namespace game_test {

namespace rt = engine::realtime;

class SalleFixture : public SeatingFixture {
 protected:
  // Every way out of the match leads to the lobby.
  SalleFixture() { eng().scenes().Register(6, "MLobby", [](engine::Engine&) {}); }
  ~SalleFixture() override {
    autres.clear();
    if (client && client->IsConnected()) client->Disconnect();
    MultiManager::ModeHorsLigne = true;
  }

  void Serveur(game::server::ServerConfig config = {}) {
    config.dataDir = dir.path() / "serveur";
    serveur = std::make_unique<rt::ServerThread>(std::move(config));
    ASSERT_TRUE(serveur->started());
    client = &eng().AddSystem<rt::RealtimeClient>();
  }
  rt::ConnectSettings Reglages(const std::string& id) const {
    return {.server = serveur->address(), .fixedRegion = "", .nickname = "nick " + id, .userId = id,
            .secret = "secret of " + id, .gameVersion = "6.6.4", .syncedSceneLoad = false};
  }

  // Steps this engine and the others' in real time until `fait` holds.
  bool Attends(const std::function<bool()>& fait, int ms = 5000) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!fait()) {
      if (std::chrono::steady_clock::now() > fin) return false;
      Pas();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  void Pas() {
    te.Step();
    for (auto& g : autres) g->engine.Step();
  }

  rt::Game& Autre(const std::string& id) {
    rt::Game& g = *autres.emplace_back(std::make_unique<rt::Game>());
    g.client.Connect(Reglages(id));
    EXPECT_TRUE(Attends([&] { return g.client.IsConnected(); })) << id;
    return g;
  }
  // A room made by the `avant` first players (the first one its master), then
  // joined by this device, then by `apres` more, each seen by this device.
  void Salle(int avant, int apres) {
    if (!serveur) Serveur();
    for (int i = 0; i < avant; ++i) Entre(Autre("avant" + std::to_string(i)).client, i == 0);
    client->Connect(Reglages("ici"));
    ASSERT_TRUE(Attends([&] { return client->IsConnected(); }));
    Entre(*client, avant == 0);
    for (int i = 0; i < apres; ++i) Entre(Autre("apres" + std::to_string(i)).client, false);
    const std::size_t tous = static_cast<std::size_t>(avant + apres + 1);
    ASSERT_TRUE(Attends([&] { return client->CurrentRoom() && client->CurrentRoom()->players.size() == tous; }));
  }
  void Entre(rt::RealtimeClient& c, bool cree) {
    if (cree) {
      rt::RoomOptions options;
      options.maxPlayers = 6;
      options.publishUserId = true;
      c.CreateRoom("r", options);
    } else {
      c.JoinRoom("r");
    }
    ASSERT_TRUE(Attends([&] { return c.InRoom(); }));
  }
  // The actor numbers of the room: the other players' in the order they came, then this device's.
  std::int32_t Acteur(int autre) const { return autres[static_cast<std::size_t>(autre)]->client.LocalActor(); }
  std::int32_t Ici() const { return client->LocalActor(); }

  // Seats as the master's seat list makes them: actor numbers above 0 for
  // the room's players, -1 and -2 as offline, teams alternating from white.
  void AssoitEnLigne(const std::vector<int>& owners, int mode) {
    std::vector<int> hors;
    for (const int o : owners) hors.push_back(o > 0 ? 1 : o);
    Assoit(hors, mode);
    std::string codes;
    for (std::size_t i = 0; i < 6; ++i) {
      const int o = i < owners.size() ? owners[i] : 0;
      codes += (i ? "|" : "") + std::to_string(o);
      if (i >= owners.size() || o <= 0) continue;
      game::Mjoueur& j = *MultiManager::ListeJeu[i];
      j.owner = j.actorNb = o;
      j.nom = "Joueur " + std::to_string(o);
    }
    MultiManager::codeOwners = codes;
    MultiManager::ModeHorsLigne = false;
  }

  std::unique_ptr<rt::ServerThread> serveur;
  rt::RealtimeClient* client = nullptr;
  std::vector<std::unique_ptr<rt::Game>> autres;
};

}  // namespace game_test
