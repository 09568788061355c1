// The room name: the match name and four integers joined by "|" (format,
// gravel, the creator's solo level and multiplayer points).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct NomSalle {
  std::string partie;  // the match name, or the nickname for a quick match
  std::int32_t mode = 0;
  std::int32_t grav = 0;
  std::int32_t niveau = 0;
  std::int32_t niveauMj = 0;

  bool operator==(const NomSalle&) const = default;
};

// The numbers that follow text 44 in a created room's name without a match name.
inline constexpr int kNumeroPartieMin = 1000;
inline constexpr int kNumeroPartieMax = 9998;

std::string TexteNomSalle(const NomSalle& nom);
// A created room: `nomPartie`, or when it is empty `texte44` directly
// followed by `numero`.
std::string NomPartieCreee(const std::string& nomPartie, const std::string& texte44, int numero);
// Drawn from kNumeroPartieMin to kNumeroPartieMax, both included.
int TireNumeroPartie();
// Exactly five fields, fields 1 to 4 integers; otherwise none.
std::optional<NomSalle> LireNomSalle(std::string_view texte);

}  // namespace game
