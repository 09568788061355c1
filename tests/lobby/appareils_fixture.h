// Several devices in one process, each with its own lobby scene and realtime
// client, against the real room server on 127.0.0.1. Each device connects
// under its own user id and joins the lobby through its connection manager.
// The seating, the lobby flags, the profile's room settings and favourites
// are class statics: each device keeps its own copy, put in place while that
// device steps, or while a test acts as that device (`Sur`).
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "engine/core/vec.h"
#include "engine/services/realtime/client_fixture.h"
#include "engine/ui/ui_system.h"
#include "lobby/create_room_menu.h"
#include "lobby/m_lobby.h"
#include "lobby/mui.h"
#include "lobby/player_ui_room.h"
#include "lobby/room_listing.h"
#include "lobby/room_listings_menu.h"
#include "lobby/rooms_canvases.h"
#include "lobby/scene_lobby.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "profile/profile_scenes.h"
#include "profile/progression.h"
#include "profile/sons_template.h"
#include "room/valeur_propriete.h"
#include "support/log_capture.h"

namespace game_test {

class AppareilsFixture : public engine::realtime::ClientFixture {
 protected:
  // What one device holds in the statics.
  struct Contexte {
    std::vector<game::Mjoueur> liste;
    std::string owners = game::Placement::kCodesVides, equipe = game::Placement::kCodesVides;
    bool horsLigne = false, fixe = false;
    int mode = 0, grav = 0, tempCarton = 0;
    std::string guid, nom, partie, derniere;
    std::vector<std::string> favoris, favorisNom;
  };

  void SetUp() override {
    ClientFixture::SetUp();
    game::Fader::Fading = false;
    game::Placement::Reset();
    game::MLobby::LastJoinedRoom.clear();
  }
  void TearDown() override {
    ClientFixture::TearDown();
    game::Placement::Reset();
    game::Mui::Fixe = false;
    game::Progression::Mode = 0;
    game::Progression::Grav = 0;
    game::Progression::NomPartie.clear();
    game::Progression::Favoris.clear();
    game::Progression::FavorisNom.clear();
  }

  // Device i on its lobby scene, connected as "user" + (i + 1), on the home screen.
  engine::realtime::Game& Appareil() {
    engine::realtime::Game& g = Charge();
    Connecte(games.size() - 1);
    return g;
  }
  // The next device on its lobby scene, not connected yet: a scene that
  // takes long to load keeps no connected device waiting unstepped.
  engine::realtime::Game& Charge() {
    using game::Progression;
    const std::size_t i = games.size();
    engine::realtime::Game& g = NewGame();
    contextes_.emplace_back();
    Met(i);
    g.engine->AddSystem<game::DeviceServices>(engine::AppData(dir.path() / ("data" + std::to_string(i)),
                                                              dir.path() / ("state" + std::to_string(i))));
    g.engine->AddSystem<engine::UiSystem>();
    g.engine->screen().SetSize(ecran);
    AvantLobby(i, g.engine.engine());
    game::SonsTemplate::Register(g.engine.engine());
    game::ProfileScenes::Register(g.engine.engine());
    game::SceneLobby::Register(g.engine.engine());
    g.engine->LoadSceneNow(game::SceneLobby::kNumero);
    g.engine.Step(5);
    // The profile's id and nickname are those the device connects with.
    Progression::Guid = "user" + std::to_string(i + 1);
    Progression::PlayerName = "nick " + Progression::Guid;
    Garde(i);
    return g;
  }
  void Connecte(std::size_t i) {
    C(i).Connect(Settings("user" + std::to_string(i + 1)));
    EXPECT_TRUE(Attends([&] { return C(i).InLobby() && Ui(i).Affichage == game::Mui::Affiche::Depart; }, 15000)) << i;
  }

  // Steps every device in turn, each with its own statics, in real time.
  bool Attends(const std::function<bool()>& fait, int ms = 8000) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!fait()) {
      if (std::chrono::steady_clock::now() > fin) return false;
      for (std::size_t i = 0; i < games.size(); ++i) Sur(i, [&] { games[i]->engine.Step(); });
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  void Pendant(int ms) {
    Attends([] { return false; }, ms);
  }
  // `agit` as device i: with its statics, which it may change.
  template <typename F>
  void Sur(std::size_t i, F&& agit) {
    Met(i);
    agit();
    Garde(i);
  }

  engine::Engine& E(std::size_t i) { return games[i]->engine.engine(); }
  engine::realtime::RealtimeClient& C(std::size_t i) { return games[i]->client; }
  game::Mui& Ui(std::size_t i) { return *E(i).FindComponent<game::Mui>(); }
  game::MLobby& Ml(std::size_t i) { return *E(i).FindComponent<game::MLobby>(); }
  // Both sit on the create/join panel, hidden on most screens.
  game::RoomListingsMenu& Rlm(std::size_t i) { return *Ml(i).rlm; }
  game::CreateRoomMenu& Crm(std::size_t i) { return *E(i).FindComponent<game::RoomsCanvases>()->_createRoomMenu; }

  void Dessine(std::size_t i, game::Mui::Affiche a) {
    Ui(i).Affichage = a;
    Ui(i).Afficheur();
  }
  // The rows device i lists, by room name, in order.
  std::vector<std::string> Rangs(std::size_t i) {
    std::vector<std::string> out;
    for (const auto& r : Rlm(i)._listings)
      if (r) out.push_back(r->RoomInfo().name);
    return out;
  }
  game::RoomListing* Rang(std::size_t i, const std::string& nom) {
    for (const auto& r : Rlm(i)._listings)
      if (r && r->RoomInfo().name == nom) return r.get();
    return nullptr;
  }
  // A property of the current room of device i, as that device holds it.
  template <typename T>
  const T* Propriete(std::size_t i, const std::string& cle) {
    const auto* salle = C(i).CurrentRoom();
    return salle ? game::ValeurPropriete<T>(salle->properties(), cle) : nullptr;
  }

  // Device 0 creates a room of this format; the next `joignent` - 1 devices
  // join it from their rows, the others stay in the lobby.
  void Salle(int mode, std::size_t appareils, std::size_t joignent = 0) {
    for (std::size_t i = 0; i < appareils; ++i) Charge();
    for (std::size_t i = 0; i < appareils; ++i) Connecte(i);
    Sur(0, [&] {
      game::Progression::Mode = mode;
      game::Progression::NomPartie = "Salle";
      Crm(0).OnClick_CreateRoom();
    });
    ASSERT_TRUE(Attends([&] { return C(0).InRoom(); }));
    nom_ = C(0).CurrentRoom()->name;
    for (std::size_t i = 1; i < (joignent ? joignent : appareils); ++i) {
      Rejoint(i);
      if (HasFatalFailure()) return;
    }
  }
  // Device i joins the room from its row, seen by every device in the room.
  void Rejoint(std::size_t i) {
    Dessine(i, game::Mui::Affiche::Join);
    ASSERT_TRUE(Attends([&] { return Rang(i, nom_) != nullptr; }, 15000)) << i;
    Sur(i, [&] { Rang(i, nom_)->OnClick_Button(); });
    ASSERT_TRUE(Attends([&] { return C(i).InRoom(); }, 15000)) << i;
  }

  // What device i's seat widgets show: state and name, seat by seat. An
  // empty seat keeps the name it showed, unseen.
  std::vector<std::string> Vus(std::size_t i) {
    std::vector<std::string> out;
    for (int k = 0; k < static_cast<int>(Ml(i).BoutonsEquipe.size()); ++k) {
      const game::PlayerUIRoom* w = Ui(i).SiegeUi(k);
      const bool vide = w && (w->Affichage == game::TypeSiege::Vide || w->Affichage == game::TypeSiege::Reserve);
      out.push_back(w ? std::to_string(static_cast<int>(w->Affichage)) + " " + (vide ? "" : w->_nom) : "absent");
    }
    return out;
  }
  // Until every device in the room shows these seats.
  bool TousVoient(const std::vector<std::string>& attendu) {
    return Attends([&] {
      for (std::size_t i = 0; i < games.size(); ++i)
        if (C(i).InRoom() && Vus(i) != attendu) return false;
      return true;
    }, 20000);
  }
  // Seat texts as `Vus` gives them.
  static std::string Info(const std::string& nom) {
    return std::to_string(static_cast<int>(game::TypeSiege::Info)) + " " + nom;
  }
  static std::string Vide() { return std::to_string(static_cast<int>(game::TypeSiege::Vide)) + " "; }
  static std::string Reserve() { return std::to_string(static_cast<int>(game::TypeSiege::Reserve)) + " "; }

  // What a test adds to device i's engine before its lobby scene loads.
  virtual void AvantLobby(std::size_t, engine::Engine&) {}

  // Every device's screen.
  engine::Vec2 ecran{1280, 720};
  testing_support::LogCapture log;
  std::string nom_;  // the room's

 private:
  void Met(std::size_t i) {
    using game::Placement;
    using game::Progression;
    const Contexte& c = contextes_[i];
    Placement::Liste = c.liste;
    Placement::codeOwners = c.owners;
    Placement::codeEquipe = c.equipe;
    Placement::ModeHorsLigne = c.horsLigne;
    game::Mui::Fixe = c.fixe;
    Progression::Mode = c.mode;
    Progression::Grav = c.grav;
    Progression::TempCartonTime = c.tempCarton;
    Progression::Guid = c.guid;
    Progression::PlayerName = c.nom;
    Progression::NomPartie = c.partie;
    game::MLobby::LastJoinedRoom = c.derniere;
    Progression::Favoris = c.favoris;
    Progression::FavorisNom = c.favorisNom;
  }
  void Garde(std::size_t i) {
    using game::Placement;
    using game::Progression;
    contextes_[i] = {.liste = Placement::Liste, .owners = Placement::codeOwners, .equipe = Placement::codeEquipe,
                     .horsLigne = Placement::ModeHorsLigne, .fixe = game::Mui::Fixe, .mode = Progression::Mode,
                     .grav = Progression::Grav, .tempCarton = Progression::TempCartonTime, .guid = Progression::Guid,
                     .nom = Progression::PlayerName, .partie = Progression::NomPartie,
                     .derniere = game::MLobby::LastJoinedRoom, .favoris = Progression::Favoris,
                     .favorisNom = Progression::FavorisNom};
  }

  std::vector<Contexte> contextes_;
};

}  // namespace game_test
