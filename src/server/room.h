// One room: its options, properties, flags and members. Actor numbers start
// at 1 for the creator, grow, and are never given twice; an inactive member
// keeps its number until its time-to-live runs out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/realtime/protocol/messages.h"

namespace game::server {

struct Member {
  std::int32_t actor = 0;
  std::uint32_t client = 0;  // 0 while inactive
  std::string userId;
  std::string nickname;
  engine::realtime::Properties properties;
  bool inactive = false;
  std::int64_t removeAtMs = 0;  // when an inactive member's place goes
};

class Room {
 public:
  Room(std::string lobby, std::string name, engine::realtime::RoomOptions options);

  const std::string& lobby() const { return lobby_; }
  const std::string& name() const { return name_; }
  // initialProperties holds the current room properties.
  engine::realtime::RoomOptions& options() { return options_; }
  const engine::realtime::RoomOptions& options() const { return options_; }
  std::int32_t master() const { return master_; }
  const std::vector<Member>& members() const { return members_; }

  Member& Add(std::uint32_t client, std::string userId, std::string nickname);
  Member* Find(std::int32_t actor);
  Member* FindUser(const std::string& userId);
  void Remove(std::int32_t actor);
  bool HasActive() const;
  // The active member with the lowest actor, or 0.
  std::int32_t NextMaster() const;
  void SetMaster(std::int32_t actor) { master_ = actor; }
  // Inactive members whose time is up are removed; their actors.
  std::vector<std::int32_t> RemoveExpired(std::int64_t nowMs);

  engine::realtime::PlayerInfo Info(const Member& member) const;
  engine::realtime::RoomListEntry Listing() const;
  engine::realtime::RoomJoined Snapshot(engine::realtime::Operation operation, std::int32_t ownActor) const;

 private:
  std::string lobby_;
  std::string name_;
  engine::realtime::RoomOptions options_;
  std::vector<Member> members_;
  std::int32_t nextActor_ = 1;
  std::int32_t master_ = 0;
};

}  // namespace game::server
