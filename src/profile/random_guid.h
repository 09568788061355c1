// Player ids: random version-4 UUIDs from the operating system's random
// source, in the 36-character lower-case form ("8-4-4-4-12" hex digits).
// They are sent to other players, so nothing in them comes from the clock or
// the hardware.
#pragma once

#include <optional>
#include <string>

namespace game {

class RandomGuid {
 public:
  // None, with an error log, when the system gives no random bytes.
  static std::optional<std::string> New();
};

}  // namespace game
