/*
 * Turns ENet events into room state and answers, with one Client record per connection and one
 * Room per lobby and name. A packet goes from Service through OnReceive, which checks rate,
 * channel and decoding, to the Handle overload for its message type, and Hello has to come first.
 * Handlers change the Room and the Client together, then broadcast through SendToRoom and mark the
 * room with ListChanged, which SendRoomLists later turns into batched lobby updates. Drop,
 * LeaveRoom and OnDisconnect share the closing flag, so a connection leaves its room once. Nothing
 * here locks, so all calls have to come from one thread.
 */
#include "server/room_server.h"

#include <chrono>
#include <utility>

#include "engine/core/log.h"
#include "engine/services/realtime/protocol/message_codec.h"
#include "engine/services/realtime/protocol/protocol_limits.h"
#include "engine/services/realtime/protocol/server_time.h"
#include "server/memory_presence_table.h"
#include "server/memory_room_directory.h"

namespace game::server {

namespace rt = engine::realtime;
using engine::Log;
using rt::DisconnectCause;
using rt::Operation;

namespace {
const char* OperationName(Operation op) {
  // The names are indexed by the enum's value, so they must stand in the order of Operation. The
  // assertion below checks only how many there are, not their order.
  static constexpr const char* kNames[] = {
      "join lobby",      "create room",         "join room",   "rejoin room", "leave room",
      "set room properties", "set player properties", "set room flags", "raise event", "remote call",
      "close connection", "load scene",         "friends lookup"};
  static_assert(std::size(kNames) == rt::kEnumCount<Operation>);
  return kNames[static_cast<int>(op)];
}

std::size_t ValueBytes(const rt::Value& v) {
  if (auto* s = std::get_if<std::string>(&v)) return s->size();
  if (auto* b = std::get_if<rt::Bytes>(&v)) return b->size();
  // Every other kind of value, the empty one that removes a key included, counts as a flat 4
  // bytes.
  return 4;
}

// Why a property change may not be applied to `current`, or empty.
std::string PropertyFault(const rt::Properties& changes, const rt::Properties& current) {
  // Counts the keys as they would stand after the whole change, and compares with the limit only
  // after the loop, so the order of the changes does not matter. With 64 keys stored and a limit
  // of 64, a change that removes one and adds one ends at 64 and passes, while one that only adds
  // ends at 65 and fails.
  std::size_t keys = current.size();
  for (const auto& [key, value] : changes) {
    if (key.empty() || key.size() > kMaxKeyBytes)
      return "a property key is 1 to " + std::to_string(kMaxKeyBytes) + " bytes";
    if (ValueBytes(value) > kMaxPropertyValueBytes)
      return "property \"" + key + "\" holds " + std::to_string(ValueBytes(value)) + " bytes, more than " +
             std::to_string(kMaxPropertyValueBytes);
    bool known = current.contains(key);
    bool removes = std::holds_alternative<std::monostate>(value);
    if (!known && !removes) ++keys;
    if (known && removes) --keys;
  }
  if (keys > kMaxKeysPerRoom) return "more than " + std::to_string(kMaxKeysPerRoom) + " property keys";
  return {};
}

// A monostate value is a removal and is never stored. It checks no limits itself, so callers run
// PropertyFault on the same changes first.
void Apply(rt::Properties& target, const rt::Properties& changes) {
  for (const auto& [key, value] : changes) {
    if (std::holds_alternative<std::monostate>(value)) target.erase(key);
    else target[key] = value;
  }
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
}  // namespace

RoomServer::RoomServer(ServerConfig config)
    : config_(std::move(config)),
      rooms_(std::make_unique<MemoryRoomDirectory>()),
      presence_(std::make_unique<MemoryPresenceTable>()) {
  // Paired with enet_deinitialize in the destructor, which destroys the host first because the
  // host needs the library still up.
  enet_initialize();
  // Idle time counts from construction, so a server that nobody ever joins also grows idle.
  idleSinceMs_ = SteadyMs();
}

RoomServer::~RoomServer() {
  if (host_) enet_host_destroy(host_);
  enet_deinitialize();
}

bool RoomServer::Start() {
  std::error_code ec;
  // A failure to create the directory is not reported here; whether the store opens just below
  // decides.
  std::filesystem::create_directories(config_.dataDir, ec);
  identities_ = IdentityStore::Open(config_.dataDir / "identities.db");
  if (!identities_) return false;
  ENetAddress address{};
  if (enet_address_set_host(&address, config_.listen.host.c_str()) != 0) {
    Log::Error("server: cannot resolve ", config_.listen.host);
    return false;
  }
  address.port = config_.listen.port;
  // One connection more than the limit, so the one past it hears why it is refused.
  host_ = enet_host_create(&address, config_.maxClients + 1, rt::kChannelCount, 0, 0);
  if (!host_) {
    Log::Error("server: cannot listen on ", config_.listen.ToString());
    return false;
  }
  Log::Info("server: listening on ", config_.listen.host, ":", port(), ", default region ",
            config_.regions.defaultCode());
  return true;
}

// Read from the bound host rather than from the configuration: with a configured port of 0 the
// system picks one, and this gives the one it picked. It is 0 until Start succeeds.
std::uint16_t RoomServer::port() const { return host_ ? host_->address.port : 0; }

// Used for intervals and deadlines such as rate windows, list pacing and member expiry, because
// this clock does not jump when the system time is set. Its values mean nothing outside this
// process.
std::int64_t RoomServer::SteadyMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The clock that clients are sent, built on wall time. ClockFromMs brings the 64-bit milliseconds
// into the 32-bit protocol clock, so it must not be mixed with SteadyMs values.
std::int32_t RoomServer::Now() const {
  using namespace std::chrono;
  return rt::ClockFromMs(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() +
                         config_.clockOffsetMs);
}

std::int64_t RoomServer::IdleMs() const { return clients_.empty() ? SteadyMs() - idleSinceMs_ : 0; }

void RoomServer::Service(int timeoutMs) {
  if (!host_) return;
  ENetEvent event;
  // Only this first call waits. The one at the end of the loop passes 0, so the loop drains what
  // is already there and then goes on to the timers.
  int got = enet_host_service(host_, &event, static_cast<enet_uint32>(timeoutMs));
  while (got > 0) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT: OnConnect(event.peer); break;
      case ENET_EVENT_TYPE_RECEIVE: {
        // The peer carries a client id, not a pointer, so an event for a client that is no longer
        // in the map finds nothing and is ignored.
        auto it = clients_.find(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(event.peer->data)));
        if (it != clients_.end())
          OnReceive(it->second, event.channelID, event.packet->data, event.packet->dataLength);
        // ENet hands over ownership of a received packet, so it is destroyed here whether or not a
        // client was found. OnReceive must therefore not keep the data pointer.
        enet_packet_destroy(event.packet);
        break;
      }
      case ENET_EVENT_TYPE_DISCONNECT: OnDisconnect(event.peer); break;
      case ENET_EVENT_TYPE_NONE: break;
    }
    got = enet_host_service(host_, &event, 0);
  }
  // Expiry comes before the room lists, so a room that ends here can be reported in the same pass.
  // The flush then sends what was queued now instead of at the next Service call.
  ExpireMembers();
  SendRoomLists();
  enet_host_flush(host_);
}

void RoomServer::Shutdown() {
  if (!host_) return;
  Log::Info("server: shutting down, ", clients_.size(), " clients");
  for (auto& [id, c] : clients_) {
    // A closing client has already been sent its own cause and is only waiting for its disconnect
    // to finish.
    if (c.closing) continue;
    Send(c, rt::Disconnect{.cause = DisconnectCause::ServerShutdown, .message = "server shutdown"});
    c.closing = true;
    enet_peer_disconnect_later(c.peer, 0);
  }
  // Waits up to a second for the goodbyes to be delivered. Disconnects here only erase the client
  // and skip OnDisconnect, so no room hears of leavers and presence is not updated.
  std::int64_t until = SteadyMs() + 1000;
  ENetEvent event;
  while (!clients_.empty() && SteadyMs() < until) {
    if (enet_host_service(host_, &event, 20) <= 0) continue;
    if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
      clients_.erase(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(event.peer->data)));
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      enet_packet_destroy(event.packet);
    }
  }
}

// ---- Connections ----

void RoomServer::OnConnect(ENetPeer* peer) {
  std::uint32_t id = nextClient_++;
  peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
  // The minimum and maximum are equal, so an unanswered client times out at clientTimeoutMs
  // whatever its round-trip time; the 0 keeps ENet's default limit.
  enet_peer_timeout(peer, 0, config_.clientTimeoutMs, config_.clientTimeoutMs);
  Client& c = clients_[id];
  c.id = id;
  c.peer = peer;
  c.rateWindowMs = SteadyMs();
  Log::Info("server: client ", id, " connected");
  // The new client is already in the map, so with a limit of 100 the 101st connection makes the
  // size 101 and is turned away. Clients still closing count too.
  if (clients_.size() > config_.maxClients)
    Drop(c, DisconnectCause::ServerFull, "the server holds its most clients");
}

void RoomServer::OnDisconnect(ENetPeer* peer) {
  auto it = clients_.find(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(peer->data)));
  if (it == clients_.end()) return;
  Client& c = it->second;
  // A closing client left its room in Drop. For the others a lost connection keeps the place, so
  // the player can rejoin within the room's time-to-live.
  if (!c.closing) {
    Log::Info("server: ", Who(c), " disconnected");
    LeaveRoom(c, true);
  }
  if (!c.userId.empty()) {
    auto online = online_.find(c.userId);
    // After a newer login the user id maps to the newer connection. Without this comparison the
    // late disconnect of the replaced one would mark the user offline while still playing.
    if (online != online_.end() && online->second == c.id) {
      online_.erase(online);
      presence_->Set(c.userId, {});
    }
  }
  clients_.erase(it);
  if (clients_.empty()) idleSinceMs_ = SteadyMs();
}

std::string RoomServer::Who(const Client& c) const {
  std::string who = "client " + std::to_string(c.id);
  if (!c.userId.empty()) who += " (" + c.userId + ")";
  if (c.actor != 0) who += " actor " + std::to_string(c.actor) + " of " + Quoted(c.room);
  return who;
}

void RoomServer::OnReceive(Client& c, std::uint8_t channel, const std::uint8_t* data, std::size_t size) {
  // Packets may still arrive between the disconnect request and its completion, and they must not
  // act for a client that has already left its room.
  if (c.closing) return;
  std::int64_t now = SteadyMs();
  // Fixed windows of at least a second, each started by the first message after the last one ran
  // out. The count is taken before decoding, so dropped and malformed messages use up the
  // allowance too. With a limit of 100, the 101st message in a window disconnects.
  if (now - c.rateWindowMs >= 1000) {
    c.rateWindowMs = now;
    c.rateCount = 0;
  }
  if (++c.rateCount > config_.maxMessagesPerSecond)
    return Drop(c, DisconnectCause::TooManyMessages,
                "more than " + std::to_string(config_.maxMessagesPerSecond) + " messages in a second");
  const bool sequenced = channel == rt::kSequencedChannel;
  if (channel != rt::kReliableChannel && !sequenced) {
    Log::Warning("server: ", Who(c), ": message on channel ", int{channel}, " dropped (no such channel)");
    return;
  }
  rt::Decoded decoded = rt::MessageCodec::Decode({data, size});
  if (!decoded.message) return Drop(c, DisconnectCause::MalformedMessage, "malformed message: " + decoded.error);
  const rt::Message& message = *decoded.message;
  // Observations and the sequenced channel go only with each other. A mismatch either way loses
  // the message but keeps the connection, unlike the protocol errors below.
  if (sequenced != std::holds_alternative<rt::Observe>(message)) {
    Log::Warning("server: ", Who(c), ": ", rt::MessageCodec::Name(message), " on channel ", int{channel},
                 " dropped (observations only, and only on channel ", int{rt::kSequencedChannel}, ")");
    return;
  }
  if (!rt::MessageCodec::FromClient(message))
    return Drop(c, DisconnectCause::MalformedMessage,
                std::string("not a client message: ") + rt::MessageCodec::Name(message));
  bool hello = std::holds_alternative<rt::Hello>(message);
  // One comparison covers both errors: a hello when already welcomed, and anything else when not
  // yet welcomed. Past this point every handler but the one for Hello can rely on userId and lobby
  // being set.
  if (hello == c.welcomed)
    return Drop(c, DisconnectCause::MalformedMessage, hello ? "a second hello" : "the first message is not a hello");
  std::visit(
      [&](const auto& m) {
        // The visitor is compiled for every message type, but Handle exists only for those a
        // client sends, which are numbered below Welcome. The constexpr test keeps the rest from
        // needing an overload.
        if constexpr (std::decay_t<decltype(m)>::kType < rt::MessageType::Welcome) Handle(c, m);
      },
      message);
}

// Ends a connection in an orderly way. The client entry stays in the map until ENet reports the
// disconnect, so references to it remain valid after this returns.
void RoomServer::Drop(Client& c, DisconnectCause cause, const std::string& why) {
  Log::Warning("server: ", Who(c), ": ", why, ": disconnected");
  Send(c, rt::Disconnect{.cause = cause, .message = why});
  LeaveRoom(c, true);
  c.inLobby = false;
  c.closing = true;
  // The "later" form lets the queued Disconnect message, and anything queued before it, go out
  // first; an immediate disconnect would discard them.
  enet_peer_disconnect_later(c.peer, 0);
}

// Rejects one request and leaves the connection and its state alone. An OperationResult is sent
// only for refusals, so a success shows through other messages or not at all.
void RoomServer::Refuse(Client& c, Operation op, std::int32_t code, const std::string& why) {
  Log::Warning("server: ", Who(c), ": ", OperationName(op), " refused: ", why);
  Send(c, rt::OperationResult{.operation = op, .code = code, .message = why});
}

void RoomServer::Send(Client& c, const rt::Message& message) {
  rt::Bytes bytes = rt::MessageCodec::Encode(message);
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
  // ENet takes over the packet only when the send succeeds, so a failed one is still ours to
  // destroy.
  if (enet_peer_send(c.peer, rt::kReliableChannel, packet) != 0) enet_packet_destroy(packet);
}

// Encoded once; ENet counts the peers holding the packet and frees it after the last.
void RoomServer::SendToRoom(Room& room, const rt::Message& message, std::int32_t except, bool sequenced) {
  // Created at the first member to be reached, so a room with nobody to tell costs no encoding.
  // The default except of 0 leaves out nobody, since actors start at 1.
  ENetPacket* packet = nullptr;
  const std::uint8_t channel = sequenced ? rt::kSequencedChannel : rt::kReliableChannel;
  for (const Member& m : room.members()) {
    if (m.inactive || m.actor == except) continue;
    auto it = clients_.find(m.client);
    if (it == clients_.end()) continue;
    if (!packet) {
      rt::Bytes bytes = rt::MessageCodec::Encode(message);
      packet = enet_packet_create(bytes.data(), bytes.size(), sequenced ? 0 : ENET_PACKET_FLAG_RELIABLE);
    }
    enet_peer_send(it->second.peer, channel, packet);
  }
  // A count of zero means no peer took the packet, so ENet will not free it.
  if (packet && packet->referenceCount == 0) enet_packet_destroy(packet);
}

void RoomServer::SendToMaster(Room& room, const rt::Message& message) {
  // With no active master the message is dropped, neither queued nor passed to another member.
  Member* master = room.Find(room.master());
  if (!master || master->inactive) return;
  if (auto it = clients_.find(master->client); it != clients_.end()) Send(it->second, message);
}

void RoomServer::SetPresence(const Client& c) {
  presence_->Set(c.userId, {.online = true, .room = c.room});
}

// ---- Hello ----

void RoomServer::Handle(Client& c, const rt::Hello& m) {
  if (m.protocolVersion != rt::kProtocolVersion)
    return Drop(c, DisconnectCause::InvalidVersion,
                "protocol version " + std::to_string(m.protocolVersion) + ", this server speaks " +
                    std::to_string(rt::kProtocolVersion));
  if (m.gameVersion.empty() || m.gameVersion.size() > kMaxGameVersionBytes)
    return Drop(c, DisconnectCause::InvalidVersion, "the game version is 1 to 32 bytes");
  if (m.userId.empty() || m.userId.size() > kMaxUserIdBytes)
    return Drop(c, DisconnectCause::IdentityRefused, "the user id is 1 to 128 bytes");
  if (m.secret.empty() || m.secret.size() > kMaxSecretBytes)
    return Drop(c, DisconnectCause::IdentityRefused, "a user id needs its secret (1 to 256 bytes)");
  if (m.nickname.size() > kMaxNicknameBytes)
    return Drop(c, DisconnectCause::MalformedMessage, "the nickname is longer than 64 bytes");
  // An empty fixedRegion asks for the server's default region.
  std::string region = m.fixedRegion.empty() ? config_.regions.defaultCode() : m.fixedRegion;
  const rt::RegionEntry* entry = config_.regions.Find(region);
  if (!entry) return Drop(c, DisconnectCause::InvalidRegion, "no region " + Quoted(region));
  // An endpoint means the region is served elsewhere. This comes before Verify, so a client that
  // is sent on does not get its user id bound in this server's store.
  if (!entry->endpoint.empty()) {
    Send(c, rt::Redirect{.region = region, .endpoint = entry->endpoint});
    return Drop(c, DisconnectCause::Redirected, "region " + region + " is served by " + entry->endpoint);
  }
  switch (identities_->Verify(m.userId, m.secret)) {
    case IdentityStore::Check::Refused:
      return Drop(c, DisconnectCause::IdentityRefused, "user id " + Quoted(m.userId) + " is bound to another secret");
    case IdentityStore::Check::Failed:
      return Drop(c, DisconnectCause::IdentityRefused, "the identity store failed");
    case IdentityStore::Check::Bound:
      Log::Info("server: user id ", Quoted(m.userId), " bound to its secret");
      break;
    case IdentityStore::Check::Matches: break;
  }
  // Reached only after the secret was accepted, so a failed login cannot push out the user's live
  // connection. Drop also takes the older client out of its room, which leaves any kept place
  // inactive and ready for a rejoin by the new one.
  if (auto older = online_.find(m.userId); older != online_.end() && !clients_.at(older->second).closing) {
    Client& old = clients_.at(older->second);
    Log::Warning("server: user ", Quoted(m.userId), " logged in again: client ", old.id, " is replaced by client ", c.id);
    Drop(old, DisconnectCause::ReplacedByNewLogin, "replaced by a newer login");
  }
  c.welcomed = true;
  c.userId = m.userId;
  c.nickname = m.nickname;
  // Rooms are looked up by this key, so players with different game versions or regions never see
  // or join each other's rooms.
  c.lobby = m.gameVersion + "|" + region;
  online_[c.userId] = c.id;
  SetPresence(c);
  Log::Info("server: ", Who(c), " is ", Quoted(m.nickname), ", game version ", m.gameVersion, ", region ", region);
  Send(c, rt::Welcome{.userId = c.userId, .region = m.fixedRegion.empty() ? region + "/*" : region});
  Send(c, rt::RegionTable{.regions = config_.regions.entries()});
}

// ---- Lobby and room list ----

void RoomServer::Handle(Client& c, const rt::JoinLobby&) {
  if (!c.room.empty()) return Refuse(c, Operation::JoinLobby, rt::result::kNotAllowed, "leave the room first");
  c.inLobby = true;
  Send(c, rt::LobbyJoined{});
  rt::RoomList list{.full = true, .rooms = {}};
  // The full list replaces whatever the client knew, so the record of what it sees and the changes
  // waiting to be sent both start again. Joining twice just sends a new full list.
  c.listed.clear();
  c.pending.clear();
  for (Room* room : rooms_->List(c.lobby)) {
    if (!room->options().isVisible) continue;
    list.rooms.push_back(room->Listing());
    c.listed.insert(room->name());
  }
  Send(c, list);
  c.lastListMs = SteadyMs();
}

void RoomServer::ListChanged(const Room& room) { ListChanged(room.lobby(), room.name()); }

void RoomServer::ListChanged(const std::string& lobby, const std::string& name) {
  // Only the name is noted, so many changes to a room between two updates become one entry that
  // shows its latest state.
  for (auto& [id, c] : clients_)
    if (c.inLobby && c.lobby == lobby) c.pending.insert(name);
}

void RoomServer::SendRoomLists() {
  std::int64_t now = SteadyMs();
  for (auto& [id, c] : clients_) {
    // Changes wait until kRoomListIntervalMs after the client's last list, the full one included.
    if (!c.inLobby || c.pending.empty() || now - c.lastListMs < kRoomListIntervalMs) continue;
    rt::RoomList list{.full = false, .rooms = {}};
    for (const std::string& name : c.pending) {
      Room* room = rooms_->Find(c.lobby, name);
      if (room && room->options().isVisible) {
        list.rooms.push_back(room->Listing());
        c.listed.insert(name);
      } else if (c.listed.erase(name) > 0) {
        list.rooms.push_back({.name = name, .removed = true, .playerCount = 0, .maxPlayers = 0, .isOpen = false,
                              .properties = {}});
      }
    }
    c.pending.clear();
    if (list.rooms.empty()) continue;
    Send(c, list);
    c.lastListMs = now;
  }
}

// ---- Entering and leaving rooms ----

void RoomServer::Handle(Client& c, const rt::CreateRoom& m) {
  const Operation op = Operation::CreateRoom;
  if (!c.room.empty()) return Refuse(c, op, rt::result::kNotAllowed, "already in a room");
  if (m.name.empty() || m.name.size() > kMaxRoomNameBytes)
    return Refuse(c, op, rt::result::kInvalidArgument, "a room name is 1 to 64 bytes");
  const rt::RoomOptions& o = m.options;
  if (o.maxPlayers < 1 || o.maxPlayers > kMaxPlayersPerRoom)
    return Refuse(c, op, rt::result::kInvalidArgument, "a room holds 1 to 16 players");
  if (o.playerTtlMs > kMaxPlayerTtlMs)
    return Refuse(c, op, rt::result::kInvalidArgument, "the player time-to-live is at most an hour");
  if (o.lobbyKeys.size() > kMaxKeysPerRoom)
    return Refuse(c, op, rt::result::kLimitExceeded, "more than 64 lobby-listed keys");
  // Checked against an empty set, since the room has no properties yet.
  if (std::string fault = PropertyFault(o.initialProperties, {}); !fault.empty())
    return Refuse(c, op, rt::result::kLimitExceeded, fault);
  if (rooms_->Count() >= kMaxRooms)
    return Refuse(c, op, rt::result::kLimitExceeded, "the server holds its most rooms");
  rt::RoomOptions options = o;
  // Rebuilt through Apply so that entries with an empty value, which mean removal, do not end up
  // stored as properties.
  options.initialProperties.clear();
  Apply(options.initialProperties, o.initialProperties);
  Room* room = rooms_->Create(c.lobby, m.name, std::move(options));
  if (!room) return Refuse(c, op, rt::result::kNameClash, "a room named " + Quoted(m.name) + " already exists");
  Log::Info("server: ", Who(c), " created room ", Quoted(m.name));
  Enter(c, *room, op);
}

void RoomServer::Handle(Client& c, const rt::JoinRoom& m) {
  const Operation op = Operation::JoinRoom;
  if (!c.room.empty()) return Refuse(c, op, rt::result::kNotAllowed, "already in a room");
  Room* room = rooms_->Find(c.lobby, m.name);
  if (!room) return Refuse(c, op, rt::result::kNoSuchRoom, "no room named " + Quoted(m.name));
  // A user has one live connection, and this one is in no room, so a member found here is an
  // inactive one. Adding it again would give the same user two actors; the separate result code
  // lets the client tell this from a full or closed room.
  if (room->FindUser(c.userId))
    return Refuse(c, op, rt::result::kInactiveMember,
                  "user " + Quoted(c.userId) + " is an inactive member of " + Quoted(m.name));
  Enter(c, *room, op);
}

void RoomServer::Handle(Client& c, const rt::RejoinRoom& m) {
  const Operation op = Operation::RejoinRoom;
  if (!c.room.empty()) return Refuse(c, op, rt::result::kNotAllowed, "already in a room");
  Room* room = rooms_->Find(c.lobby, m.name);
  if (!room) return Refuse(c, op, rt::result::kNoSuchRoom, "no room named " + Quoted(m.name));
  Member* member = room->FindUser(c.userId);
  if (!member) return Enter(c, *room, op);  // its place has gone: an ordinary join
  // The old actor number and properties come back with the place. Neither isOpen nor the player
  // limit is checked, because the place was counted all along.
  member->inactive = false;
  member->client = c.id;
  c.room = room->name();
  c.actor = member->actor;
  c.inLobby = false;
  SetPresence(c);
  Log::Info("server: ", Who(c), " rejoined");
  SendToRoom(*room, rt::PlayerEntered{.player = room->Info(*member)}, c.actor);
  Send(c, room->Snapshot(op, c.actor));
  EnsureActiveMaster(*room);
}

// Adds c to the room as a new member, unless the room is closed or full.
void RoomServer::Enter(Client& c, Room& room, Operation op) {
  // The creator skips both checks and so cannot be refused, which means no memberless room is left
  // behind and a room created closed still takes its creator. Inactive members count toward the
  // limit: with maxPlayers 4, three active and one inactive make the room full.
  if (op != Operation::CreateRoom) {
    if (!room.options().isOpen) return Refuse(c, op, rt::result::kRoomClosed, "room " + Quoted(room.name()) + " is closed");
    if (room.members().size() >= room.options().maxPlayers)
      return Refuse(c, op, rt::result::kRoomFull, "room " + Quoted(room.name()) + " is full");
  }
  Member& member = room.Add(c.id, c.userId, c.nickname);
  c.room = room.name();
  c.actor = member.actor;
  c.inLobby = false;
  SetPresence(c);
  if (op != Operation::CreateRoom) {
    Log::Info("server: ", Who(c), " joined");
    SendToRoom(room, rt::PlayerEntered{.player = room.Info(member)}, c.actor);
  }
  Send(c, room.Snapshot(op, c.actor));
  // After the snapshot, so the newcomer has the room before it hears of a master switch in it.
  // This also gives a master to a room whose members were all inactive.
  EnsureActiveMaster(room);
  ListChanged(room);
}

void RoomServer::EnsureActiveMaster(Room& room) {
  Member* master = room.Find(room.master());
  if (master && !master->inactive) return;
  std::int32_t next = room.NextMaster();
  // With nobody active the old master stays recorded, and the next member to enter or rejoin
  // brings the choice back here.
  if (next == 0) return;
  room.SetMaster(next);
  SendToRoom(room, rt::MasterSwitched{.masterActor = next});
}

void RoomServer::Handle(Client& c, const rt::LeaveRoom& m) {
  if (c.room.empty()) return Refuse(c, Operation::LeaveRoom, rt::result::kNotInRoom, "not in a room");
  Log::Info("server: ", Who(c), " leaves", m.asInactive ? " as inactive" : "");
  // The lobby is not rejoined by leaving: inLobby stays false until the client sends JoinLobby
  // again.
  LeaveRoom(c, m.asInactive);
  Send(c, rt::LeftRoom{});
}

// The others hear "master switched" before "player left", so the match never
// handles its old master as an ordinary leaver.
void RoomServer::LeaveRoom(Client& c, bool keepPlace) {
  if (c.room.empty()) return;
  Room* room = rooms_->Find(c.lobby, c.room);
  std::int32_t actor = c.actor;
  // Cleared before anything is sent, so presence no longer shows the room and a second call for
  // the same client does nothing.
  c.room.clear();
  c.actor = 0;
  SetPresence(c);
  if (!room) return;
  Member* member = room->Find(actor);
  // A place is kept only if the room has a time-to-live; with playerTtlMs 0 the member goes at
  // once even when keepPlace is true. With 60000, leaving at 5000 sets removal at 65000.
  bool inactive = keepPlace && room->options().playerTtlMs > 0;
  if (member && inactive) {
    member->inactive = true;
    member->client = 0;
    member->removeAtMs = SteadyMs() + room->options().playerTtlMs;
  } else {
    room->Remove(actor);
  }
  // Has to follow the change above, because EnsureActiveMaster keeps a master it still finds
  // active.
  if (room->master() == actor) EnsureActiveMaster(*room);
  SendToRoom(*room, rt::PlayerLeft{.actor = actor, .inactive = inactive});
  ListChanged(*room);
  // Last, because it may destroy the room, and the reference must not be used afterwards.
  EndRoomIfEmpty(*room);
}

void RoomServer::EndRoomIfEmpty(Room& room) {
  if (!room.members().empty()) return;
  Log::Info("server: room ", Quoted(room.name()), " ends");
  // Copied before Remove, which ends the room these strings belong to. The list change comes after
  // it, so the lookup in SendRoomLists finds no room and reports it removed.
  std::string lobby = room.lobby(), name = room.name();
  rooms_->Remove(lobby, name);
  ListChanged(lobby, name);
}

void RoomServer::ExpireMembers() {
  std::int64_t now = SteadyMs();
  for (Room* room : rooms_->All()) {
    const std::vector<std::int32_t> gone = room->RemoveExpired(now);
    if (gone.empty()) continue;
    // Told "left" once more, now for good: the members drop them from the room.
    for (std::int32_t actor : gone) SendToRoom(*room, rt::PlayerLeft{.actor = actor, .inactive = false});
    ListChanged(*room);
    // May remove the room while the loop runs, which is fine for the loop because All returned its
    // own vector of pointers.
    EndRoomIfEmpty(*room);
  }
}

// ---- Writes ----

Room* RoomServer::RoomOf(Client& c, Operation op) {
  Room* room = c.room.empty() ? nullptr : rooms_->Find(c.lobby, c.room);
  if (!room) Refuse(c, op, rt::result::kNotInRoom, "not in a room");
  return room;
}

Room* RoomServer::RoomAsMaster(Client& c, Operation op, const char* what) {
  Room* room = RoomOf(c, op);
  // Asks the room for its master now, so a client that was master when it sent the request but has
  // since been replaced is refused.
  if (room && room->master() != c.actor) {
    Refuse(c, op, rt::result::kNotAllowed, std::string("only the master may ") + what);
    return nullptr;
  }
  return room;
}

void RoomServer::Handle(Client& c, const rt::SetRoomProperties& m) {
  const Operation op = Operation::SetRoomProperties;
  Room* room = RoomAsMaster(c, op, "write room properties");
  if (!room) return;
  rt::Properties& props = room->options().initialProperties;
  // Checks the whole change before applying it, so a refused write leaves no part behind.
  if (std::string fault = PropertyFault(m.properties, props); !fault.empty())
    return Refuse(c, op, rt::result::kLimitExceeded, fault);
  Apply(props, m.properties);
  // Without broadcastToAll the sender is left out and gets no confirmation; the exception 0
  // matches no actor and reaches everyone.
  SendToRoom(*room, rt::RoomPropertiesChanged{.sender = c.actor, .properties = m.properties},
             room->options().broadcastToAll ? 0 : c.actor);
  // The lobby is told only when a listed key was written, and one match is enough.
  for (const std::string& key : room->options().lobbyKeys)
    if (m.properties.contains(key)) return ListChanged(*room);
}

void RoomServer::Handle(Client& c, const rt::SetPlayerProperties& m) {
  const Operation op = Operation::SetPlayerProperties;
  Room* room = RoomOf(c, op);
  if (!room) return;
  if (m.actor != c.actor)
    return Refuse(c, op, rt::result::kNotAllowed,
                  "player " + std::to_string(c.actor) + " may not write the properties of player " +
                      std::to_string(m.actor));
  Member* member = room->Find(c.actor);
  if (std::string fault = PropertyFault(m.properties, member->properties); !fault.empty())
    return Refuse(c, op, rt::result::kLimitExceeded, fault);
  Apply(member->properties, m.properties);
  SendToRoom(*room, rt::PlayerPropertiesChanged{.sender = c.actor, .actor = c.actor, .properties = m.properties},
             room->options().broadcastToAll ? 0 : c.actor);
}

void RoomServer::Handle(Client& c, const rt::SetRoomFlags& m) {
  Room* room = RoomAsMaster(c, Operation::SetRoomFlags, "change the open and visible flags");
  if (!room) return;
  rt::RoomOptions& o = room->options();
  // A flag missing from the message keeps its value, and the broadcast carries both as they now
  // stand, to the sender too.
  o.isOpen = m.isOpen.value_or(o.isOpen);
  o.isVisible = m.isVisible.value_or(o.isVisible);
  SendToRoom(*room, rt::RoomFlagsChanged{.isOpen = o.isOpen, .isVisible = o.isVisible});
  ListChanged(*room);
}

void RoomServer::Handle(Client& c, const rt::CloseConnection& m) {
  const Operation op = Operation::CloseConnection;
  Room* room = RoomAsMaster(c, op, "close a connection");
  if (!room) return;
  Member* target = room->Find(m.actor);
  if (!target || target->inactive || m.actor == c.actor)
    return Refuse(c, op, rt::result::kInvalidArgument,
                  "actor " + std::to_string(m.actor) + " is not another active member");
  // An active member always has a client entry. The reference is taken before LeaveRoom, which
  // removes the member that target points to.
  Client& other = clients_.at(target->client);
  Log::Info("server: master ", Who(c), " closes the connection of actor ", m.actor);
  // Takes the player out of the room with no place kept, whatever the time-to-live. Its connection
  // to the server stays up, so it can go on to another room.
  LeaveRoom(other, false);
  Send(other, rt::LeftRoom{});
}

void RoomServer::Handle(Client& c, const rt::LoadScene& m) {
  Room* room = RoomAsMaster(c, Operation::LoadScene, "load a scene");
  if (!room) return;
  SendToRoom(*room, rt::SceneLoad{.sender = c.actor, .scene = m.scene}, c.actor);
}

// Only the master simulates: anyone else's samples are stale (a master
// switch) and go nowhere.
void RoomServer::Handle(Client& c, const rt::Observe& m) {
  // RoomOf is not used here because it would answer each stray sample with a refusal.
  Room* room = c.room.empty() ? nullptr : rooms_->Find(c.lobby, c.room);
  if (!room || room->master() != c.actor) return;
  std::size_t bytes = 0;
  for (const rt::Bytes& sample : m.samples) bytes += sample.size();
  if (bytes > kMaxEventBytes) {
    Log::Warning("server: ", Who(c), ": observation of ", bytes, " bytes dropped");
    return;
  }
  // Sent on the sequenced channel without retransmission, since a newer sample replaces a lost
  // one.
  SendToRoom(*room, rt::ObservationReceived{.sender = c.actor, .samples = m.samples}, c.actor, true);
}

// ---- Events and calls: the server stamps the sender ----

void RoomServer::Handle(Client& c, const rt::RaiseEvent& m) {
  const Operation op = Operation::RaiseEvent;
  Room* room = RoomOf(c, op);
  if (!room) return;
  // Adds up the data parts only, whereas a remote call below is measured by its whole encoded
  // size.
  std::size_t bytes = 0;
  for (const rt::Bytes& part : m.data) bytes += part.size();
  if (bytes > kMaxEventBytes)
    return Refuse(c, op, rt::result::kLimitExceeded, "an event carries at most 16384 bytes");
  rt::EventReceived out{.sender = c.actor, .code = m.code, .data = m.data};
  switch (m.receivers) {
    case rt::Receivers::Others: return SendToRoom(*room, out, c.actor);
    case rt::Receivers::All: return SendToRoom(*room, out);
    case rt::Receivers::MasterClient: return SendToMaster(*room, out);
  }
}

void RoomServer::Handle(Client& c, const rt::RemoteCall& m) {
  const Operation op = Operation::RemoteCall;
  Room* room = RoomOf(c, op);
  if (!room) return;
  rt::RemoteCallReceived out{.sender = c.actor, .call = m};
  if (rt::MessageCodec::Encode(out).size() > kMaxEventBytes)
    return Refuse(c, op, rt::result::kLimitExceeded, "a remote call carries at most 16384 bytes");
  switch (m.target) {
    case rt::CallTarget::All:  // ran on the sender already
    case rt::CallTarget::Others: return SendToRoom(*room, out, c.actor);
    // Goes back to the sender too, which did not run it locally and so runs it in the same server
    // order as the others.
    case rt::CallTarget::AllViaServer: return SendToRoom(*room, out);
    case rt::CallTarget::MasterClient:
      if (room->master() == c.actor) return;  // ran on the sender already
      return SendToMaster(*room, out);
  }
}

// ---- Queries ----

void RoomServer::Handle(Client& c, const rt::ServerTimeRequest&) { Send(c, rt::ServerTime{.time = Now()}); }

void RoomServer::Handle(Client& c, const rt::FriendsLookup& m) {
  if (m.userIds.size() > kMaxFriendsPerLookup)
    return Refuse(c, Operation::FriendsLookup, rt::result::kLimitExceeded, "at most 256 ids a lookup");
  rt::FriendsAnswer answer;
  // One answer per id asked for, in the order asked, with repeated ids answered again.
  for (const std::string& id : m.userIds) {
    Presence p = presence_->Get(id);
    answer.friends.push_back({.userId = id, .online = p.online, .inRoom = !p.room.empty(), .roomName = p.room});
  }
  Send(c, answer);
}

}  // namespace game::server
