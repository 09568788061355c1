// Creating an online room from the player's match options, and what the
// service answers about entering rooms: every way into a room (created,
// joined from the list, quick match, rejoin) ends in "room joined"; a join
// or a creation that fails has its own screen or none.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/services/realtime/realtime_listener.h"

namespace engine::realtime {
class RealtimeClient;
}

namespace game {

class MLobby;
class Messagerie;
class Mui;
class RoomsCanvases;
class TestConnect;

class CreateRoomMenu : public engine::Component, public engine::realtime::RealtimeListener {
 public:
  // The service's answers to a join.
  static constexpr std::int32_t kSalleAbsente = 32758;
  static constexpr std::int32_t kEncoreInactif = 32749;

  engine::Ref<MLobby> ml;
  engine::Ref<Mui> mui;
  engine::Ref<RoomsCanvases> _roomCanvases;
  engine::Ref<engine::SceneObject> canCreer;
  engine::Ref<Messagerie> mes;
  engine::Ref<TestConnect> tc;

  void FirstInitialize(RoomsCanvases& canvases);
  void OnClick_CreateRoom();

  void OnJoinedRoom() override;
  void OnJoinRoomFailed(std::int32_t code, const std::string& message) override;
  void OnCreateRoomFailed(std::int32_t code, const std::string& message) override;
  void OnCreatedRoom() override;
  void OnLeftRoom() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::realtime::RealtimeClient* Client() const;
  void CacheOverlays();

  engine::realtime::RealtimeClient* ecoute_ = nullptr;
};

}  // namespace game
