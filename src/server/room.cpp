/*
 * Keeps a room's members, their actor numbers and its master, and builds the messages that
 * describe the room. Add numbers the members and names the first master. Members flagged inactive
 * still hold their place until RemoveExpired or Remove drops them. Info is the single place where
 * a member becomes a player record, and Snapshot goes through it for each one.
 */
#include "server/room.h"

#include <algorithm>
#include <utility>

namespace game::server {

namespace rt = engine::realtime;

Room::Room(std::string lobby, std::string name, rt::RoomOptions options)
    : lobby_(std::move(lobby)), name_(std::move(name)), options_(std::move(options)) {}

Member& Room::Add(std::uint32_t client, std::string userId, std::string nickname) {
  Member& m = members_.emplace_back();
  // Numbers go up with each member added and the member goes to the end, which keeps the list in
  // the actor order that NextMaster needs.
  m.actor = nextActor_++;
  m.client = client;
  m.userId = std::move(userId);
  m.nickname = std::move(nickname);
  // 0 stands for no master, so the first member takes the role.
  if (master_ == 0) master_ = m.actor;
  return m;
}

Member* Room::Find(std::int32_t actor) {
  auto it = std::find_if(members_.begin(), members_.end(), [&](const Member& m) { return m.actor == actor; });
  return it == members_.end() ? nullptr : &*it;
}

Member* Room::FindUser(const std::string& userId) {
  auto it = std::find_if(members_.begin(), members_.end(), [&](const Member& m) { return m.userId == userId; });
  return it == members_.end() ? nullptr : &*it;
}

// Leaves master_ as it is, even when the master is the one removed.
void Room::Remove(std::int32_t actor) {
  std::erase_if(members_, [&](const Member& m) { return m.actor == actor; });
}

bool Room::HasActive() const {
  return std::any_of(members_.begin(), members_.end(), [](const Member& m) { return !m.inactive; });
}

// Picks the active member with the lowest actor number, or 0 when none is active. It only answers;
// master_ does not change here.
std::int32_t Room::NextMaster() const {
  for (const Member& m : members_)  // kept in actor order
    if (!m.inactive) return m.actor;
  return 0;
}

std::vector<std::int32_t> Room::RemoveExpired(std::int64_t nowMs) {
  std::vector<std::int32_t> removed;
  std::erase_if(members_, [&](const Member& m) {
    // The deadline itself counts as expired: with removeAtMs 5000, a member stays at 4999 and goes
    // at 5000. Active members stay whatever their deadline.
    if (!m.inactive || nowMs < m.removeAtMs) return false;
    removed.push_back(m.actor);
    return true;
  });
  return removed;
}

// The user id is left blank unless the room's options publish it.
rt::PlayerInfo Room::Info(const Member& member) const {
  return {.actor = member.actor,
          .nickname = member.nickname,
          .userId = options_.publishUserId ? member.userId : std::string(),
          .inactive = member.inactive,
          .properties = member.properties};
}

// Inactive members are part of the player count, since they still hold a place.
rt::RoomListEntry Room::Listing() const {
  rt::RoomListEntry entry{.name = name_,
                          .removed = false,
                          .playerCount = static_cast<std::uint8_t>(members_.size()),
                          .maxPlayers = options_.maxPlayers,
                          .isOpen = options_.isOpen,
                          .properties = {}};
  // Only properties named in lobbyKeys are listed, and a key without a value is skipped.
  for (const std::string& key : options_.lobbyKeys) {
    auto it = options_.initialProperties.find(key);
    if (it != options_.initialProperties.end()) entry.properties.insert(*it);
  }
  return entry;
}

// The players include the inactive ones and the receiver itself, which ownActor points out.
rt::RoomJoined Room::Snapshot(rt::Operation operation, std::int32_t ownActor) const {
  rt::RoomJoined out{.operation = operation, .name = name_, .ownActor = ownActor, .masterActor = master_,
                     .options = options_, .players = {}};
  for (const Member& m : members_) out.players.push_back(Info(m));
  return out;
}

}  // namespace game::server
