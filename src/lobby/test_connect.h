// The lobby's connection manager: checks the platform and the nickname,
// connects to the realtime service in the chosen region, joins its lobby,
// checks the yellow card there, looks the favourites up, records the join
// time of an online match, and turns a lost connection or a lost master into
// lobby screens. It draws nothing itself: it sets the screen of `Mui`.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/services/realtime/realtime_client.h"
#include "engine/services/realtime/realtime_listener.h"
#include "lobby/mui.h"

namespace game {

class MLobby;

class TestConnect : public engine::Component, public engine::realtime::RealtimeListener {
 public:
  static constexpr const char* kVersion = "6.6.4";

  // The service settings of the scene: the connection fills the player's
  // part and the fixed region before each connect; the server is the client's.
  engine::realtime::ConnectSettings ss;
  engine::Ref<MLobby> ml;
  engine::Ref<Mui> ui;
  // Favourite's user id -> online now, as the last lookup answered.
  std::map<std::string, bool> FriendsState;

  // Starts the whole connection again; a routine still running stops first.
  void Connecte();
  // The player gave up: the routine stops and the device leaves the service.
  void Abandonne();
  // The service code of region `val` ("" outside the table), logged.
  std::string returnRegion(int val);
  // Records the server time as the join time of an online match.
  void TempCarton();
  // Asks which favourites are online.
  void TrouveFavoris();
  // The room's master has gone while the room's screen showed.
  void MasterLeft();
  void AfficheNomInvalide();

  void OnConnectedToMaster() override;
  void OnJoinedLobby() override;
  void OnFriendListUpdate(const std::vector<engine::realtime::FriendInfo>& amis) override;
  void OnDisconnected(engine::realtime::ClientCause cause, const std::string& message) override;
  void OnOperationFailed(engine::realtime::Operation operation, std::int32_t code, const std::string& message) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  engine::Routine WaitConnect(bool etaitConnecte);
  engine::Routine AttendsRetourMaster();
  engine::Routine DepartApresExclusion();
  engine::realtime::RealtimeClient* Client() const;
  void Montre(Mui::Affiche a);
  bool EcranEst(Mui::Affiche a) const;

  engine::RoutineHandle connexion_;
  engine::realtime::RealtimeClient* ecoute_ = nullptr;
};

}  // namespace game
