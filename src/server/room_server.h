// The realtime service's room server: regions, the lobby and its room list,
// rooms with their members, properties, events and remote calls, the server
// clock and the friends lookup, over ENet. Everything runs in Service(), on
// the caller's thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <enet/enet.h>

#include "engine/services/realtime/protocol/endpoint.h"
#include "engine/services/realtime/protocol/messages.h"
#include "server/identity_store.h"
#include "server/presence_table.h"
#include "server/region_table.h"
#include "server/room_directory.h"
#include "server/server_limits.h"

namespace game::server {

struct ServerConfig {
  engine::realtime::Endpoint listen{"127.0.0.1", 0};
  RegionTable regions = RegionTable::Default();
  std::filesystem::path dataDir;  // holds identities.db
  std::int64_t clockOffsetMs = 0;  // moves the server clock (tests take it across the wrap)
  std::size_t maxClients = kMaxClients;
  int maxMessagesPerSecond = kMaxMessagesPerSecond;  // the benchmarks lift it
  std::uint32_t clientTimeoutMs = kClientTimeoutMs;  // tests shorten it
};

class RoomServer {
 public:
  explicit RoomServer(ServerConfig config);
  ~RoomServer();
  RoomServer(const RoomServer&) = delete;
  RoomServer& operator=(const RoomServer&) = delete;

  // Opens the identity store and binds the address; false, with a log, when either fails.
  bool Start();
  std::uint16_t port() const;
  // Handles what arrived (waiting up to timeoutMs for the first), then the timers.
  void Service(int timeoutMs);
  // Tells every client "server shutdown" and lets the messages go out.
  void Shutdown();
  std::size_t clientCount() const { return clients_.size(); }
  // How long no client has been connected, 0 while one is.
  std::int64_t IdleMs() const;
  std::int32_t Now() const;

 private:
  struct Client {
    std::uint32_t id = 0;
    ENetPeer* peer = nullptr;
    bool welcomed = false;
    bool closing = false;
    std::string userId;
    std::string nickname;
    std::string lobby;  // game version and region
    bool inLobby = false;
    std::string room;  // empty when in no room
    std::int32_t actor = 0;
    std::set<std::string> listed;   // rooms this lobby member sees listed
    std::set<std::string> pending;  // rooms changed since its last update
    std::int64_t lastListMs = 0;
    std::int64_t rateWindowMs = 0;
    int rateCount = 0;
  };

  void OnConnect(ENetPeer* peer);
  void OnReceive(Client& c, std::uint8_t channel, const std::uint8_t* data, std::size_t size);
  void OnDisconnect(ENetPeer* peer);
  void Drop(Client& c, engine::realtime::DisconnectCause cause, const std::string& why);
  void Refuse(Client& c, engine::realtime::Operation op, std::int32_t code, const std::string& why);
  void Send(Client& c, const engine::realtime::Message& message);
  // Sequenced: unreliable on the sequenced channel, where a late packet is dropped.
  void SendToRoom(Room& room, const engine::realtime::Message& message, std::int32_t except = 0,
                  bool sequenced = false);
  void SendToMaster(Room& room, const engine::realtime::Message& message);
  std::string Who(const Client& c) const;
  std::int64_t SteadyMs() const;

  void Handle(Client& c, const engine::realtime::Hello& m);
  void Handle(Client& c, const engine::realtime::JoinLobby& m);
  void Handle(Client& c, const engine::realtime::CreateRoom& m);
  void Handle(Client& c, const engine::realtime::JoinRoom& m);
  void Handle(Client& c, const engine::realtime::RejoinRoom& m);
  void Handle(Client& c, const engine::realtime::LeaveRoom& m);
  void Handle(Client& c, const engine::realtime::SetRoomProperties& m);
  void Handle(Client& c, const engine::realtime::SetPlayerProperties& m);
  void Handle(Client& c, const engine::realtime::SetRoomFlags& m);
  void Handle(Client& c, const engine::realtime::RaiseEvent& m);
  void Handle(Client& c, const engine::realtime::RemoteCall& m);
  void Handle(Client& c, const engine::realtime::CloseConnection& m);
  void Handle(Client& c, const engine::realtime::ServerTimeRequest& m);
  void Handle(Client& c, const engine::realtime::FriendsLookup& m);
  void Handle(Client& c, const engine::realtime::LoadScene& m);
  void Handle(Client& c, const engine::realtime::Observe& m);

  // The room of a member, or null (with the refusal sent) when c is in none.
  Room* RoomOf(Client& c, engine::realtime::Operation op);
  // The room of its master, or null (with the refusal sent).
  Room* RoomAsMaster(Client& c, engine::realtime::Operation op, const char* what);
  void Enter(Client& c, Room& room, engine::realtime::Operation op);
  void LeaveRoom(Client& c, bool keepPlace);
  void EnsureActiveMaster(Room& room);
  void EndRoomIfEmpty(Room& room);
  void ListChanged(const Room& room);
  void ListChanged(const std::string& lobby, const std::string& name);
  void SendRoomLists();
  void ExpireMembers();
  void SetPresence(const Client& c);

  ServerConfig config_;
  std::unique_ptr<RoomDirectory> rooms_;
  std::unique_ptr<PresenceTable> presence_;
  std::unique_ptr<IdentityStore> identities_;
  ENetHost* host_ = nullptr;
  std::map<std::uint32_t, Client> clients_;
  std::map<std::string, std::uint32_t> online_;  // user id -> its connection
  std::uint32_t nextClient_ = 1;
  std::int64_t idleSinceMs_ = 0;
};

}  // namespace game::server
