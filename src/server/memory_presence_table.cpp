/*
 * Keeps presence in a hash map that lives as long as the table object.
 */
#include "server/memory_presence_table.h"

#include <utility>

namespace game::server {

void MemoryPresenceTable::Set(const std::string& userId, Presence presence) {
  // Get answers the same default for a missing id.
  if (!presence.online && presence.room.empty()) table_.erase(userId);
  else table_[userId] = std::move(presence);
}

Presence MemoryPresenceTable::Get(const std::string& userId) const {
  auto it = table_.find(userId);
  return it == table_.end() ? Presence{} : it->second;
}

}  // namespace game::server
