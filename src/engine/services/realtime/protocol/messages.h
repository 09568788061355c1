// Every message of the realtime service. Each lists its fields once, in wire
// order, through Fields(f, s); the same list encodes and decodes it.
// Client to server: Hello .. Observe. Server to client: Welcome .. ObservationReceived.
// Observations alone travel on the sequenced channel, and only they do.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/services/realtime/protocol/protocol_limits.h"
#include "engine/services/realtime/protocol/value.h"

namespace engine::realtime {

// The value is the first byte of a packet, so inserting a message in the middle would renumber the
// ones after it; a new one goes at the end of its group. It also needs a place in the Message
// variant and, at the same position, a name in kNames of message_codec.cpp.
enum class MessageType : std::uint8_t {
  Hello = 1, JoinLobby, CreateRoom, JoinRoom, RejoinRoom, LeaveRoom, SetRoomProperties,
  SetPlayerProperties, SetRoomFlags, RaiseEvent, RemoteCall, CloseConnection, ServerTimeRequest,
  FriendsLookup, LoadScene, Observe,
  // The numbering restarts here, which leaves 17 to 63 for further client messages.
  // MessageCodec::FromClient takes everything below Welcome as the client's.
  Welcome = 64, RegionTable, Redirect, Disconnect, LobbyJoined, RoomList, RoomJoined, OperationResult,
  PlayerEntered, PlayerLeft, MasterSwitched, RoomPropertiesChanged, PlayerPropertiesChanged,
  RoomFlagsChanged, EventReceived, RemoteCallReceived, LeftRoom, ServerTime, FriendsAnswer, SceneLoad,
  ObservationReceived,
};

// Who receives an event.
enum class Receivers : std::uint8_t { Others, All, MasterClient };
// Where a remote call runs: All runs at once on the sender, then on the others;
// MasterClient runs locally when the sender is the master; AllViaServer reaches
// every member, the sender included, in the server's order.
enum class CallTarget : std::uint8_t { All, Others, MasterClient, AllViaServer };

// Tells which request a RoomJoined or an OperationResult answers. It travels as a number, so the
// order is part of the protocol. Not every client message has a value here: Hello,
// ServerTimeRequest and Observe have none.
enum class Operation : std::uint8_t {
  JoinLobby, CreateRoom, JoinRoom, RejoinRoom, LeaveRoom, SetRoomProperties, SetPlayerProperties,
  SetRoomFlags, RaiseEvent, RemoteCall, CloseConnection, LoadScene, FriendsLookup,
};

// Sent in Disconnect as a number, so a new cause goes at the end and kEnumCount grows with it.
enum class DisconnectCause : std::uint8_t {
  ServerShutdown, InvalidVersion, InvalidRegion, IdentityRefused, MalformedMessage,
  ReplacedByNewLogin, TooManyMessages, ServerFull, Redirected,
};

// How many values each enum has: decoders refuse the rest.
template <typename E> inline constexpr std::uint8_t kEnumCount = 0;
// The values run from 0, so a count of 3 admits 0 to 2. An enum without a line here keeps the
// count 0, which admits no value at all.
template <> inline constexpr std::uint8_t kEnumCount<Receivers> = 3;
template <> inline constexpr std::uint8_t kEnumCount<CallTarget> = 4;
// The last value, FriendsLookup, is 12; nothing ties the count to the enum, so both must be
// changed together.
template <> inline constexpr std::uint8_t kEnumCount<Operation> = 13;
template <> inline constexpr std::uint8_t kEnumCount<DisconnectCause> = 9;

// Result codes of operations. 32758 and 32749 are the ones the lobby reads.
namespace result {
// OperationResult sends its code over the whole 32-bit range, so a value that is not in this list
// still decodes and a reader needs a default case.
inline constexpr std::int32_t kOk = 0;
inline constexpr std::int32_t kNameClash = 32700;
inline constexpr std::int32_t kRoomFull = 32701;
inline constexpr std::int32_t kRoomClosed = 32702;
inline constexpr std::int32_t kNotAllowed = 32703;
inline constexpr std::int32_t kLimitExceeded = 32704;
inline constexpr std::int32_t kNotInRoom = 32705;
inline constexpr std::int32_t kInvalidArgument = 32706;
inline constexpr std::int32_t kInactiveMember = 32749;
inline constexpr std::int32_t kNoSuchRoom = 32758;
}  // namespace result

// ---- Parts of messages ----

struct RoomOptions {
  // One byte on the wire and no narrower range in Fields: 0 to 255 can all arrive.
  std::uint8_t maxPlayers = 0;
  // In milliseconds; the range in Fields, 0 to INT32_MAX, reaches about 24.8 days.
  std::int32_t playerTtlMs = 0;
  bool publishUserId = false;
  bool broadcastToAll = false;  // property changes are echoed to the writer too
  bool isOpen = true;
  bool isVisible = true;
  std::vector<std::string> lobbyKeys;  // room properties shown in the room list
  Properties initialProperties;
  // For encoding, F is the WireWriter and S the const struct; for decoding, F is the WireReader
  // and S the struct to fill. The order of the calls is the wire format: moving, adding or
  // removing one breaks the exchange with a program built before the change. CreateRoom and
  // RoomJoined both embed this list, so a change here alters both.
  template <typename F, typename S> static void Fields(F& f, S& s) {
    f.U8(s.maxPlayers, "max players");
    f.I32(s.playerTtlMs, "player time-to-live", 0, INT32_MAX);
    f.Bool(s.publishUserId, "publish user id");
    f.Bool(s.broadcastToAll, "broadcast to all");
    f.Bool(s.isOpen, "open");
    f.Bool(s.isVisible, "visible");
    f.TextList(s.lobbyKeys, "lobby keys");
    f.Props(s.initialProperties, "initial properties");
  }
};

// One member of a room, as listed in RoomJoined and announced by PlayerEntered.
struct PlayerInfo {
  std::int32_t actor = 0;
  std::string nickname;
  std::string userId;  // empty unless the room publishes user ids
  bool inactive = false;
  Properties properties;
  template <typename F, typename S> static void Fields(F& f, S& s) {
    // Actor numbers start at 1, so the default 0 lies outside the range and marks an actor that
    // was not filled in.
    f.I32(s.actor, "actor", 1, INT32_MAX);
    f.Text(s.nickname, "nickname");
    f.Text(s.userId, "user id");
    f.Bool(s.inactive, "inactive");
    f.Props(s.properties, "player properties");
  }
};

// One room of a RoomList. An entry with removed set still carries all its fields; the name then
// tells which room to drop.
struct RoomListEntry {
  std::string name;
  bool removed = false;
  std::uint8_t playerCount = 0;
  std::uint8_t maxPlayers = 0;
  bool isOpen = true;
  Properties properties;  // the lobby-listed ones
  template <typename F, typename S> static void Fields(F& f, S& s) {
    f.Text(s.name, "room name");
    f.Bool(s.removed, "removed");
    f.U8(s.playerCount, "player count");
    f.U8(s.maxPlayers, "max players");
    f.Bool(s.isOpen, "open");
    f.Props(s.properties, "listed properties");
  }
};

// The endpoint travels as plain text that Fields does not check. Endpoint::Parse gives nothing for
// the empty form just as for a malformed one, so test for empty first.
struct RegionEntry {
  std::string code;
  std::string endpoint;  // "host:port", empty when this server serves it
  template <typename F, typename S> static void Fields(F& f, S& s) {
    f.Text(s.code, "region code");
    f.Text(s.endpoint, "region endpoint");
  }
};

// One answer of a FriendsAnswer. Fields does not tie the members together: roomName is sent even
// when inRoom is false, so read inRoom first.
struct FriendInfo {
  std::string userId;
  bool online = false;
  bool inRoom = false;
  std::string roomName;
  template <typename F, typename S> static void Fields(F& f, S& s) {
    f.Text(s.userId, "user id");
    f.Bool(s.online, "online");
    f.Bool(s.inRoom, "in room");
    f.Text(s.roomName, "room name");
  }
};

// ---- Client to server ----

struct Hello {
  // Encode writes this as the first byte and Decode looks the type up by it. If two types shared a
  // value, the one earlier in Message would be chosen for both.
  static constexpr MessageType kType = MessageType::Hello;
  // First in Fields, so it sits right after the type byte whatever fields are added behind it.
  std::uint16_t protocolVersion = kProtocolVersion;
  std::string gameVersion;
  std::string nickname;
  std::string userId;
  std::string secret;       // the profile's secret: proves the user id
  std::string fixedRegion;  // empty: the server's default region
  template <typename F, typename S> static void Fields(F& f, S& s) {
    f.U16(s.protocolVersion, "protocol version");
    f.Text(s.gameVersion, "game version");
    f.Text(s.nickname, "nickname");
    f.Text(s.userId, "user id");
    f.Text(s.secret, "secret");
    f.Text(s.fixedRegion, "fixed region");
  }
};

struct JoinLobby {
  static constexpr MessageType kType = MessageType::JoinLobby;
  // No fields: the whole packet is the type byte, and Decode refuses a packet with anything after
  // it.
  template <typename F, typename S> static void Fields(F&, S&) {}
};

struct CreateRoom {
  static constexpr MessageType kType = MessageType::CreateRoom;
  std::string name;
  RoomOptions options;
  template <typename F, typename S> static void Fields(F& f, S& s) {
    // The name comes before the options, so a room list or a join refers to the room by this text
    // and not by a field of RoomOptions.
    f.Text(s.name, "room name");
    f.Struct(s.options);
  }
};

// Laid out exactly like RejoinRoom; the type byte alone tells the two apart.
struct JoinRoom {
  static constexpr MessageType kType = MessageType::JoinRoom;
  std::string name;
  template <typename F, typename S> static void Fields(F& f, S& s) { f.Text(s.name, "room name"); }
};

struct RejoinRoom {
  static constexpr MessageType kType = MessageType::RejoinRoom;
  std::string name;
  template <typename F, typename S> static void Fields(F& f, S& s) { f.Text(s.name, "room name"); }
};

struct LeaveRoom {
  static constexpr MessageType kType = MessageType::LeaveRoom;
  // PlayerLeft has the matching flag, by which the other members learn whether the place is kept.
  bool asInactive = false;  // keep the place for the room's time-to-live
  template <typename F, typename S> static void Fields(F& f, S& s) { f.Bool(s.asInactive, "as inactive"); }
};

// Does not say who writes; receivers get that from the sender of RoomPropertiesChanged.
struct SetRoomProperties {
  static constexpr MessageType kType = MessageType::SetRoomProperties;
  Properties properties;
  template <typename F, typename S> static void Fields(F& f, S& s) { f.Props(s.properties, "room properties"); }
};

struct SetPlayerProperties {
  static constexpr MessageType kType = MessageType::SetPlayerProperties;
  // Whose properties are set, which need not be the writer: PlayerPropertiesChanged reports sender
  // and actor separately.
  std::int32_t actor = 0;
  Properties properties;
  template <typename F, typename S> static void Fields(F& f, S& s) {
    f.I32(s.actor, "actor", 1, INT32_MAX);
    f.Props(s.properties, "player properties");
  }
};

struct SetRoomFlags {
  static constexpr MessageType kType = MessageType::SetRoomFlags;
  // Absent is a third state beside true and false, so one flag can be sent without the other.
  // RoomFlagsChanged has no such state and carries both.
  std::optional<bool> isOpen;
  std::optional<bool> isVisible;
  template <typename F, typename S> static void Fields(F& f, S& s) {
    f.OptionalBool(s.isOpen, "open");
    f.OptionalBool(s.isVisible, "visible");
  }
};

struct RaiseEvent {
  static constexpr MessageType kType = MessageType::RaiseEvent;
  // All 256 codes pass; the protocol gives none of them a meaning of its own.
  std::uint8_t code = 0;
  Receivers receivers = Receivers::Others;
  // Opaque blocks of bytes: nothing here looks inside them, so both ends must agree on their
  // content for each code.
  std::vector<Bytes> data;
  template <typename F, typename S> static void Fields(F& f, S& s) {
    f.U8(s.code, "event code");
    f.Enum(s.receivers, "receivers");
    f.BytesList(s.data, "event data");
  }
};

// Sent by a client as it stands, and embedded whole in RemoteCallReceived, so a change to its
// fields alters two messages.
struct RemoteCall {
  static constexpr MessageType kType = MessageType::RemoteCall;
  std::int32_t viewId = 0;  // the networked object the call is for
  std::string method;
  CallTarget target = CallTarget::All;
  std::vector<Value> args;
  template <typename F, typename S> static void Fields(F& f, S& s) {
    // Negative ids are in range here, unlike actor numbers.
    f.I32(s.viewId, "view id", INT32_MIN, INT32_MAX);
    f.Text(s.method, "method");
    f.Enum(s.target, "call target");
    f.Args(s.args, "call arguments");
  }
};

struct CloseConnection {
  static constexpr MessageType kType = MessageType::CloseConnection;
  // The member the request is aimed at, not the sender.
  std::int32_t actor = 0;
  template <typename F, typename S> static void Fields(F& f, S& s) { f.I32(s.actor, "actor", 1, INT32_MAX); }
};

// Carries no request number, and neither does ServerTime, so answers to several requests in flight
// cannot be told apart by their content.
struct ServerTimeRequest {
  static constexpr MessageType kType = MessageType::ServerTimeRequest;
  template <typename F, typename S> static void Fields(F&, S&) {}
};

struct FriendsLookup {
  static constexpr MessageType kType = MessageType::FriendsLookup;
  // Each FriendInfo of the answer repeats its user id, so results can be matched by id rather than
  // by position.
  std::vector<std::string> userIds;
  template <typename F, typename S> static void Fields(F& f, S& s) { f.TextList(s.userIds, "user ids"); }
};

// Reaches the members as SceneLoad, which adds the sender to the same scene number.
struct LoadScene {
  static constexpr MessageType kType = MessageType::LoadScene;
  std::int32_t scene = 0;
  template <typename F, typename S> static void Fields(F& f, S& s) { f.I32(s.scene, "scene", 0, INT32_MAX); }
};

// ---- Server to client ----

struct Welcome {
  static constexpr MessageType kType = MessageType::Welcome;
  std::string userId;
  std::string region;  // the fixed region, or the default one followed by "/*"
  template <typename F, typename S> static void Fields(F& f, S& s) {
    f.Text(s.userId, "user id");
    f.Text(s.region, "region");
  }
};

struct RegionTable {
  static constexpr MessageType kType = MessageType::RegionTable;
  std::vector<RegionEntry> regions;
  template <typename F, typename S> static void Fields(F& f, S& s) { f.List(s.regions, "regions"); }
};

struct Redirect {
  static constexpr MessageType kType = MessageType::Redirect;
  std::string region;
  // In the "host:port" form that Endpoint::Parse reads. Fields does not check it, so a malformed
  // one decodes well and fails only at the parse.
  std::string endpoint;
  template <typename F, typename S> static void Fields(F& f, S& s) {
    f.Text(s.region, "region");
    f.Text(s.endpoint, "endpoint");
  }
};

// The cause is the part for code to branch on; the message is free text beside it and may be
// empty.
struct Disconnect {
  static constexpr MessageType kType = MessageType::Disconnect;
  DisconnectCause cause = DisconnectCause::ServerShutdown;
  std::string message;
  template <typename F, typename S> static void Fields(F& f, S& s) {
    f.Enum(s.cause, "disconnect cause");
    f.Text(s.message, "message");
  }
};

struct LobbyJoined {
  static constexpr MessageType kType = MessageType::LobbyJoined;
  template <typename F, typename S> static void Fields(F&, S&) {}
};

struct RoomList {
  static constexpr MessageType kType = MessageType::RoomList;
  // Decides how to read a missing room: in a full list it no longer exists, otherwise it has
  // merely not changed, and a room disappears through an entry with removed set.
  bool full = false;  // the whole list, else only the rooms that changed
  std::vector<RoomListEntry> rooms;
  template <typename F, typename S> static void Fields(F& f, S& s) {
    f.Bool(s.full, "full list");
    f.List(s.rooms, "rooms");
  }
};

// Creating, joining and rejoining can all end in this message, so operation says which request it
// answers. It holds the room's whole state at that moment; later changes arrive one by one, as in
// PlayerEntered or RoomPropertiesChanged.
struct RoomJoined {
  static constexpr MessageType kType = MessageType::RoomJoined;
  Operation operation = Operation::JoinRoom;
  std::string name;
  std::int32_t ownActor = 0;
  std::int32_t masterActor = 0;
  RoomOptions options;  // initialProperties holds the room's current properties
  std::vector<PlayerInfo> players;
  template <typename F, typename S> static void Fields(F& f, S& s) {
    f.Enum(s.operation, "operation");
    f.Text(s.name, "room name");
    f.I32(s.ownActor, "own actor", 1, INT32_MAX);
    // 0 is allowed here but not in MasterSwitched, so a reader must be ready for a room that names
    // no master.
    f.I32(s.masterActor, "master actor", 0, INT32_MAX);
    f.Struct(s.options);
    f.List(s.players, "players");
  }
};

// Tied to its request by operation alone: two pending requests of the same kind cannot be told
// apart.
struct OperationResult {
  static constexpr MessageType kType = MessageType::OperationResult;
  Operation operation = Operation::JoinRoom;
  std::int32_t code = result::kOk;
  std::string message;
  template <typename F, typename S> static void Fields(F& f, S& s) {
    f.Enum(s.operation, "operation");
    f.I32(s.code, "result code", INT32_MIN, INT32_MAX);
    f.Text(s.message, "message");
  }
};

// Brings the same PlayerInfo as the list in RoomJoined, so a newcomer can be added without asking
// for more.
struct PlayerEntered {
  static constexpr MessageType kType = MessageType::PlayerEntered;
  PlayerInfo player;
  template <typename F, typename S> static void Fields(F& f, S& s) { f.Struct(s.player); }
};

struct PlayerLeft {
  static constexpr MessageType kType = MessageType::PlayerLeft;
  std::int32_t actor = 0;
  bool inactive = false;  // the place is kept for the time-to-live
  template <typename F, typename S> static void Fields(F& f, S& s) {
    f.I32(s.actor, "actor", 1, INT32_MAX);
    f.Bool(s.inactive, "inactive");
  }
};

struct MasterSwitched {
  static constexpr MessageType kType = MessageType::MasterSwitched;
  std::int32_t masterActor = 0;
  template <typename F, typename S> static void Fields(F& f, S& s) { f.I32(s.masterActor, "master actor", 1, INT32_MAX); }
};

struct RoomPropertiesChanged {
  static constexpr MessageType kType = MessageType::RoomPropertiesChanged;
  // With broadcastToAll on, the writer gets its own change back, so this can be the receiver's own
  // actor.
  std::int32_t sender = 0;
  Properties properties;
  template <typename F, typename S> static void Fields(F& f, S& s) {
    f.I32(s.sender, "sender", 1, INT32_MAX);
    f.Props(s.properties, "room properties");
  }
};

// Two actors: when player 2 changes a property of player 3, sender is 2 and actor is 3.
struct PlayerPropertiesChanged {
  static constexpr MessageType kType = MessageType::PlayerPropertiesChanged;
  std::int32_t sender = 0;
  std::int32_t actor = 0;
  Properties properties;
  template <typename F, typename S> static void Fields(F& f, S& s) {
    f.I32(s.sender, "sender", 1, INT32_MAX);
    f.I32(s.actor, "actor", 1, INT32_MAX);
    f.Props(s.properties, "player properties");
  }
};

struct RoomFlagsChanged {
  static constexpr MessageType kType = MessageType::RoomFlagsChanged;
  bool isOpen = true;
  bool isVisible = true;
  template <typename F, typename S> static void Fields(F& f, S& s) {
    f.Bool(s.isOpen, "open");
    f.Bool(s.isVisible, "visible");
  }
};

// RaiseEvent as a member gets it: the sender is added and the choice of receivers left out.
struct EventReceived {
  static constexpr MessageType kType = MessageType::EventReceived;
  std::int32_t sender = 0;
  std::uint8_t code = 0;
  std::vector<Bytes> data;
  template <typename F, typename S> static void Fields(F& f, S& s) {
    f.I32(s.sender, "sender", 1, INT32_MAX);
    f.U8(s.code, "event code");
    f.BytesList(s.data, "event data");
  }
};

struct RemoteCallReceived {
  static constexpr MessageType kType = MessageType::RemoteCallReceived;
  std::int32_t sender = 0;
  // The whole call, target included, so the receiver can tell an AllViaServer call from an All
  // one.
  RemoteCall call;
  template <typename F, typename S> static void Fields(F& f, S& s) {
    f.I32(s.sender, "sender", 1, INT32_MAX);
    f.Struct(s.call);
  }
};

struct LeftRoom {
  static constexpr MessageType kType = MessageType::LeftRoom;
  template <typename F, typename S> static void Fields(F&, S&) {}
};

struct ServerTime {
  static constexpr MessageType kType = MessageType::ServerTime;
  // The full 32-bit range is valid, so a negative value is a time too and cannot stand for "none".
  std::int32_t time = 0;
  template <typename F, typename S> static void Fields(F& f, S& s) { f.I32(s.time, "server time", INT32_MIN, INT32_MAX); }
};

struct FriendsAnswer {
  static constexpr MessageType kType = MessageType::FriendsAnswer;
  std::vector<FriendInfo> friends;
  template <typename F, typename S> static void Fields(F& f, S& s) { f.List(s.friends, "friends"); }
};

struct SceneLoad {
  static constexpr MessageType kType = MessageType::SceneLoad;
  // The member whose LoadScene led to this.
  std::int32_t sender = 0;
  std::int32_t scene = 0;
  template <typename F, typename S> static void Fields(F& f, S& s) {
    f.I32(s.sender, "sender", 1, INT32_MAX);
    f.I32(s.scene, "scene", 0, INT32_MAX);
  }
};

// The master's samples of its observed objects, one per object (observation.h).
struct Observe {
  static constexpr MessageType kType = MessageType::Observe;
  // Each entry is the bytes() of one ObservationStream: four bytes of view id, then the floats.
  // Their form is not checked here; ObservationStream::Lire refuses an entry shorter than the id.
  std::vector<Bytes> samples;
  template <typename F, typename S> static void Fields(F& f, S& s) { f.BytesList(s.samples, "samples"); }
};

struct ObservationReceived {
  static constexpr MessageType kType = MessageType::ObservationReceived;
  // One sender for the whole packet; the samples themselves hold view ids and no actor.
  std::int32_t sender = 0;
  std::vector<Bytes> samples;
  template <typename F, typename S> static void Fields(F& f, S& s) {
    f.I32(s.sender, "sender", 1, INT32_MAX);
    f.BytesList(s.samples, "samples");
  }
};

using Message = std::variant<Hello, JoinLobby, CreateRoom, JoinRoom, RejoinRoom, LeaveRoom, SetRoomProperties,
                             SetPlayerProperties, SetRoomFlags, RaiseEvent, RemoteCall, CloseConnection,
                             ServerTimeRequest, FriendsLookup, LoadScene, Observe, Welcome, RegionTable, Redirect,
                             Disconnect, LobbyJoined, RoomList, RoomJoined, OperationResult, PlayerEntered,
                             PlayerLeft, MasterSwitched, RoomPropertiesChanged, PlayerPropertiesChanged,
                             RoomFlagsChanged, EventReceived, RemoteCallReceived, LeftRoom, ServerTime,
                             FriendsAnswer, SceneLoad, ObservationReceived>;

}  // namespace engine::realtime
