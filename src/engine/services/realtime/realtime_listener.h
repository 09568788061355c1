// What the realtime client reports, and the room as the client sees it.
// Listeners are called from the client's BeginFrame, between frames.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/services/realtime/protocol/messages.h"

namespace engine::realtime {

// Why the connection ended: the server's causes, then the client's own.
enum class ClientCause : std::uint8_t {
  ServerShutdown, InvalidVersion, InvalidRegion, IdentityRefused, MalformedMessage, ReplacedByNewLogin,
  TooManyMessages, ServerFull, Redirected,
  DisconnectByClient,  // Disconnect() was asked
  CannotConnect,       // nothing answered in time
  ConnectionLost,      // the line went silent or the server dropped it
  InvalidSettings,     // no usable server address
};
const char* CauseName(ClientCause cause);

struct RoomPlayer {
  std::int32_t actor = 0;
  std::string nickname;
  std::string userId;
  bool inactive = false;
  bool isLocal = false;
  Properties properties;
};

struct RoomView {
  std::string name;
  std::int32_t masterActor = 0;
  RoomOptions options;  // initialProperties holds the current properties
  std::map<std::int32_t, RoomPlayer> players;
  const Properties& properties() const { return options.initialProperties; }
};

class RealtimeListener {
 public:
  virtual ~RealtimeListener() = default;
  virtual void OnConnectedToMaster() {}
  virtual void OnDisconnected(ClientCause, const std::string& /*message*/) {}
  virtual void OnJoinedLobby() {}
  virtual void OnRoomListUpdate(const std::vector<RoomListEntry>& /*rooms*/, bool /*full*/) {}
  virtual void OnCreatedRoom() {}
  virtual void OnCreateRoomFailed(std::int32_t /*code*/, const std::string& /*message*/) {}
  virtual void OnJoinedRoom() {}
  virtual void OnJoinRoomFailed(std::int32_t /*code*/, const std::string& /*message*/) {}
  virtual void OnLeftRoom() {}
  virtual void OnPlayerEnteredRoom(const RoomPlayer&) {}
  virtual void OnPlayerLeftRoom(const RoomPlayer&) {}
  virtual void OnMasterClientSwitched(const RoomPlayer& /*newMaster*/) {}
  virtual void OnRoomPropertiesUpdate(const Properties& /*changed*/) {}
  virtual void OnRoomFlagsUpdate() {}
  virtual void OnPlayerPropertiesUpdate(const RoomPlayer&, const Properties& /*changed*/) {}
  virtual void OnEvent(std::uint8_t /*code*/, const std::vector<Bytes>& /*data*/, std::int32_t /*sender*/) {}
  virtual void OnFriendListUpdate(const std::vector<FriendInfo>&) {}
  // Any other refused operation ("error information").
  virtual void OnOperationFailed(Operation, std::int32_t /*code*/, const std::string& /*message*/) {}
};

}  // namespace engine::realtime
