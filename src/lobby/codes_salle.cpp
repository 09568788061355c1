/*
 * A room value passes three gates here: it must hold a text, the text must parse through
 * LireCodes, and each parsed code must satisfy the caller's rule. One bad code refuses the whole
 * set.
 */
#include "lobby/codes_salle.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace game {

namespace {

template <class Valide>
std::optional<CodesSieges> Adoptables(const engine::realtime::Value& valeur, const char* cle, Valide valide) {
  auto* texte = std::get_if<std::string>(&valeur);
  auto codes = texte ? LireCodes(*texte) : std::nullopt;
  if (!codes || !std::all_of(codes->begin(), codes->end(), valide)) {
    engine::Log::Error("Propriete \"", cle, "\" refusee: ", texte ? *texte : std::string("(pas un texte)"));
    return std::nullopt;
  }
  return codes;
}

}  // namespace

std::optional<CodesSieges> OwnersAdoptables(const engine::realtime::Value& own, const std::set<std::int32_t>& acteurs) {
  // With acteurs {1, 3}, a positive code outside both that set and the four constants refuses the
  // text.
  return Adoptables(own, "own", [&](std::int32_t c) {
    return c == kOwnerInconnu || c == kOwnerOrdinateur || c == kOwnerMemeEcran || c == kOwnerVide ||
           (c > 0 && acteurs.contains(c));
  });
}

std::optional<CodesSieges> EquipesAdoptables(const engine::realtime::Value& eq) {
  return Adoptables(eq, "eq", [](std::int32_t c) { return c >= 0 && c <= 2; });
}

}  // namespace game
