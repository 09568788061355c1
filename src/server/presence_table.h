// Who is online and in which room, by user id: what the friends lookup answers.
#pragma once

#include <string>

namespace game::server {

struct Presence {
  bool online = false;
  std::string room;  // empty when in no room
};

class PresenceTable {
 public:
  virtual ~PresenceTable() = default;
  virtual void Set(const std::string& userId, Presence presence) = 0;
  // Offline and in no room for an id never seen.
  virtual Presence Get(const std::string& userId) const = 0;
};

}  // namespace game::server
