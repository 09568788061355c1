// Where the rooms live, by lobby and name. Rooms share nothing outside it and
// the presence table, so a directory can later be split across servers.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "server/room.h"

namespace game::server {

class RoomDirectory {
 public:
  virtual ~RoomDirectory() = default;
  // Null when the lobby already has a room of that name.
  virtual Room* Create(const std::string& lobby, const std::string& name, engine::realtime::RoomOptions options) = 0;
  virtual Room* Find(const std::string& lobby, const std::string& name) = 0;
  virtual std::vector<Room*> List(const std::string& lobby) = 0;
  virtual std::vector<Room*> All() = 0;
  virtual void Remove(const std::string& lobby, const std::string& name) = 0;
  virtual std::size_t Count() const = 0;
};

}  // namespace game::server
