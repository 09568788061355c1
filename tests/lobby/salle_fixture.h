// The lobby as the master of a Doublette room on the real server, with
// another device in the room to watch what the master publishes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "connexion_fixture.h"
#include "lobby/creation_salle.h"
#include "lobby/regles_sieges.h"
#include "room/placement.h"
#include "room/valeur_propriete.h"

namespace game_test {

class SalleFixture : public ConnexionFixture {
 protected:
  void TearDown() override {
    ConnexionFixture::TearDown();
    game::Placement::Reset();
    game::Progression::Mode = 0;
  }

  void MaitreDUneSalle(const std::vector<std::pair<std::string, std::string>>& favoris = {}) {
    using game::Progression;
    Serveur();
    Progression::LoadFriendsList();
    for (const auto& [nom, id] : favoris) Progression::AddFavoris(nom, id);
    Ouvre();
    tc().Connecte();
    ASSERT_TRUE(AttendsEcran(game::Mui::Affiche::Depart));
    Progression::Mode = 2;
    game::Placement::Liste.assign(4, game::JoueurVide());
    const auto salle = game::CreeSalle({.nom = "Marius", .niveau = 3, .niveauMj = 1},
                                       {.mode = 2, .guid = Progression::Guid}, "partie");
    ASSERT_TRUE(salle);
    client->CreateRoom(salle->nom, salle->options);
    ASSERT_TRUE(Attends([&] { return client->InRoom(); }));
    game::Placement::codeOwners = "1|0|0|0|0|0";
    temoin = &Autre("temoin");
    temoin->client.JoinRoom(salle->nom);
    ASSERT_TRUE(Attends([&] { return temoin->client.InRoom() && client->Player(2); }));
    Reserves();
    Dessine(game::Mui::Affiche::Room);
  }

  // A text property of the room as the other device sees it.
  std::string VuTexte(const std::string& cle) {
    const auto* salle = temoin->client.CurrentRoom();
    const auto* v = salle ? game::ValeurPropriete<std::string>(salle->properties(), cle) : nullptr;
    return v ? *v : "";
  }
  // The reservation of seat k as the other device sees the room.
  std::string Vu(int k) { return VuTexte("f" + std::to_string(k)); }
  bool AttendsVu(int k, const std::string& id) {
    return Attends([&] { return Vu(k) == id && client->CurrentRoom() && Lu(k) == id; });
  }
  std::string Lu(int k) {
    const auto* f = game::ValeurPropriete<std::string>(client->CurrentRoom()->properties(), "f" + std::to_string(k));
    return f ? *f : "";
  }
  // What the room refresh keeps of the reservations.
  void Reserves() {
    for (int k = 0; k < game::kSiegesMax; ++k) ml().idFavoris[static_cast<std::size_t>(k)] = Lu(k);
  }

  engine::realtime::Game* temoin = nullptr;
};

}  // namespace game_test
