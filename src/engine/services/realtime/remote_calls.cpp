/*
 * Looks up a handler by object identity and then by method name, turns the received values into
 * handler arguments and calls it; a failed lookup ends in a warning, not an error to the caller.
 */
#include "engine/services/realtime/remote_calls.h"

#include "engine/core/log.h"

namespace engine::realtime {

void RemoteCalls::Run(std::int32_t identity, const std::string& method, std::int32_t sender,
                      const std::vector<Value>& args, const FindPlayer& find) const {
  auto table = tables_.find(identity);
  if (table == tables_.end()) {
    Log::Warning("realtime: remote call \"", method, "\" for unknown object ", identity, " dropped");
    return;
  }
  auto handler = table->second.find(method);
  if (handler == table->second.end()) {
    Log::Warning("realtime: object ", identity, " has no remote method \"", method, "\": call dropped");
    return;
  }
  CallContext context{.sender = find(sender), .args = {}};
  for (const Value& v : args) {
    context.args.push_back(std::visit(
        [&](const auto& x) -> CallArg {
          // The branch is chosen per type at compile time, as only PlayerRef has an actor to look
          // up. Actor 3 becomes that player or an empty optional; an int32 7 stays 7.
          if constexpr (std::is_same_v<std::decay_t<decltype(x)>, PlayerRef>) {
            return find(x.actor);
          } else {
            return x;
          }
        },
        v));
  }
  // Copied: the handler may unregister its own table.
  CallHandler run = handler->second;
  run(context);
}

}  // namespace engine::realtime
