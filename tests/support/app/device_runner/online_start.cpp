/*
 * Brings a device from connection to the loading of the match scene. Prepare and RegisterScene run
 * first; the scene's component then connects, and the realtime callbacks and Update move step_
 * forward. Each device publishes its seat record as a player property; the master gathers them in
 * Seat, writes the seating to the room, and has VERIF sent once it reads back. FixeEquipes fills
 * the shared Placement lists on receipt, and the clients' answers empty awaited_, which lets the
 * master load the scene.
 */
#include "support/app/device_runner/online_start.h"

#include <algorithm>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/realtime/realtime_client.h"
#include "lobby/player_lisings_menu.h"
#include "lobby/test_connect.h"
#include "multiplayer/format_partie.h"
#include "multiplayer/scene_multi.h"
#include "profile/device_services.h"
#include "profile/profile_secret.h"
#include "profile/progression.h"
#include "room/codes_sieges.h"
#include "room/messagerie.h"
#include "room/placement.h"
#include "room/siege_seri.h"
#include "room/valeur_propriete.h"

namespace runner {

namespace {

using engine::Log;
using engine::realtime::Bytes;
using engine::realtime::CallTarget;
using engine::realtime::Properties;
using game::EquipeSeri;
using game::Mjoueur;
using game::Placement;
using game::Progression;

// The player property that carries a device's own seat record.
constexpr const char* kRecord = "seri";
constexpr double kRetrySeconds = 0.3;

// A mode given on the command line wins, 0 included; a negative one leaves the choice to the
// number of places.
int Mode(const OnlineStart::Settings& s) {
  return s.mode >= 0 ? s.mode : game::FormatPartie::DesSieges(static_cast<int>(s.places.size()));
}

// This device's player, from its profile.
Mjoueur OwnPlayer() {
  // Boule counts from 1 and bou from 0: 3 gives 2, while 0 and 1 both give 0. The values come from
  // Progression, so Prepare must have loaded the profile before.
  return Mjoueur{.nom = Progression::PlayerName, .niv = Progression::Niveau, .bou = std::max(Progression::Boule, 1) - 1,
                 .nivMj = Progression::NiveauMj, .j1 = Progression::JaugeTir, .j2 = Progression::JaugePointe};
}

// A seat of the master's device, named as the lobby's offline set-up names them.
Mjoueur DevicePlayer(int owner, int n) {
  // Seat numbers people and computers separately, from 0: places "-1,-2,-2" give "Joueur 0", "IA
  // 0" and "IA 1".
  const bool computer = owner == game::kOwnerOrdinateur;
  return Mjoueur{.nom = (computer ? "IA " : "Joueur ") + std::to_string(n), .niv = std::max(Progression::Niveau, 1),
                 .bou = 0, .owner = owner, .actorNb = owner, .nivMj = 0, .j1 = 0.2f, .j2 = 0.92f};
}

}  // namespace

// An empty entry, as in "a,,b", or a count that has no match format gives an empty list, which the
// runner reports as a bad --places.
std::vector<std::string> OnlineStart::ReadPlaces(const std::string& text) {
  std::vector<std::string> places;
  std::istringstream in(text);
  for (std::string p; std::getline(in, p, ',');) {
    if (p.empty()) return {};
    places.push_back(p);
  }
  if (game::FormatPartie::DesSieges(static_cast<int>(places.size())) < 0) return {};
  return places;
}

// The store is written before Progression::Load, so the loaded profile has this device's id and
// name. A client's mode is not set here: it comes from the room in OnJoinedRoom.
void OnlineStart::Prepare(engine::Engine& engine, const Settings& s) {
  game::DeviceServices* device = game::DeviceServices::Of(engine);
  if (!device) return;
  engine::SettingsStore& store = device->store();
  store.SetString("guid", s.userId);
  store.SetString("PlayerName", s.nickname);
  if (s.master) store.SetInt("Mode", Mode(s));
  Progression::Load();
  // As the lobby's connection does: the favourites' slots made.
  Progression::LoadFriendsList();
}

void OnlineStart::RegisterScene(engine::Engine& engine, const Settings& s) {
  // The settings are captured by value because the builder runs later, when the scene is loaded.
  engine.scenes().Register(kScene, "departEnLigne", [s](engine::Engine& e) {
    engine::SceneObject& o = e.CreateObject("DepartEnLigne");
    auto& messagerie = o.AddComponent<game::Messagerie>();
    messagerie.inLobby = true;
    auto& start = o.AddComponent<OnlineStart>();
    start.settings = s;
    // The messenger keeps this callback, so it goes through a reference that is tested before use
    // rather than a bare pointer.
    engine::Ref<OnlineStart> ref(&start);
    messagerie.lobby.FixeEquipes = [ref](const std::vector<EquipeSeri>& sieges) {
      if (ref) ref->FixeEquipes(sieges);
    };
  });
}

engine::realtime::RealtimeClient* OnlineStart::Client() const {
  return engine().GetSystem<engine::realtime::RealtimeClient>();
}

// The listener and the "ClientReady" handler are in place before Connect, so no answer can come
// ahead of them.
void OnlineStart::Start() {
  auto* client = Client();
  game::DeviceServices* device = game::DeviceServices::Of(engine());
  if (!client || !device) return;
  client->AddListener(this);
  client->RegisterCalls(game::PlayerLisingsMenu::kIdentite,
                        {{"ClientReady", [this](const engine::realtime::CallContext& appel) {
                            const std::int32_t actor = appel.sender ? appel.sender->actor : 0;
                            Log::Info("Master recoit 'pret' de ", actor);
                            // Erasing an actor that is not awaited does nothing, so a repeated
                            // answer is harmless.
                            awaited_.erase(actor);
                          }}});
  Placement::ModeHorsLigne = false;
  engine::realtime::ConnectSettings connect;
  connect.nickname = settings.nickname;
  connect.userId = settings.userId;
  connect.secret = game::ProfileSecret::Get(device->store());
  connect.gameVersion = game::TestConnect::kVersion;
  connect.syncedSceneLoad = true;
  client->Connect(connect);
}

// Both registrations hold a pointer to this component and must go before it does.
void OnlineStart::OnDestroy() {
  if (auto* client = Client()) {
    client->UnregisterCalls(game::PlayerLisingsMenu::kIdentite);
    client->RemoveListener(this);
  }
}

void OnlineStart::OnConnectedToMaster() {
  auto* client = Client();
  step_ = Step::Joining;
  if (!settings.master) {
    client->JoinRoom(settings.room);
    return;
  }
  const int seats = static_cast<int>(settings.places.size());
  engine::realtime::RoomOptions options;
  // Every place counts, even those played on the master's device: "u1,-2" makes a room for two.
  options.maxPlayers = static_cast<std::uint8_t>(seats);
  options.publishUserId = true;
  options.broadcastToAll = true;
  // Stored as an int32 because OnJoinedRoom asks for the property by that exact type.
  options.initialProperties = {{"mode", std::int32_t{Mode(settings)}}};
  client->CreateRoom(settings.room, options);
}

void OnlineStart::OnJoinRoomFailed(std::int32_t code, const std::string& message) {
  // The master's room may not be there yet.
  Log::Info("join refused (", code, " ", message, "): again soon");
  // Only the time is set here and Update makes the new attempt: a refusal at 10.0 s is tried again
  // from 10.3 s. The number of attempts has no limit but the runner's own time.
  retryAt_ = engine().time().realTime + kRetrySeconds;
}

void OnlineStart::OnJoinedRoom() {
  auto* client = Client();
  const auto* mode = game::ValeurPropriete<std::int32_t>(client->CurrentRoom()->properties(), "mode");
  if (game::DeviceServices* device = game::DeviceServices::Of(engine()); device && mode)
    device->store().SetInt("Mode", *mode);
  if (mode) Progression::Mode = *mode;
  // Seat on the master waits for this record; without it the device's place cannot be filled.
  client->SetLocalPlayerProperties({{kRecord, EquipeSeri::Serialize(game::SiegeDuJoueur(OwnPlayer(), -1))}});
  step_ = Step::Seating;
}

// The retry serves any device, the steps below it only the master. They are separate tests in
// order, so one frame can pass through several, and a step whose condition fails is asked again
// next frame.
void OnlineStart::Update() {
  auto* client = Client();
  if (!client) return;
  if (retryAt_ >= 0 && engine().time().realTime >= retryAt_) {
    // Cleared before the attempt, so each refusal leads to one new join, not one every frame.
    retryAt_ = -1;
    client->JoinRoom(settings.room);
  }
  if (!settings.master) return;
  if (step_ == Step::Seating && Seat()) step_ = Step::Verifying;
  // VERIF waits until the room shows the new codes, because a client reads "own" and "eq" from the
  // room on receiving it and gives up without them.
  if (step_ == Step::Verifying && Published()) {
    step_ = Step::Ready;
    if (auto* m = object().GetComponent<game::Messagerie>()) m->SendVerif();
  }
  // With no other device in the plan the set is empty from the start, and the scene is loaded in
  // the same pass.
  if (step_ == Step::Ready && awaited_.empty()) {
    step_ = Step::Loading;
    client->SetRoomFlags(false, false);
    client->LoadScene(game::SceneMulti::kNumero);
  }
}

// Works on local lists and returns false as soon as a player or a record is lacking, so Placement
// and the room change only when the whole plan can be seated. Owners are actor numbers for players
// in the room, -1 or -2 for the master's own seats.
bool OnlineStart::Seat() {
  auto* client = Client();
  const auto* room = client->CurrentRoom();
  if (!room) return false;
  game::CodesSieges owners{}, teams{};
  std::vector<Mjoueur> liste;
  std::set<std::int32_t> clients;
  int computers = 0, people = 0;
  for (std::size_t k = 0; k < settings.places.size(); ++k) {
    const std::string& place = settings.places[k];
    // Teams follow the order of the places: four seats get 1, 2, 1, 2.
    teams[k] = k % 2 == 0 ? 1 : 2;
    if (place == "-1" || place == "-2") {
      owners[k] = std::stoi(place);
      liste.push_back(DevicePlayer(owners[k], owners[k] == game::kOwnerOrdinateur ? computers++ : people++));
      continue;
    }
    const auto it = std::find_if(room->players.begin(), room->players.end(),
                                 [&](const auto& p) { return p.second.userId == place && !p.second.inactive; });
    if (it == room->players.end()) return false;
    const auto* record = game::ValeurPropriete<Bytes>(it->second.properties, kRecord);
    const auto seat = record ? EquipeSeri::Deserialie(*record) : std::nullopt;
    if (!seat) return false;
    owners[k] = it->first;
    liste.push_back(game::JoueurDuSiege(*seat));
    // The master is left out, since FixeEquipes sends "ClientReady" only from the other devices;
    // waiting for itself would never end.
    if (it->first != client->LocalActor()) clients.insert(it->first);
  }
  Placement::Liste = liste;
  Placement::codeOwners = game::JoindreCodes(owners);
  Placement::codeEquipe = game::JoindreCodes(teams);
  Properties p{{"own", Placement::codeOwners}, {"eq", Placement::codeEquipe}};
  for (std::size_t k = 0; k < liste.size(); ++k)
    p["e" + std::to_string(k)] = EquipeSeri::Serialize(game::SiegeDeListe(liste, owners, static_cast<int>(k)));
  client->SetRoomProperties(p);
  // Set before VERIF goes out, so each answer finds its actor here to erase.
  awaited_ = clients;
  Log::Info("Places: owners ", Placement::codeOwners, " equipes ", Placement::codeEquipe);
  return true;
}

// Relies on Update having checked Client(). A property not there yet counts as unpublished, as
// does one with other codes.
bool OnlineStart::Published() const {
  const auto* room = Client()->CurrentRoom();
  const auto* own = room ? game::ValeurPropriete<std::string>(room->properties(), "own") : nullptr;
  return own && *own == Placement::codeOwners;
}

// Runs on the master too, which keeps the codes Seat put in Placement; the others take theirs from
// the room.
void OnlineStart::FixeEquipes(const std::vector<EquipeSeri>& sieges) {
  auto* client = Client();
  const auto* room = client ? client->CurrentRoom() : nullptr;
  if (!room) return;
  // As the lobby does at the join, the server clock known by now: the
  // yellow card would count from here.
  Progression::SetTempCartonTime(client->ServerTime());
  if (!client->IsMasterClient()) {
    const auto* own = game::ValeurPropriete<std::string>(room->properties(), "own");
    const auto* eq = game::ValeurPropriete<std::string>(room->properties(), "eq");
    if (!own || !eq) {
      Log::Error("FixeEquipes: la salle n'a pas ses codes");
      return;
    }
    Placement::codeOwners = *own;
    Placement::codeEquipe = *eq;
  }
  const auto teams = game::LireCodes(Placement::codeEquipe);
  // Cleared and refilled, so a second VERIF replaces the seating instead of adding to it.
  Placement::ListeJeu.clear();
  Placement::Liste.resize(sieges.size());
  for (std::size_t i = 0; i < sieges.size(); ++i) {
    const EquipeSeri& s = sieges[i];
    Mjoueur j = game::JoueurDuSiege(s);
    j.actorNb = s.Owner;
    j.equ = teams ? (*teams)[i] : 0;
    // Copied here first, then moved into the shared object below: the two lists hold separate
    // players, and the reverse order would store an emptied one.
    Placement::Liste[i] = j;
    Placement::ListeJeu.push_back(std::make_shared<Mjoueur>(std::move(j)));
  }
  Log::Info("FixeEquipes: ", sieges.size(), " joueurs, owners ", Placement::codeOwners);
  // Sent last, once Placement is filled, because the master may load the match scene as soon as
  // the final answer is in.
  if (!client->IsMasterClient())
    client->Call(game::PlayerLisingsMenu::kIdentite, "ClientReady", CallTarget::MasterClient, {});
}

}  // namespace runner
