// The lobby's seat changes over the real room server: three devices, each
// with its own lobby scene, fill a Doublette room through the remote calls,
// and every device receives the master's publishes in the order it made them.
#include "lobby/player_lisings_menu.h"

#include <gtest/gtest.h>

#include "engine/services/realtime/client_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "lobby/create_room_menu.h"
#include "lobby/rooms_canvases.h"
#include "lobby/creation_salle.h"
#include "lobby/m_lobby.h"
#include "lobby/mui.h"
#include "lobby/scene_lobby.h"
#include "play/widgets.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "profile/profile_scenes.h"
#include "profile/progression.h"
#include "profile/sons_template.h"
#include "profile/traductions.h"
#include "room/siege_seri.h"
#include "room/valeur_propriete.h"
#include "support/log_capture.h"

namespace game {
namespace {

using engine::realtime::Bytes;
using engine::realtime::CallTarget;
using engine::realtime::Game;
using engine::realtime::PlayerRef;
using engine::realtime::Properties;

// What a publish carries besides the seat records.
struct Vue {
  std::string own, eq;
  std::array<std::string, kSiegesMax> f;
  int pret = -1;
  bool operator==(const Vue&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Vue& v) {
  os << "own " << v.own << " eq " << v.eq << " f";
  for (const auto& f : v.f) os << " " << f;
  return os << " pret " << v.pret;
}

Vue VueDe(const Properties& p) {
  Vue v;
  if (auto* s = ValeurPropriete<std::string>(p, "own")) v.own = *s;
  if (auto* s = ValeurPropriete<std::string>(p, "eq")) v.eq = *s;
  for (int k = 0; k < kSiegesMax; ++k)
    if (auto* s = ValeurPropriete<std::string>(p, "f" + std::to_string(k))) v.f[k] = *s;
  if (auto* n = ValeurPropriete<std::int32_t>(p, "pret")) v.pret = *n;
  return v;
}

EquipeSeri Record(const Properties& p, int k) {
  auto* octets = ValeurPropriete<Bytes>(p, "e" + std::to_string(k));
  auto siege = octets ? EquipeSeri::Deserialie(*octets) : std::nullopt;
  return siege.value_or(EquipeSeri{});
}

EquipeSeri Siege(int place, int boules, int niveau, int tire, int pointe, int owner, int niveauMj, std::string nom) {
  EquipeSeri s;
  s.Place = place;
  s.Boules = boules;
  s.Niveau = niveau;
  s.TireX100 = tire;
  s.PointeX100 = pointe;
  s.Owner = owner;
  s.NiveauMJ = niveauMj;
  s.Nom = std::move(nom);
  return s;
}

// Every room-property update one device receives, the room as it then stands.
class Publications : public engine::realtime::RealtimeListener {
 public:
  explicit Publications(engine::realtime::RealtimeClient& client) : client_(client) {}
  std::vector<Properties> recues;
  std::vector<Vue> Vues() const {
    std::vector<Vue> out;
    for (const Properties& p : recues) out.push_back(VueDe(p));
    return out;
  }
  void OnRoomPropertiesUpdate(const Properties&) override { recues.push_back(client_.CurrentRoom()->properties()); }

 private:
  engine::realtime::RealtimeClient& client_;
};

class SiegesEnLigneTest : public engine::realtime::ClientFixture {
 protected:
  static constexpr int kMaitre = 0, kA = 1, kB = 2;

  void SetUp() override {
    ClientFixture::SetUp();
    Fader::Fading = false;
    // Three devices, each on its lobby scene.
    for (int i = 0; i < 3; ++i) {
      Game& g = NewGame();
      g.engine->AddSystem<DeviceServices>(engine::AppData(dir.path() / ("data" + std::to_string(i)),
                                                          dir.path() / ("state" + std::to_string(i))));
      g.engine->AddSystem<engine::UiSystem>();
      g.engine->screen().SetSize({1280, 720});
      SonsTemplate::Register(g.engine.engine());
      ProfileScenes::Register(g.engine.engine());
      SceneLobby::Register(g.engine.engine());
      g.engine->LoadSceneNow(SceneLobby::kNumero);
      g.engine.Step(5);
      // The calls alone fill the seats here: no device sets its room up on
      // joining or redraws it from the room (the devices share the seating).
      g.engine->DestroyImmediate(*g.engine->FindComponent<RoomsCanvases>()->_createRoomMenu);
      g.client.RemoveListener(g.engine->FindComponent<MLobby>());
    }
    Placement::Reset();
    Progression::Mode = 2;
    // The seat list's placeholders, as the room's seat list sets them.
    Placement::Liste.assign(4, JoueurVide());
    const SalleCreee salle =
        *CreeSalle({.nom = "nick user1", .niveau = 10, .niveauMj = 3}, {.mode = 2, .guid = "user1"}, "partie");
    for (int i = 0; i < 3; ++i) {
      Game& g = *games[static_cast<std::size_t>(i)];
      g.client.Connect(Settings("user" + std::to_string(i + 1)));
      ASSERT_TRUE(RunUntil([&] { return g.client.IsConnected(); }));
      if (i == 0) {
        g.client.CreateRoom(salle.nom, salle.options);
      } else {
        g.client.JoinRoom(salle.nom);
      }
      ASSERT_TRUE(RunUntil([&] {
        for (int j = 0; j <= i; ++j)
          if (!games[static_cast<std::size_t>(j)]->client.Player(i + 1)) return false;
        return g.client.InRoom();
      }));
    }
    for (auto& g : games) {
      publications_.push_back(std::make_unique<Publications>(g->client));
      g->client.AddListener(publications_.back().get());
    }
  }
  void TearDown() override {
    for (std::size_t i = 0; i < publications_.size(); ++i) games[i]->client.RemoveListener(publications_[i].get());
    ClientFixture::TearDown();
    Placement::Reset();
    Mui::Fixe = false;
    Progression::Mode = 0;
  }

  engine::Engine& E(int i) { return games[static_cast<std::size_t>(i)]->engine.engine(); }
  PlayerLisingsMenu& Plm(int i) { return *E(i).FindComponent<MLobby>()->plm; }
  MLobby& Ml() { return *E(kMaitre).FindComponent<MLobby>(); }
  Mui& Ui(int i) { return *E(i).FindComponent<Mui>(); }

  // The seat entry the room refresh makes for a network player.
  static void Assis(int siege, int acteur) {
    Placement::Liste[static_cast<std::size_t>(siege)] =
        Mjoueur{.nom = "nick user" + std::to_string(acteur), .niv = 5 + acteur, .bou = acteur % 5, .equ = 0,
                .owner = acteur, .actorNb = acteur, .Ping = 20 + acteur, .nivMj = acteur, .j1 = 0.25f * acteur,
                .j2 = 0.5f, .Player = PlayerRef{acteur}};
  }

  // Until every device has received every publish expected so far, then a
  // little longer to see that nothing else comes.
  void Attends(const std::vector<Vue>& attendu) {
    ASSERT_TRUE(RunUntil([&] {
      for (const auto& p : publications_)
        if (p->recues.size() < attendu.size()) return false;
      return true;
    }));
    Run(150);
    for (std::size_t i = 0; i < publications_.size(); ++i) EXPECT_EQ(publications_[i]->Vues(), attendu) << "device " << i;
  }
  const Properties& Derniere() const { return publications_[kB]->recues.back(); }

  static std::string Label(const Mui::Widget& bouton) {
    engine::SceneObject* label = Enfant(bouton, 0);
    return label ? label->GetComponent<engine::Text>()->text() : "";
  }

  std::vector<std::unique_ptr<Publications>> publications_;
};

TEST_F(SiegesEnLigneTest, ADoubletteFilledThroughTheCallsAlone) {
  testing_support::LogCapture log;
  std::vector<Vue> attendu;
  Vue v{.own = "0|0|0|0|0|0", .eq = "0|0|0|0|0|0", .f = {"user1", "0", "0", "0", "0", "0"}, .pret = 0};
  auto publie = [&](auto change) {
    change(v);
    attendu.push_back(v);
  };
  auto inchange = [](Vue&) {};

  // The master's seat request runs at once on the master: its reservation on seat 0.
  Plm(kMaitre).ClientRequestPlace(1, "user1");
  publie([](Vue& x) { x.own = "1|0|0|0|0|0"; });
  publie(inchange);  // the ready count
  Attends(attendu);
  Assis(0, 1);

  Plm(kA).ClientRequestPlace(2, "user2");
  publie([](Vue& x) { x.own = "1|2|0|0|0|0"; });
  publie(inchange);
  Attends(attendu);
  Plm(kB).ClientRequestPlace(3, "user3");
  publie([](Vue& x) { x.own = "1|2|3|0|0|0"; });
  publie(inchange);
  Attends(attendu);
  // The seat's record waits for the player's properties.
  EXPECT_EQ(Record(Derniere(), 2), Siege(2, -1, -1, -100, -100, 3, -1, ""));
  Assis(1, 2);
  Assis(2, 3);

  // The team arrows: each player for its own seat, the master at once.
  Plm(kA).ClientDeplace(1, 2);
  publie([](Vue& x) { x.eq = "0|2|0|0|0|0"; x.pret = 1; });
  Attends(attendu);
  Plm(kB).ClientDeplace(2, 1);
  publie([](Vue& x) { x.eq = "0|2|1|0|0|0"; x.pret = 2; });
  Attends(attendu);
  Plm(kMaitre).ClientDeplace(0, 1);
  publie([](Vue& x) { x.eq = "1|2|1|0|0|0"; x.pret = 3; });
  Attends(attendu);
  EXPECT_EQ(Label(Ui(kMaitre).BoutonPret), "Joueur 3 / 4");
  EXPECT_FALSE(Ui(kMaitre).BoutonPret->GetComponent<engine::Button>()->interactable());

  // A reservation changes its one key.
  Ml().AjouteReserve("user3", 2);
  publie([](Vue& x) { x.f[2] = "user3"; });
  Attends(attendu);
  EXPECT_TRUE(log.Contains("Ajoute Reserve, index 2"));

  // A move: the data, the record and the reservation go with the player, the
  // from seat's team becomes 0 and "pret" stays as it was.
  Plm(kB).ClientRequestEchange(2, 3);
  publie([](Vue& x) {
    x.own = "1|2|0|3|0|0";
    x.eq = "1|2|0|0|0|0";
    x.f[2] = "0";
    x.f[3] = "user3";
  });
  Attends(attendu);
  EXPECT_EQ(Record(Derniere(), 2), SiegeVide());
  EXPECT_EQ(Record(Derniere(), 3), Siege(-1, 3, 8, 75, 50, 3, 3, "nick user3"));
  EXPECT_EQ(Placement::codeOwners, "1|2|0|3|0|0");  // taken at once on the master
  EXPECT_EQ(Placement::Liste[3].nom, "nick user3");
  EXPECT_EQ(Placement::Liste[3].Ping, 23);
  EXPECT_EQ(Placement::Liste[2].Ping, -1);

  // A computer player on the freed seat: its seat record, then its own record.
  Ml().CreateMjoueur(2, true, 3, 0.7f, 0.3f, 12, "Robot");
  publie([](Vue& x) { x.own = "1|2|-2|3|0|0"; });
  publie([](Vue& x) { x.pret = 2; });  // recounted: the move took seat 2's side away
  publie(inchange);
  Attends(attendu);
  const std::size_t n = attendu.size();
  EXPECT_EQ(Record(publications_[kA]->recues[n - 3], 2), Siege(2, 3, 12, 70, 30, -2, -1, "Robot"));
  EXPECT_EQ(Record(Derniere(), 2), Siege(-1, 3, 12, 70, 30, -2, -1, "Robot"));
  EXPECT_EQ(Record(Derniere(), 3), Siege(3, 3, 8, 75, 50, 3, 3, "nick user3"));

  // An empty name, and a seat a network player holds: nothing is published.
  log.Clear();
  Ml().CreateMjoueur(2, false, 1, 0.5f, 0.5f, 3, "");
  EXPECT_TRUE(log.Contains("!!! NOM !!"));
  Ml().CreateMjoueur(1, true, 1, 0.5f, 0.5f, 3, "Intrus");
  EXPECT_TRUE(log.Contains("Annule nouveau joueur => place occupée, owner: 2"));
  EXPECT_EQ(Ui(kMaitre).Affichage, Mui::Affiche::Room);
  Attends(attendu);
  EXPECT_EQ(Placement::Liste[1].nom, "nick user2");

  // The computer's seat freed, then a same-screen player there.
  Ml().RegleVide(2);
  publie([](Vue& x) { x.own = "1|2|0|3|0|0"; });
  publie(inchange);
  Attends(attendu);
  EXPECT_EQ(Record(Derniere(), 2), Siege(2, -1, -1, -100, -100, 0, -1, ""));
  Ml().CreateMjoueur(2, false, 1, 0.5f, 0.25f, 20, "Ami");
  publie([](Vue& x) { x.own = "1|2|-1|3|0|0"; });
  publie(inchange);
  publie(inchange);
  Attends(attendu);
  EXPECT_EQ(Record(Derniere(), 2), Siege(-1, 1, 20, 50, 25, -1, -1, "Ami"));

  // The master's arrow for its same-screen player, the moved player's for its new seat.
  Plm(kMaitre).ClientDeplace(2, 2);
  publie([](Vue& x) { x.eq = "1|2|2|0|0|0"; x.pret = 3; });
  Attends(attendu);
  Plm(kB).ClientDeplace(3, 1);
  publie([](Vue& x) { x.eq = "1|2|2|1|0|0"; x.pret = 4; });
  Attends(attendu);
  EXPECT_EQ(Label(Ui(kMaitre).BoutonPret), "Commencer");
  EXPECT_TRUE(Ui(kMaitre).BoutonPret->GetComponent<engine::Button>()->interactable());
  EXPECT_EQ(Ml()._joueursPrets, 4);

  Ml().AnnuleReserve(3);
  publie([](Vue& x) { x.f[3] = "0"; });
  Attends(attendu);
}

TEST_F(SiegesEnLigneTest, ARemovalReachesEveryDeviceAndOnlyTheNamedOneLeaves) {
  Plm(kMaitre).ClientRequestPlace(1, "user1");
  Plm(kA).ClientRequestPlace(2, "user2");
  ASSERT_TRUE(RunUntil([] { return Placement::codeOwners == "1|2|0|0|0|0"; }));
  testing_support::LogCapture log;
  Ml().AVirer = PlayerRef{3};
  Ml().Vire();
  ASSERT_TRUE(RunUntil([&] { return !games[kB]->client.InRoom() && !games[kMaitre]->client.Player(3); }));
  // Back in the lobby, the removed device keeps its message up for a second
  // before its home screen, which empties the seat codes (shared here by
  // every device of the test).
  EXPECT_EQ(Ui(kB).Affichage, Mui::Affiche::MessageClientDeconnected);
  // Its seat is freed by the player list when it has left, not here.
  EXPECT_EQ(Placement::codeOwners, "1|2|0|0|0|0");
  // The home screen comes a second after the lobby is joined again, which on a
  // loaded machine can take many frames.
  EXPECT_TRUE(RunUntil([&] { return Ui(kB).Affichage == Mui::Affiche::Depart; }));
  EXPECT_TRUE(log.Contains("Vire 3"));
  EXPECT_TRUE(log.Contains("Master close connection => actor 3"));
  EXPECT_EQ(log.Count("Client kill"), 1);
  EXPECT_EQ(Ui(kB).Affichage, Mui::Affiche::Depart);
  EXPECT_NE(Ui(kA).Affichage, Mui::Affiche::MessageClientDeconnected);
  EXPECT_NE(Ui(kMaitre).Affichage, Mui::Affiche::MessageClientDeconnected);
  EXPECT_TRUE(games[kA]->client.InRoom());
  EXPECT_TRUE(games[kA]->recorder.Saw("player left 3"));
}

TEST_F(SiegesEnLigneTest, ForgedCallsChangeNothingAndEachLeavesItsLogLine) {
  Plm(kMaitre).ClientRequestPlace(1, "user1");
  Plm(kA).ClientRequestPlace(2, "user2");
  ASSERT_TRUE(RunUntil([] { return Placement::codeOwners == "1|2|0|0|0|0"; }));
  Assis(0, 1);
  Assis(1, 2);
  // Seat 3 reserved for someone else, as the room refresh reads "f3".
  Ml().idFavoris = {"0", "0", "0", "user9", "0", "0"};
  Run(200);
  for (auto& p : publications_) p->recues.clear();
  const std::string owners = Placement::codeOwners, equipes = Placement::codeEquipe;

  struct Cas {
    const char* nom;
    int device;
    const char* methode;
    CallTarget cible;
    std::vector<engine::realtime::Value> args;
    const char* ligne;
  };
  const Cas cas[] = {
      {"a seat request for another actor", kA, "MasterTrouvePlace", CallTarget::MasterClient,
       {std::int32_t{3}, std::string("user3")}, "MasterTrouvePlace ignore"},
      {"a seat request with another user id", kB, "MasterTrouvePlace", CallTarget::MasterClient,
       {std::int32_t{3}, std::string("user9")}, "MasterTrouvePlace ignore"},
      {"a move into a reserved seat", kA, "MasterEchange", CallTarget::MasterClient,
       {std::int32_t{1}, std::int32_t{3}}, "Echange refuse: place 3 reservee"},
      {"a move into an occupied seat", kA, "MasterEchange", CallTarget::MasterClient,
       {std::int32_t{1}, std::int32_t{0}}, "Echange refuse: place 0 occupee"},
      {"a move of another player's seat", kA, "MasterEchange", CallTarget::MasterClient,
       {std::int32_t{0}, std::int32_t{2}}, "Echange refuse: la place 0 n'est pas a 2"},
      {"team 7", kA, "Deplace", CallTarget::MasterClient, {std::int32_t{1}, std::int32_t{7}}, "Deplace refuse"},
      {"team 0", kA, "Deplace", CallTarget::MasterClient, {std::int32_t{1}, std::int32_t{0}}, "Deplace refuse"},
      {"seat 9", kA, "Deplace", CallTarget::MasterClient, {std::int32_t{9}, std::int32_t{1}}, "Deplace refuse"},
      {"another player's seat", kA, "Deplace", CallTarget::MasterClient, {std::int32_t{0}, std::int32_t{2}},
       "Deplace refuse"},
      {"a team argument of the wrong type", kA, "Deplace", CallTarget::MasterClient,
       {std::int32_t{1}, std::string("2")}, "Deplace ignore"},
      {"a removal from a device that is not the master", kA, "ClientKill", CallTarget::AllViaServer, {PlayerRef{3}},
       "ClientKill ignore"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    testing_support::LogCapture log;
    games[static_cast<std::size_t>(c.device)]->client.Call(PlayerLisingsMenu::kIdentite, c.methode, c.cible, c.args);
    ASSERT_TRUE(RunUntil([&] { return log.Contains(c.ligne); }));
    Run(100);
    EXPECT_EQ(Placement::codeOwners, owners);
    EXPECT_EQ(Placement::codeEquipe, equipes);
    for (auto& p : publications_) EXPECT_TRUE(p->recues.empty());
  }
  EXPECT_TRUE(games[kB]->client.InRoom());
  EXPECT_NE(Ui(kB).Affichage, Mui::Affiche::MessageClientDeconnected);
}

TEST_F(SiegesEnLigneTest, TheMasterMovesThroughItsSeatButtonsAndPicksAPlayerToRemove) {
  Plm(kMaitre).ClientRequestPlace(1, "user1");
  Plm(kA).ClientRequestPlace(2, "user2");
  ASSERT_TRUE(RunUntil([] { return Placement::codeOwners == "1|2|0|0|0|0"; }));

  // The master's own seat starts the seat choice; a press on seat 3 moves it there.
  // The seat list as the joined room builds it, its seats filled as the room refresh would.
  Ui(kMaitre).InitScrollRoom(2, true);
  Assis(0, 1);
  Assis(1, 2);
  Ml().OnClick_BoutonEquipe(0);
  EXPECT_EQ(Ui(kMaitre).Affichage, Mui::Affiche::Classe);
  Ml().OnClick_BoutonEquipe(3);
  EXPECT_EQ(Ui(kMaitre).Affichage, Mui::Affiche::Room);
  EXPECT_EQ(Placement::codeOwners, "0|2|0|1|0|0");
  ASSERT_TRUE(RunUntil([&] {
    const auto& recues = publications_[kA]->recues;
    return !recues.empty() && VueDe(recues.back()).own == "0|2|0|1|0|0";
  }));
  EXPECT_EQ(Record(publications_[kA]->recues.back(), 3), Siege(-1, 1, 6, 25, 50, 1, 1, "nick user1"));

  // The other player's seat leads to the removal confirmation for that player.
  Ml().OnClick_BoutonEquipe(1);
  EXPECT_EQ(Ui(kMaitre).Affichage, Mui::Affiche::DeconnecteClient);
  ASSERT_TRUE(Ml().AVirer);
  EXPECT_EQ(Ml().AVirer->actor, 2);
  // The question names him.
  EXPECT_EQ(Ui(kMaitre).TextDecon->GetComponent<engine::Text>()->text(), Traductions::Texte(41) + " nick user2");
}

}  // namespace
}  // namespace game
