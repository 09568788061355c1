// Remote calls by name: each networked component registers under a fixed
// identity of its scene the table of methods other devices may call.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/services/realtime/protocol/value.h"
#include "engine/services/realtime/realtime_listener.h"

namespace engine::realtime {

// A call's argument as the handler gets it: a player travels as a reference
// and arrives as that room player, or as none when no such player is here.
using CallArg = std::variant<std::monostate, bool, std::int32_t, float, std::string, Bytes, std::optional<RoomPlayer>>;

struct CallContext {
  std::optional<RoomPlayer> sender;  // none when the sender has gone
  std::vector<CallArg> args;
};

using CallHandler = std::function<void(const CallContext&)>;
using CallTable = std::map<std::string, CallHandler>;

class RemoteCalls {
 public:
  using FindPlayer = std::function<std::optional<RoomPlayer>(std::int32_t actor)>;

  // A second registration under the same identity replaces the first.
  void Register(std::int32_t identity, CallTable table) { tables_[identity] = std::move(table); }
  void Unregister(std::int32_t identity) { tables_.erase(identity); }

  // Runs the named method; an unknown identity or method is logged and dropped.
  void Run(std::int32_t identity, const std::string& method, std::int32_t sender, const std::vector<Value>& args,
           const FindPlayer& find) const;

 private:
  std::map<std::int32_t, CallTable> tables_;
};

}  // namespace engine::realtime
