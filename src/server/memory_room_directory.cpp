/*
 * Stores rooms in a map ordered by lobby, then name, and hands out raw pointers to them. The map
 * keeps ownership throughout.
 */
#include "server/memory_room_directory.h"

namespace game::server {

// The slot is claimed before the room is built, so a name already taken in that lobby returns null
// and leaves the existing room untouched.
Room* MemoryRoomDirectory::Create(const std::string& lobby, const std::string& name,
                                  engine::realtime::RoomOptions options) {
  auto [it, added] = rooms_.try_emplace({lobby, name});
  if (!added) return nullptr;
  it->second = std::make_unique<Room>(lobby, name, std::move(options));
  return it->second.get();
}

Room* MemoryRoomDirectory::Find(const std::string& lobby, const std::string& name) {
  auto it = rooms_.find({lobby, name});
  return it == rooms_.end() ? nullptr : it->second.get();
}

std::vector<Room*> MemoryRoomDirectory::List(const std::string& lobby) {
  std::vector<Room*> out;
  // The empty string sorts before any other name, so the walk starts at the lobby's first room and
  // ends where the lobby changes.
  for (auto it = rooms_.lower_bound({lobby, ""}); it != rooms_.end() && it->first.first == lobby; ++it)
    out.push_back(it->second.get());
  return out;
}

std::vector<Room*> MemoryRoomDirectory::All() {
  std::vector<Room*> out;
  for (auto& [key, room] : rooms_) out.push_back(room.get());
  return out;
}

void MemoryRoomDirectory::Remove(const std::string& lobby, const std::string& name) { rooms_.erase({lobby, name}); }

}  // namespace game::server
