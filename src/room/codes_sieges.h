// The seat codes as the room carries them: six integers joined by "|" (owner
// codes in "own" and `codeOwners`, team codes in "eq" and `codeEquipe`), and
// the number of seats of each match format.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game {

inline constexpr int kSiegesMax = 6;
using CodesSieges = std::array<std::int32_t, kSiegesMax>;

// Owner codes: above 0 a network player, these below.
inline constexpr std::int32_t kOwnerVide = 0;
inline constexpr std::int32_t kOwnerMemeEcran = -1;
inline constexpr std::int32_t kOwnerOrdinateur = -2;
inline constexpr std::int32_t kOwnerInconnu = -5;  // a record's default

// Seats of match format 0 to 3 (2, 2, 4, 6); 0 for any other format.
int NbSieges(int mode);

// Exactly six decimal integers, each within int32, no sign but "-", no spaces.
std::optional<CodesSieges> LireCodes(std::string_view text);
std::string JoindreCodes(const CodesSieges& codes);
// Where a code places a player or a team, -5 counts as 0.
std::int32_t CodeLu(std::int32_t code);

// Splits at "|" into exactly out.size() fields; false for any other count.
bool DecoupeChamps(std::string_view text, std::span<std::string_view> out);
// One decimal integer as above.
std::optional<std::int32_t> LireEntierDecimal(std::string_view text);

}  // namespace game
