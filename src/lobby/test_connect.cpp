/*
 * Drives the connection from the first checks to the service's lobby and reports each stage as a
 * screen. Connecte validates the platform and name, then starts WaitConnect, which tests the
 * network, fills the settings and connects. From there the client's callbacks take over: reaching
 * the master server leads to joining the lobby, and joining it shows Depart and looks the
 * favourites up. Several steps first test which screen is showing, so that a late event does not
 * replace a screen it has no business with.
 */
#include "lobby/test_connect.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/platform_identity.h"
#include "lobby/carton.h"
#include "lobby/m_lobby.h"
#include "lobby/nom_valide.h"
#include "lobby/regions.h"
#include "profile/device_services.h"
#include "profile/profile_secret.h"
#include "profile/progression.h"

namespace game {

using engine::Log;
using A = Mui::Affiche;
namespace rt = engine::realtime;

namespace {

const char* Oui(bool b) { return b ? "True" : "False"; }

}  // namespace

void TestConnect::Awake() {
  ecoute_ = Client();
  if (ecoute_) ecoute_->AddListener(this);
  else Log::Error("TestConnect: no realtime client, the lobby stays offline");
}

void TestConnect::OnDestroy() {
  // The pointer is used only if it is still the engine's current client; a client already replaced
  // or removed must not be touched.
  if (ecoute_ && engine().GetSystem<rt::RealtimeClient>() == ecoute_) ecoute_->RemoveListener(this);
  ecoute_ = nullptr;
}

rt::RealtimeClient* TestConnect::Client() const { return engine().GetSystem<rt::RealtimeClient>(); }

// Afficheur takes no argument, so the screen has to be stored before it is called.
void TestConnect::Montre(A a) {
  if (!ui) return;
  ui->Affichage = a;
  ui->Afficheur();
}

// A true answer also proves that `ui` is set, which lets callers use it without another test.
bool TestConnect::EcranEst(A a) const { return ui && ui->Affichage == a; }

void TestConnect::Connecte() {
  DeviceServices* device = DeviceServices::Of(engine());
  const engine::Platform plateforme = device ? device->identity().platform() : engine::PlatformIdentity().platform();
  if (plateforme == engine::Platform::Other) {
    if (!EcranEst(A::PlateformeInvalide)) Montre(A::PlateformeInvalide);
    return;
  }
  Log::Info("Plateforme ok ", engine::PlatformIdentity::Name(plateforme));
  Log::Info("Nom => ", Progression::PlayerName);
  if (!NomValide::Verifie(Progression::PlayerName, NomValide::kJoueur)) {
    AfficheNomInvalide();
    return;
  }
  rt::RealtimeClient* client = Client();
  // Noted here and passed on, since dropping the old connection needs a frame's wait that only the
  // routine can make.
  const bool connecte = client && client->IsConnected();
  if (connecte) Log::Info("Connecte => deja connecté");
  // Two routines at once would both disconnect, change screens and connect.
  if (connexion_) StopRoutine(connexion_);
  connexion_ = StartRoutine(WaitConnect(connecte));
}

void TestConnect::Abandonne() {
  if (connexion_) StopRoutine(connexion_);
  connexion_ = {};
  rt::RealtimeClient* client = Client();
  // An attempt still under way is cut too, or it could complete after the player gave up.
  if (client && (client->IsConnected() || client->IsConnecting())) client->Disconnect();
}

engine::Routine TestConnect::WaitConnect(bool etaitConnecte) {
  rt::RealtimeClient* client = Client();
  if (etaitConnecte && client) {
    client->Disconnect();
    Log::Info("Connecte => disconnect");
    // Leaves the disconnection a frame before the new attempt goes on.
    co_await engine::EndOfFrame();
  }
  Progression::LoadFriendsList();
  co_await engine::EndOfFrame();
  // The room cache empties itself at each lobby join.
  DeviceServices* device = DeviceServices::Of(engine());
  // Without device services the network is assumed present, so the attempt goes ahead.
  const engine::NetworkReach reach = device ? device->reachability().Current() : engine::NetworkReach::LocalNetwork;
  Log::Info("Reachability ", engine::Reachability::Name(reach));
  // The local server on this machine needs no network.
  if (reach == engine::NetworkReach::None && !(client && client->ServerOnLoopback())) {
    Montre(A::MessageWLAN);
    Log::Info("====> Afficher Allume Wlan");
    co_return;
  }
  Montre(A::MessageConnecteReseau);
  // Keeps the network message up for a moment before the server message replaces it.
  co_await engine::Seconds(0.3);
  Log::Info("Connexion au server...");
  Montre(A::MessageConnecteServer);
  if (!client) co_return;
  ss.syncedSceneLoad = true;
  ss.nickname = Progression::PlayerName;
  ss.userId = Progression::Guid;
  // The secret is read only when there is both a user id and a store to read it from.
  if (!ss.userId.empty() && device) ss.secret = ProfileSecret::Get(device->store());
  ss.gameVersion = kVersion;
  ss.fixedRegion = returnRegion(Progression::Region);
  client->Connect(ss);
}

std::string TestConnect::returnRegion(int val) {
  const std::string code = Regions::Code(val);
  Log::Info("connect REGION ", val, ": ", code);
  return code;
}

void TestConnect::TempCarton() {
  rt::RealtimeClient* client = Client();
  // Without a connection there is no server time to record, and the stored time stays as it was.
  if (!client || !client->IsConnected()) {
    Log::Info("Carton ?? disconnected");
    return;
  }
  Progression::SetTempCartonTime(client->ServerTime());
  Log::Info("TempCarton()");
}

void TestConnect::TrouveFavoris() {
  // With favourites to look up, the list is redrawn when the answer reaches OnFriendListUpdate;
  // with none, no request is sent and the list is redrawn at once.
  if (!Progression::Favoris.empty()) {
    if (rt::RealtimeClient* client = Client()) client->FindFriends(Progression::Favoris);
    return;
  }
  if (EcranEst(A::Favoris)) ui->SetFriendList();
}

void TestConnect::OnFriendListUpdate(const std::vector<rt::FriendInfo>& amis) {
  if (EcranEst(A::Favoris)) ui->EffaceFriendList();
  // Rebuilt from nothing, so a favourite missing from this answer has no entry rather than an old
  // one.
  FriendsState.clear();
  for (const rt::FriendInfo& ami : amis) {
    FriendsState[ami.userId] = ami.online;
    Log::Info("Favoris ", ami.userId, " en ligne ", Oui(ami.online), " in room ", Oui(ami.inRoom), " room name ",
              ami.roomName);
    if (ami.online) Log::Info("Favoris ", ami.userId, " en ligne !");
  }
  if (EcranEst(A::Favoris)) ui->SetFriendList();
}

void TestConnect::MasterLeft() {
  Montre(A::MasterQuitte);
  StartRoutine(AttendsRetourMaster());
}

engine::Routine TestConnect::AttendsRetourMaster() {
  co_await engine::Seconds(2);
  // Changes the screen only if the message is still up, so a screen shown during the two seconds
  // is kept.
  if (EcranEst(A::MasterQuitte)) Montre(A::MessageConnecteServer);
  // The client is fetched again at each test, and having none counts as not yet in the lobby.
  co_await engine::Until([this] {
    const rt::RealtimeClient* client = Client();
    return client && client->InLobby();
  });
  if (ml) ml->Lance();
}

void TestConnect::AfficheNomInvalide() {
  if (!EcranEst(A::NomInvalide)) Montre(A::NomInvalide);
}

void TestConnect::OnConnectedToMaster() {
  rt::RealtimeClient* client = Client();
  if (ui) {
    ui->EcritTitres(client ? client->Nickname() : std::string(), std::to_string(Progression::NiveauMj));
  }
  Log::Info("Connecté to server !");
  Log::Info("Surnom ", client ? client->Nickname() : std::string());
  // Joining the lobby is what leads on to OnJoinedLobby and the Depart screen.
  if (client && !client->InLobby()) client->JoinLobby();
}

void TestConnect::OnJoinedLobby() {
  Log::Info("OnJoinedLobby");
  // An exclusion message stays readable for one more second instead of being replaced at once by
  // Depart.
  if (EcranEst(A::MessageClientDeconnected)) {
    StartRoutine(DepartApresExclusion());
  } else {
    Montre(A::Depart);
    const rt::RealtimeClient* client = Client();
    const std::int32_t maintenant = client ? client->ServerTime() : 0;
    const bool carton = Carton::EnCours(Progression::CartonTime, maintenant);
    Log::Info("CartonTime ", Progression::CartonTime, " server time ", maintenant, " difference ",
              Carton::Ecoule(Progression::CartonTime, maintenant));
    if (ui) ui->AfficheCarton(carton);
  }
  TrouveFavoris();
}

engine::Routine TestConnect::DepartApresExclusion() {
  co_await engine::Seconds(1);
  Montre(A::Depart);
}

void TestConnect::OnDisconnected(rt::ClientCause cause, const std::string&) {
  // A disconnection while the connection screen shows is only logged; elsewhere the titles are
  // cleared and the player is told.
  if (!EcranEst(A::Connexion)) {
    if (ui) ui->EcritTitres("", "");
    Montre(A::MessageDisconnected);
  }
  Log::Info("Deconnecté... raison: ", rt::CauseName(cause));
}

void TestConnect::OnOperationFailed(rt::Operation, std::int32_t code, const std::string& message) {
  Log::Error("ERREUR  => ", message, " (", code, ")");
}

void TestConnect::OnApplicationQuit() {
  rt::RealtimeClient* client = Client();
  // Only the master of an online room closes it; a guest who quits leaves the room's flags alone.
  if (Placement::ModeHorsLigne || !client || !client->InRoom() || !client->IsMasterClient()) return;
  // The client sends what is queued before the game exits.
  client->SetRoomFlags(false, false);
  Log::Info("Quit: room closed and hidden");
}

}  // namespace game
