// A room of the lobby scene with other devices in it, each a client of its
// own engine whose messenger makes the match's players from the master's
// seat list by the lobby's own rule and reports ready when the test says.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "connexion_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "lobby/creation_salle.h"
#include "lobby/player_lisings_menu.h"
#include "lobby/player_ui_room.h"
#include "lobby/regles_depart.h"
#include "room/messagerie.h"
#include "room/valeur_propriete.h"

namespace game_test {

inline constexpr int kSceneMatch = 7;

inline void SceneMatch(engine::Engine& e) { e.scenes().Register(kSceneMatch, "onMj", [](engine::Engine&) {}); }

// Another device of the room: what its messenger received, the match's
// players it made from it, and its ready report when the test sends it.
struct Appareil {
  engine::realtime::Game* g = nullptr;
  std::vector<std::vector<game::EquipeSeri>> verifs;
  std::optional<std::vector<game::Mjoueur>> joueurs;
  std::int32_t Acteur() const { return g->client.LocalActor(); }
  // The report names this device's player unless told another.
  void Pret(std::int32_t nomme = 0) const {
    g->client.Call(game::PlayerLisingsMenu::kIdentite, "ClientReady", engine::realtime::CallTarget::MasterClient,
                   {engine::realtime::PlayerRef{nomme ? nomme : Acteur()}});
  }
  bool DansLeMatch() const { return g->engine->activeScene().number == kSceneMatch; }
};

class DepartFixture : public ConnexionFixture {
 protected:
  void SetUp() override {
    Serveur();
    Ouvre();
    SceneMatch(eng());
    tc().Connecte();
    ASSERT_TRUE(AttendsEcran(game::Mui::Affiche::Depart));
  }
  void TearDown() override {
    ConnexionFixture::TearDown();
    game::Placement::Reset();
    game::Progression::Mode = 0;
    game::Mui::Fixe = false;
  }

  // The lobby's room of this format, then a device joining it for each
  // network seat but the master's ("J"), and `spectateurs` more without one.
  void Salle(int mode, int joueurs, int spectateurs = 0) {
    game::Progression::Mode = mode;
    const auto salle = game::CreeSalle({.nom = "Marius", .niveau = 3, .niveauMj = 1},
                                       {.mode = mode, .guid = game::Progression::Guid}, "partie");
    ASSERT_TRUE(salle);
    client->CreateRoom(salle->nom, salle->options);
    ASSERT_TRUE(Attends([&] { return client->InRoom(); }));
    for (int i = 0; i < joueurs + spectateurs; ++i) {
      Appareil& a = appareils_.emplace_back();
      a.g = &Autre("joueur" + std::to_string(i + 2));
      SceneMatch(a.g->engine.engine());
      a.g->client.JoinRoom(salle->nom);
      const std::int32_t acteur = i + 2;
      ASSERT_TRUE(Attends([&] { return a.g->client.InRoom() && client->Player(acteur); }));
    }
    for (Appareil& a : appareils_) {
      auto& m = a.g->engine->CreateObject("Messagerie").AddComponent<game::Messagerie>();
      const int sieges = salle->options.maxPlayers;
      m.lobby.FixeEquipes = [&a, sieges](const std::vector<game::EquipeSeri>& s) {
        a.verifs.push_back(s);
        a.joueurs = game::JoueursFixes(s, game::Placement::codeEquipe, sieges, static_cast<std::size_t>(sieges));
      };
      a.g->engine.Step();
    }
    appareils_.resize(static_cast<std::size_t>(joueurs + spectateurs));
    ui().InitScrollRoom(mode, true);
  }

  // Seat k's player: M the master, J the next joined device, O a computer,
  // V a same-screen player, . empty; sides alternate from white.
  void Assoit(const std::string& sieges, const std::string& equipes = "") {
    game::CodesSieges owners{}, codes{};
    std::int32_t prochain = 2;
    for (std::size_t k = 0; k < sieges.size(); ++k) {
      const char c = sieges[k];
      const std::int32_t owner = c == 'M' ? 1 : c == 'J' ? prochain++ : c == 'O' ? -2 : c == 'V' ? -1 : 0;
      owners[k] = owner;
      codes[k] = equipes.empty() ? (owner == 0 ? 0 : 1 + static_cast<int>(k % 2)) : equipes[k] - '0';
      game::Mjoueur& j = game::Placement::Liste[k];
      if (owner == 0) continue;
      j = {.nom = std::string(1, c) + std::to_string(k), .niv = 10 + static_cast<int>(k), .bou = static_cast<int>(k % 5),
           .owner = owner, .actorNb = owner, .nivMj = 3, .j1 = 0.37f, .j2 = 0.5f};
    }
    game::Placement::codeOwners = game::JoindreCodes(owners);
    game::Placement::codeEquipe = game::JoindreCodes(codes);
    ml().Publie({.own = game::Placement::codeOwners, .eq = game::Placement::codeEquipe});
    ASSERT_TRUE(Attends([&] {
      const auto* own = game::ValeurPropriete<std::string>(client->CurrentRoom()->properties(), "own");
      if (!own || *own != game::Placement::codeOwners) return false;
      for (const Appareil& a : appareils_) {
        const auto* vu = game::ValeurPropriete<std::string>(a.g->client.CurrentRoom()->properties(), "own");
        if (!vu || *vu != game::Placement::codeOwners) return false;
      }
      return true;
    }));
    Dessine(game::Mui::Affiche::Room);
    ml().plm->CheckPrets();
  }

  // The Start button pressed through the pointer.
  void Commence() {
    engine::SceneObject* bouton = ui().BoutonPret.get();
    ASSERT_TRUE(bouton->activeInHierarchy());
    ASSERT_TRUE(bouton->GetComponent<engine::Button>()->IsInteractable());
    auto& events = engine::UiSystem::Of(eng()).events();
    const auto r = engine::RectTransform::Of(*bouton).worldRect();
    const engine::Vec2 p{r.x + 0.5f * r.width, r.y + 0.5f * r.height};
    events.PointerDown(engine::EventSystem::kMouse, p);
    events.PointerUp(engine::EventSystem::kMouse, p);
    te.Step();
  }
  game::TypeSiege Vue(int k) { return ui().SiegeUi(k)->Affichage; }
  bool DansLeMatch() { return eng().activeScene().number == kSceneMatch; }

  std::vector<Appareil> appareils_;
};

}  // namespace game_test
