/*
 * Checks and edits filter codes by parsing them into fields and joining them again.
 */
#include "lobby/code_filtre.h"

namespace game {

std::optional<CodeFiltre::Champs> CodeFiltre::Lire(std::string_view code) { return LireCodes(code); }

std::string CodeFiltre::Repare(std::string_view code) {
  // One unreadable part discards the whole code for kDefaut.
  return Lire(code) ? std::string(code) : std::string(kDefaut);
}

std::string CodeFiltre::AvecChamp(std::string_view code, int place, int val) {
  auto champs = Lire(code);
  // An unreadable code or a place out of range returns the text unchanged.
  if (!champs || place < 0 || place >= kSiegesMax) return std::string(code);
  (*champs)[static_cast<std::size_t>(place)] = val;
  return JoindreCodes(*champs);
}

}  // namespace game
