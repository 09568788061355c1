// The lobby scene with its realtime client against the real room server on
// 127.0.0.1 (a port of its own), stepped in real time so the network moves.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/realtime/client_fixture.h"
#include "lobby/test_connect.h"
#include "lobby_fixture.h"

namespace game_test {

class ConnexionFixture : public LobbyFixture {
 protected:
  // Goodbyes while the server still answers: a client left to its destructor
  // waits for the server's acknowledgement.
  void TearDown() override {
    if (client && (client->IsConnected() || client->IsConnecting())) {
      const int avant = log.Count("Deconnecté... raison: ");
      client->Disconnect();
      Attends([&] { return log.Count("Deconnecté... raison: ") > avant; }, 1500);
    }
    autres.clear();
    serveur.reset();
  }

  void Serveur(game::server::ServerConfig config = {}) {
    config.dataDir = dir.path() / "serveur";
    serveur = std::make_unique<engine::realtime::ServerThread>(std::move(config));
    ASSERT_TRUE(serveur->started());
  }

  // The lobby opened with this nickname and region, its client going to the
  // test's server unless another address is given.
  void Ouvre(const std::string& nom = "Marius", int region = 0, std::string adresse = "") {
    if (!serveur) Serveur();
    game::Progression::ReglePlayerName(nom);
    game::Progression::SetRegion(region);
    engine::realtime::RealtimeConfig config;
    config.server = adresse.empty() ? serveur->address() : adresse;
    client = &eng().AddSystem<engine::realtime::RealtimeClient>(std::move(config));
    LobbyFixture::Ouvre(static_cast<int>(ecranLobby.x), static_cast<int>(ecranLobby.y));
  }

  // Steps the lobby and every other player, in real time.
  bool Attends(const std::function<bool()>& fait, int ms = 8000) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!fait()) {
      if (std::chrono::steady_clock::now() > fin) return false;
      te.Step();
      for (auto& a : autres) a->engine.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  void Pendant(int ms) {
    Attends([] { return false; }, ms);
  }
  bool Ecran(game::Mui::Affiche a) { return ui().Affichage == a; }
  bool AttendsEcran(game::Mui::Affiche a, int ms = 8000) {
    return Attends([&] { return Ecran(a); }, ms);
  }

  // The screens drawn since the log was last cleared, in order.
  std::vector<std::string> Ecrans() const {
    std::vector<std::string> out;
    const std::string cle = "Afficheur ==> ";
    for (const auto& l : log.lines())
      if (l.text.starts_with(cle)) out.push_back(l.text.substr(cle.size()));
    return out;
  }

  // Another player's game on the same server, connected with this user id.
  engine::realtime::Game& Autre(const std::string& userId) {
    auto& g = *autres.emplace_back(std::make_unique<engine::realtime::Game>());
    g.client.Connect({.server = serveur->address(), .fixedRegion = "eu", .nickname = userId, .userId = userId,
                      .secret = "secret of " + userId, .gameVersion = game::TestConnect::kVersion});
    EXPECT_TRUE(Attends([&] { return g.client.IsConnected(); })) << userId;
    return g;
  }

  game::TestConnect& tc() { return *eng().FindComponent<game::TestConnect>(); }

  // The screen the lobby opens on.
  engine::Vec2 ecranLobby{1280, 720};
  std::unique_ptr<engine::realtime::ServerThread> serveur;
  std::vector<std::unique_ptr<engine::realtime::Game>> autres;
  engine::realtime::RealtimeClient* client = nullptr;
};

}  // namespace game_test
