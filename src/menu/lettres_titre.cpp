/*
 * Builds a title letter from cubes: its glyph is read row by row, and each unbroken run of filled
 * cells becomes one box. Nom tells repeated letters apart by a count. Both methods index fixed
 * tables, so i must lie between 0 and 7.
 */
#include "menu/lettres_titre.h"

#include <array>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/render/primitives.h"

namespace game {

namespace {

// Rows from the top; '#' a filled cell. Two rows above the cap for accents.
using Glyphe = std::array<std::string_view, 9>;
// Glyphs follow the title's order and share their index with kNoms. Each row needs five
// characters, since Lettre reads them by column.
constexpr std::array<Glyphe, LettresTitre::kLettres> kGlyphes{{
    {".....", ".....", "####.", "#...#", "#...#", "####.", "#....", "#....", "#...."},  // P
    {"...#.", "..#..", "#####", "#....", "#....", "####.", "#....", "#....", "#####"},  // É
    {".....", ".....", "#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."},  // T
    {".....", ".....", ".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},  // A
    {".....", ".....", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"},  // N
    {".....", ".....", ".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"},  // Q
    {".....", ".....", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},  // U
    {".....", ".....", "#####", "#....", "#....", "####.", "#....", "#....", "#####"},  // E
}};
// The accented letter is a plain 'e' here, so it counts together with the last one.
constexpr std::array<char, LettresTitre::kLettres> kNoms{'p', 'e', 't', 'a', 'n', 'q', 'u', 'e'};
constexpr int kRangCapitale = 2, kRangs = 9, kColonnes = 5;

}  // namespace

// Counts the same letter before i: for i = 7 the 'e' at index 1 is found, giving "e_1", while i =
// 1 gives "e_0".
std::string LettresTitre::Nom(int i) {
  int rang = 0;
  for (int k = 0; k < i; ++k) rang += kNoms[static_cast<std::size_t>(k)] == kNoms[static_cast<std::size_t>(i)];
  return std::string(1, kNoms[static_cast<std::size_t>(i)]) + "_" + std::to_string(rang);
}

engine::SceneObject& LettresTitre::Lettre(engine::Engine& e, int i, const std::shared_ptr<engine::Material>& matiere) {
  engine::SceneObject& lettre = e.CreateObject(Nom(i));
  const Glyphe& g = kGlyphes[static_cast<std::size_t>(i)];
  // The cap's centre at the origin, so the pop grows from the middle.
  const float milieuX = (kColonnes - 1) / 2.0f, milieuY = kRangCapitale + (kRangs - kRangCapitale - 1) / 2.0f;
  for (int r = 0; r < kRangs; ++r) {
    const std::string_view rang = g[static_cast<std::size_t>(r)];
    for (int c = 0; c < kColonnes;) {
      if (rang[static_cast<std::size_t>(c)] != '#') {
        ++c;
        continue;
      }
      // One box covers the whole run. In "##..#" the first run has c = 0 and fin = 2, so x is (0.5
      // - 2) * 0.075 = -0.1125 and the width 0.15; the next starts at c = 4.
      int fin = c;
      while (fin < kColonnes && rang[static_cast<std::size_t>(fin)] == '#') ++fin;
      const float x = ((c + fin - 1) / 2.0f - milieuX) * kCellule, y = (milieuY - r) * kCellule;
      engine::Primitives::Create(e, engine::PrimitiveType::Cube, "bloc", &lettre, matiere, {x, y, 0},
                                 {(fin - c) * kCellule, kCellule, kProfondeur});
      c = fin;
    }
  }
  return lettre;
}

}  // namespace game
