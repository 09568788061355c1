// The room directory of a single server process.
#pragma once

#include <map>
#include <memory>
#include <utility>

#include "server/room_directory.h"

namespace game::server {

// Pointers returned by Create, Find, List and All are borrowed: they stay valid until Remove
// erases that room or the directory is destroyed.
class MemoryRoomDirectory final : public RoomDirectory {
 public:
  Room* Create(const std::string& lobby, const std::string& name, engine::realtime::RoomOptions options) override;
  Room* Find(const std::string& lobby, const std::string& name) override;
  std::vector<Room*> List(const std::string& lobby) override;
  std::vector<Room*> All() override;
  void Remove(const std::string& lobby, const std::string& name) override;
  std::size_t Count() const override { return rooms_.size(); }

 private:
  // The order of the pair keeps a lobby's rooms next to each other, which List depends on; an
  // unordered map would break it.
  std::map<std::pair<std::string, std::string>, std::unique_ptr<Room>> rooms_;
};

}  // namespace game::server
