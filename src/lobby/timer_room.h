// The room start timer: a room has three minutes from its master's arrival
// to start its match. The end is a server time, read against the server
// clock through the wrapping difference, so a count-down across the
// clock's wrap neither ends at once nor never.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

class TimerRoom {
 public:
  TimerRoom() = delete;

  static constexpr std::int32_t kDureeMs = 180'000;
  // Whole seconds shown from this count down.
  static constexpr std::int32_t kSecondesMontrees = 180;

  enum class Pas {
    Rien,       // no timer, or more than three minutes to go
    Titre,      // the title shows the time left
    TimeOut,    // less than half a second left: the room ends
    DejaPasse,  // the end had passed before the count-down saw it
  };
  struct Decompte {
    Pas pas = Pas::Rien;
    std::string titre{};  // minutes, "'", seconds: 2'7
    bool operator==(const Decompte&) const = default;
  };

  // The end of a timer started at server time `maintenant`.
  static std::int32_t Fin(std::int32_t maintenant);
  static Decompte Etape(std::optional<std::int32_t> fin, std::int32_t maintenant);
};

}  // namespace game
