/*
 * Picks the notice's sentence and its button word from two constant tables through one shared
 * lookup, so both fall back to the same language.
 */
#include "menu/textes_a_venir.h"

#include <array>
#include <cstddef>

namespace game {

namespace {

using Langues = std::array<std::string_view, 4>;

// The position in the table is the language number. The views point at string literals, so what
// Scene and Retour return stays valid for the whole run.
constexpr Langues kScene{"Cette partie du jeu n'est pas encore construite.", "This part of the game is not built yet.",
                         "ส่วนนี้ของเกมยังไม่ได้สร้าง", "Esta parte del juego aún no está construida."};
constexpr Langues kRetour{"Retour", "Back", "กลับ", "Volver"};

std::string_view En(const Langues& textes, int langue) {
  return textes[langue >= 0 && langue < 4 ? static_cast<std::size_t>(langue) : 0];
}

}  // namespace

std::string_view TextesAVenir::Scene(int langue) { return En(kScene, langue); }
std::string_view TextesAVenir::Retour(int langue) { return En(kRetour, langue); }

}  // namespace game
