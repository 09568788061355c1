// The game's client of the realtime service. No thread: every network pass
// and every listener call happens in BeginFrame. Requests only send; what
// they change arrives later as callbacks (a property changes on its echo).
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <enet/enet.h>

#include "engine/core/engine_system.h"
#include "engine/services/realtime/local_server.h"
#include "engine/services/realtime/observation.h"
#include "engine/services/realtime/protocol/endpoint.h"
#include "engine/services/realtime/protocol/messages.h"
#include "engine/services/realtime/realtime_listener.h"
#include "engine/services/realtime/remote_calls.h"

namespace engine::realtime {

// Where a connect goes when its settings name no server.
struct RealtimeConfig {
  std::string server;  // "host:port" from --server or PETANQUE_SERVER
  // Without one: the local server, shared through this folder (none: no local server).
  std::filesystem::path localServerFolder;
  std::filesystem::path serverBinary;
};

struct ConnectSettings {
  std::string server;  // "host:port"; empty: as the client's config says
  std::string fixedRegion;  // empty: the server's default region
  std::string nickname;
  std::string userId;
  std::string secret;
  std::string gameVersion;
  bool syncedSceneLoad = true;  // follow the master's scene loads
};

// A connect attempt, welcome included, gives up after this long.
inline constexpr std::int64_t kConnectTimeoutMs = 5000;
// The master samples its observed objects at most this often: the match's
// frame rate, whatever the loop's.
inline constexpr std::int64_t kObservationIntervalMs = 1000 / 30;
// A polite disconnect waits this long for the server's acknowledgement.
inline constexpr std::int64_t kDisconnectTimeoutMs = 1000;

class RealtimeClient : public EngineSystem {
 public:
  explicit RealtimeClient(Engine& engine, RealtimeConfig config = {});
  ~RealtimeClient() override;

  void BeginFrame() override;
  void SceneLoaded() override;
  // The connection answers the server while a long load holds the frame;
  // what arrives waits for the next frame.
  void KeepAlive() override;

  // A connect asked while connecting or connected starts again.
  void Connect(ConnectSettings settings);
  // "disconnected" follows.
  void Disconnect();

  bool IsConnected() const { return state_ == State::Ready; }
  bool IsConnecting() const {
    return state_ == State::Starting || state_ == State::Connecting || state_ == State::Greeting;
  }
  bool InLobby() const { return IsConnected() && inLobby_; }
  bool InRoom() const { return state_ == State::Ready && room_.has_value() && !leaving_; }
  bool IsMasterClient() const { return InRoom() && room_->masterActor == ownActor_; }

  // The local player: actor 0 outside a room.
  std::int32_t LocalActor() const { return InRoom() ? ownActor_ : 0; }
  const std::string& Nickname() const { return settings_.nickname; }
  const std::string& UserId() const { return settings_.userId; }
  Properties LocalProperties() const;
  // The current room, or null outside one.
  const RoomView* CurrentRoom() const { return InRoom() ? &*room_ : nullptr; }
  const RoomPlayer* Player(std::int32_t actor) const;

  // Each returns false, with a log, when the client is in no state to send it.
  bool JoinLobby();
  bool CreateRoom(const std::string& name, const RoomOptions& options);
  bool JoinRoom(const std::string& name);
  bool RejoinRoom(const std::string& name);
  bool LeaveRoom(bool asInactive = false);
  bool SetRoomProperties(const Properties& changes);
  bool SetRoomFlags(std::optional<bool> isOpen, std::optional<bool> isVisible);
  bool SetLocalPlayerProperties(const Properties& changes);
  // This device's copy of another member's properties overwritten with
  // `values`; nothing is sent. False when no such member is held.
  bool ResetCachedPlayerProperties(std::int32_t actor, const Properties& values);
  bool RaiseEvent(std::uint8_t code, std::vector<Bytes> data, Receivers receivers = Receivers::Others);
  bool CloseConnection(std::int32_t actor);
  bool FindFriends(std::vector<std::string> userIds);
  bool RefreshServerTime();
  // The master loads a scene here at the end of this frame and on every other
  // member after everything it sent before.
  bool LoadScene(std::int32_t scene);

  // 0 until the first answer; then it runs on between refreshes.
  std::int32_t ServerTime() const;
  // The round trip to the server in ms, 0 when not connected.
  int Ping() const;
  // A connect that names no server goes to this machine: the local server or
  // a loopback address.
  bool ServerOnLoopback() const;
  // As the server reported it: the fixed region, or the default one + "/*".
  const std::string& CurrentRegion() const { return region_; }

  // Remote calls by name (see RemoteCalls). All runs here at once, then on
  // the others; MasterClient runs here at once when this is the master;
  // Others and AllViaServer go through the server.
  void RegisterCalls(std::int32_t identity, CallTable table) { calls_.Register(identity, std::move(table)); }
  void UnregisterCalls(std::int32_t identity) { calls_.Unregister(identity); }
  bool Call(std::int32_t identity, const std::string& method, CallTarget target, std::vector<Value> args = {});

  // One packet from the server, as the connection hands it over: every
  // message that reaches the game goes through here.
  void Receive(std::span<const std::uint8_t> packet);

  void AddListener(RealtimeListener* listener);
  void RemoveListener(RealtimeListener* listener);

  // Observed objects by view id, the same on every device: the master writes
  // them at each frame, the others read what the master sent.
  void AddObserved(std::int32_t view, ObservedObject* object) { observed_[view] = object; }
  void RemoveObserved(std::int32_t view, const ObservedObject* object);

 private:
  enum class State { Disconnected, Starting, Connecting, Greeting, Ready, Disconnecting };

  bool StartConnection(const std::string& address);
  void Service();
  void HandleEvent(const ENetEvent& event);
  void DropKeptEvents();
  void PollLocalServer();
  void OnPeerConnected();
  void OnPeerDisconnected();
  void OnPacket(const ENetPacket& packet);
  void Dispatch(const Message& message);
  void Ended(ClientCause cause, std::string message);
  void ResetConnection();
  bool Send(const Message& message);
  bool CanSend(const char* what) const;
  bool CanSendInRoom(const char* what) const;
  template <typename F> void Notify(F&& call);
  void RunCall(std::int32_t identity, const std::string& method, std::int32_t sender, const std::vector<Value>& args);

  void Handle(const Welcome& m);
  void Handle(const RegionTable&) {}
  void Handle(const Redirect& m);
  void Handle(const engine::realtime::Disconnect& m);
  void Handle(const LobbyJoined& m);
  void Handle(const RoomList& m);
  void Handle(const RoomJoined& m);
  void Handle(const OperationResult& m);
  void Handle(const PlayerEntered& m);
  void Handle(const PlayerLeft& m);
  void Handle(const MasterSwitched& m);
  void Handle(const RoomPropertiesChanged& m);
  void Handle(const PlayerPropertiesChanged& m);
  void Handle(const RoomFlagsChanged& m);
  void Handle(const EventReceived& m);
  void Handle(const RemoteCallReceived& m);
  void Handle(const LeftRoom& m);
  void Handle(const engine::realtime::ServerTime& m);
  void Handle(const FriendsAnswer& m);
  void Handle(const SceneLoad& m);
  void Handle(const ObservationReceived& m);
  // The master's samples of every observed object that wrote one.
  void SendObservations();

  RealtimeConfig config_;
  State state_ = State::Disconnected;
  ConnectSettings settings_;
  std::unique_ptr<LocalServer> localServer_;  // while it starts
  ENetHost* host_ = nullptr;
  ENetPeer* peer_ = nullptr;
  std::deque<ENetEvent> keptEvents_;  // serviced during a long load, not handled yet
  std::int64_t deadlineMs_ = 0;
  std::optional<std::pair<ClientCause, std::string>> serverCause_;
  std::string redirectTo_;
  int redirects_ = 0;

  std::string region_;
  bool inLobby_ = false;
  bool leaving_ = false;  // a leave was asked: not in the room any more
  std::optional<RoomView> room_;
  std::int32_t ownActor_ = 0;

  std::int32_t serverTime_ = 0;
  std::int64_t serverTimeAtMs_ = 0;
  std::int64_t timeAskedMs_ = 0;
  bool timeSynced_ = false;

  // After the master's scene load, room messages wait for the new scene.
  bool holding_ = false;
  long releaseFrame_ = 0;  // the frame whose start lets what was held go
  std::deque<Message> held_;

  RemoteCalls calls_;
  std::vector<RealtimeListener*> listeners_;
  std::map<std::int32_t, ObservedObject*> observed_;
  std::int64_t observedAtMs_ = 0;
};

}  // namespace engine::realtime
