// The room browser: the cache of the rooms the service's lobby announces,
// and the join screen's rows, rebuilt from the cache for this player's
// filter, reservations and favourites. Entering a room clears the rows; a
// player leaving the room has this device's copy of his properties reset.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/services/realtime/realtime_listener.h"
#include "lobby/cache_salles.h"

namespace engine::realtime {
class RealtimeClient;
}

namespace game {

class MLobby;
class RoomListing;
class RoomsCanvases;

class RoomListingsMenu : public engine::Component, public engine::realtime::RealtimeListener {
 public:
  engine::Ref<engine::SceneObject> _content;
  std::string _roomListing;
  std::vector<engine::Ref<RoomListing>> _listings;
  CacheSalles roomInfos;
  engine::Ref<RoomsCanvases> _roomCanvases;
  engine::Ref<MLobby> ml;

  void FirstInitialize(RoomsCanvases& canvases);
  // The rows again, from the cache.
  void Check();
  void ResetPlayerProps(const engine::realtime::RoomPlayer& joueur);

  void OnJoinedLobby() override;
  void OnRoomListUpdate(const std::vector<engine::realtime::RoomListEntry>& salles, bool complete) override;
  void OnJoinedRoom() override;
  void OnPlayerLeftRoom(const engine::realtime::RoomPlayer& joueur) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::realtime::RealtimeClient* Client() const;
  void VideRangs();

  engine::realtime::RealtimeClient* ecoute_ = nullptr;
};

}  // namespace game
