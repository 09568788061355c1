/*
 * Computes the needle angle and the caption from the arguments alone, keeping no state.
 */
#include "lobby/cadran_ping.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {

int CadranPing::Angle(int pingMs) {
  // 5 ms gives 2.5, rounded to 2, and 7 ms gives 3.5, rounded to 4; 400 ms gives 200, held at 179.
  const double angle = std::nearbyint(static_cast<double>(pingMs) * 0.5);
  return static_cast<int>(std::clamp(angle, 1.0, 179.0));
}

std::optional<std::string> CadranPing::Texte(int langue, int pingMs) {
  static constexpr std::array<const char*, 4> kDebuts = {"Temps de réponse: ", "Roundtrip time: ",
                                                          "เวลาตอบสนอง: ", "Tiempo de respuesta: "};
  if (langue < 0 || langue >= static_cast<int>(kDebuts.size())) return std::nullopt;
  return kDebuts[static_cast<std::size_t>(langue)] + std::to_string(pingMs) + " ms";
}

}  // namespace game
