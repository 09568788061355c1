// The presence table of a single server process.
#pragma once

#include <unordered_map>

#include "server/presence_table.h"

namespace game::server {

class MemoryPresenceTable final : public PresenceTable {
 public:
  void Set(const std::string& userId, Presence presence) override;
  Presence Get(const std::string& userId) const override;

 private:
  std::unordered_map<std::string, Presence> table_;
};

}  // namespace game::server
