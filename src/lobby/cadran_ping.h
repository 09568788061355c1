// The home screen's ping dial: the needle's angle for a round trip and the
// text written under the dial in each text language.
#pragma once

#include <optional>
#include <string>

namespace game {

class CadranPing {
 public:
  CadranPing() = delete;

  static constexpr float kDureeAiguille = 1.5f;

  // Half the round trip in degrees, halves to even, kept within 1..179.
  static int Angle(int pingMs);
  // "Roundtrip time: 42 ms" in languages 0 to 3; none for any other language.
  static std::optional<std::string> Texte(int langue, int pingMs);
};

}  // namespace game
