/*
 * Checks a typed name by code points rather than bytes, so "été" counts as 3 though it takes 5
 * bytes in UTF-8.
 */
#include "lobby/nom_valide.h"

#include <algorithm>
#include <string>

#include "engine/core/utf8.h"

namespace game {

bool NomValide::Verifie(std::string_view nom, std::size_t max) {
  const std::u32string points = engine::Utf8::Decode(nom);
  if (points.empty() || points.size() > max) return false;
  if (points.find(U'|') != std::u32string::npos) return false;
  return !std::all_of(points.begin(), points.end(), [](char32_t c) { return c == U' ' || c == U'\t' || c == U'\u00A0'; });
}

}  // namespace game
