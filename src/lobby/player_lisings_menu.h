// The room panel's player list with the lobby's remote calls. The master
// alone writes seats, teams and the ready count: the other devices ask it
// through these calls, and every handler checks who sent the call. While the
// panel shows it keeps one listing per player of the room, frees a leaver's
// seat, and leaves the room when its master changes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/services/realtime/protocol/value.h"
#include "engine/services/realtime/realtime_listener.h"
#include "engine/services/realtime/remote_calls.h"

namespace engine {
class Engine;
namespace realtime {
class RealtimeClient;
}
}  // namespace engine

namespace game {

class MLobby;
class Mui;
class PlayerListing;
class RoomsCanvases;

class PlayerLisingsMenu : public engine::Component, public engine::realtime::RealtimeListener {
 public:
  // The network identity of the scene's player list on every device.
  static constexpr std::int32_t kIdentite = 2;

  engine::Ref<MLobby> ml;
  engine::Ref<Mui> mui;
  engine::Ref<engine::SceneObject> _content;
  std::string _playerListing;
  std::vector<engine::Ref<PlayerListing>> _listings;
  engine::Ref<RoomsCanvases> _roomCanvases;
  static constexpr const char* kModeleListing = "lobby/PlayerListing";
  static void Register(engine::Engine& engine);

  void FirstInitialize(RoomsCanvases& canvases);
  void GetCurrentRoomPlayers();
  void AddPlayerListing(const engine::realtime::RoomPlayer& joueur);
  // Every device frees the seat the leaver held.
  void RemovePlayer(const engine::realtime::RoomPlayer& joueur);
  void OnPlayerEnteredRoom(const engine::realtime::RoomPlayer& joueur) override;
  void OnPlayerLeftRoom(const engine::realtime::RoomPlayer& joueur) override;
  // A room lives only with the device that created it.
  void OnMasterClientSwitched(const engine::realtime::RoomPlayer& maitre) override;

  // The senders.
  void ClientPret(engine::realtime::PlayerRef player);
  void ClientRequestPlace(std::int32_t actor, const std::string& id);
  void ClientRequestEchange(int from, int to);
  void ClientDeplace(int siege, int equipe);
  void MasterKill(engine::realtime::PlayerRef player);

  // On the master: the ready count recounted and published.
  void CheckPrets();
  // On the master: a seat takes a team (0 only from its own refresh).
  void Deplace(int siege, int equipe);
  // The named device shows that it was removed and leaves the room.
  void ClientKill(engine::realtime::PlayerRef player);
  // The master's Start button: the start check.
  void OnClick_pret();

 protected:
  // The calls are taken whether the panel shows or not.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::realtime::RealtimeClient* Client() const;
  bool DuMaitre(const engine::realtime::CallContext& appel) const;
  void MasterTrouvePlace(std::int32_t actor, const std::string& id);
  void MasterEchange(int from, int to, std::int32_t expediteur);
  void AfficheDepart(int prets, int taille);

  void RecoitReady(const engine::realtime::CallContext& appel);
  void RecoitTrouvePlace(const engine::realtime::CallContext& appel);
  void RecoitEchange(const engine::realtime::CallContext& appel);
  void RecoitDeplace(const engine::realtime::CallContext& appel);
  void RecoitKill(const engine::realtime::CallContext& appel);

  engine::realtime::RealtimeClient* ecoute_ = nullptr;
};

}  // namespace game
