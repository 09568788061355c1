// Sample messages of the realtime protocol: one of every message with every
// kind of field filled. The codec's tests and the fuzz target's seeds share them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/realtime/protocol/messages.h"

namespace testing_support {

namespace rt_samples {
using namespace engine::realtime;
// Built afresh on each call and reused in the rooms, players and property messages below, so a
// kind of value added here is tried in all of them.
inline Properties SomeProperties() {
  // The spelled-out types choose which kind of value is stored: a plain "été" is a char pointer,
  // not a std::string. The accents make the byte length differ from the letter count, the bytes
  // include 0 and 255, -7 has a sign to keep, and 0.25 is exact in binary, so it can be compared
  // with ==.
  return {{"none", std::monostate{}}, {"b", true},           {"i", std::int32_t{-7}}, {"f", 0.25f},
          {"s", std::string("été")}, {"y", Bytes{0, 1, 255}}, {"p", PlayerRef{3}}};
}

// One of every message, with every kind of field filled.
inline std::vector<Message> EveryMessage() {
  // Used both in the request to create a room and in the answer to joining one. isVisible differs
  // from its neighbour isOpen, so mixing up the two would show.
  RoomOptions options{.maxPlayers = 6, .playerTtlMs = 60000, .publishUserId = true, .broadcastToAll = true,
                      .isOpen = true, .isVisible = false, .lobbyKeys = {"f0", "pl"},
                      .initialProperties = SomeProperties()};
  // Appears alone in PlayerEntered and twice in RoomJoined, which makes a list of more than one
  // entry; the repeated actor number is harmless, as these samples are never played as a session.
  PlayerInfo player{.actor = 2, .nickname = "Zoé", .userId = "u2", .inactive = true, .properties = SomeProperties()};
  // Sent as a request and, wrapped with a sender, as its delivery. The arguments mix kinds and
  // sizes, with an empty byte block and an empty value among them.
  RemoteCall call{.viewId = -5, .method = "MasterKill", .target = CallTarget::AllViaServer,
                  .args = {std::int32_t{4}, 1.5f, std::string("x"), false, Bytes{}, PlayerRef{2}, std::monostate{}}};
  // Edge values sit among the ordinary ones: an empty block between two full ones in RaiseEvent,
  // an empty id in FriendsLookup, no data at all in EventReceived, and INT32_MIN as a server time.
  // SetRoomFlags sets one flag to false and leaves the other absent, two cases that must stay
  // distinct. A new message type has to be added here by hand to reach the users of this list.
  return {
      Hello{.protocolVersion = kProtocolVersion, .gameVersion = "6.6.4", .nickname = "Léa", .userId = "u1",
            .secret = "s3cr3t", .fixedRegion = "eu"},
      JoinLobby{},
      CreateRoom{.name = "room", .options = options},
      JoinRoom{.name = "room"},
      RejoinRoom{.name = "room"},
      LeaveRoom{.asInactive = true},
      SetRoomProperties{.properties = SomeProperties()},
      SetPlayerProperties{.actor = 1, .properties = SomeProperties()},
      SetRoomFlags{.isOpen = false, .isVisible = std::nullopt},
      RaiseEvent{.code = 5, .receivers = Receivers::MasterClient, .data = {{1, 2}, {}, {3}}},
      call,
      CloseConnection{.actor = 3},
      ServerTimeRequest{},
      FriendsLookup{.userIds = {"a", "b", ""}},
      LoadScene{.scene = 7},
      Observe{.samples = {{0, 0, 0, 101, 1, 2}, {}}},
      Welcome{.userId = "u1", .region = "eu/*"},
      RegionTable{.regions = {{"eu", ""}, {"asia", "127.0.0.1:5056"}}},
      Redirect{.region = "asia", .endpoint = "127.0.0.1:5056"},
      Disconnect{.cause = DisconnectCause::Redirected, .message = "server shutdown"},
      LobbyJoined{},
      RoomList{.full = true,
               .rooms = {{.name = "r", .removed = false, .playerCount = 2, .maxPlayers = 4, .isOpen = true,
                          .properties = SomeProperties()},
                         {.name = "gone", .removed = true, .playerCount = 0, .maxPlayers = 0, .isOpen = false, .properties = {}}}},
      RoomJoined{.operation = Operation::RejoinRoom, .name = "room", .ownActor = 2, .masterActor = 1,
                 .options = options, .players = {player, player}},
      OperationResult{.operation = Operation::CreateRoom, .code = result::kNameClash, .message = "taken"},
      PlayerEntered{.player = player},
      PlayerLeft{.actor = 2, .inactive = true},
      MasterSwitched{.masterActor = 2},
      RoomPropertiesChanged{.sender = 1, .properties = SomeProperties()},
      PlayerPropertiesChanged{.sender = 2, .actor = 2, .properties = SomeProperties()},
      RoomFlagsChanged{.isOpen = false, .isVisible = true},
      EventReceived{.sender = 3, .code = 0, .data = {}},
      RemoteCallReceived{.sender = 2, .call = call},
      LeftRoom{},
      ServerTime{.time = INT32_MIN},
      FriendsAnswer{.friends = {{"a", true, true, "room"}, {"b", false, false, ""}}},
      SceneLoad{.sender = 1, .scene = 7},
      ObservationReceived{.sender = 1, .samples = {{0, 0, 0, 113}}},
  };
}
}  // namespace rt_samples

using rt_samples::EveryMessage;
using rt_samples::SomeProperties;

}  // namespace testing_support
