#include "lobby/regles_nouveau_joueur.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "room/codes_sieges.h"

namespace game {

namespace {

// Shooting and pointing of sets 0 to 3: selection, same-screen button, computer button.
constexpr std::array<std::array<Jauges, 3>, kBoulesReglables> kTable{{
    {{{0.2f, 0.92f}, {0.2f, 0.2f}, {0.2f, 0.2f}}},
    {{{0.6f, 0.92f}, {0.2f, 0.6f}, {0.2f, 0.6f}}},
    {{{0.4f, 0.96f}, {0.6f, 0.2f}, {0.6f, 0.2f}}},
    {{{0.8f, 0.98f}, {0.8f, 0.8f}, {0.8f, 0.8f}}},
}};

}  // namespace

std::optional<Jauges> JaugesBoules(int boules, ColonneJauges colonne, float jaugeTir, float jaugePointe) {
  if (boules < 0 || boules > kBoulesReglables) return std::nullopt;
  if (boules == kBoulesReglables) {
    // The computer's button takes the pointing gauge as it is; the other two raise it.
    const float pointe = colonne == ColonneJauges::BoutonIa ? jaugePointe : 0.9f + 0.1f * jaugePointe;
    return Jauges{jaugeTir, pointe};
  }
  return kTable[static_cast<std::size_t>(boules)][static_cast<std::size_t>(colonne)];
}

int BoulesSuivantes(int boules) { return boules >= 0 && boules < kBoulesReglables ? boules + 1 : 0; }

int CompteOwners(const std::string& codeOwners, int code) {
  const CodesSieges codes = LireCodes(codeOwners).value_or(CodesSieges{});
  return static_cast<int>(std::count(codes.begin(), codes.end(), code));
}

float PasDeJauge(float valeur) { return std::trunc(valeur * 100) * 0.01f; }

}  // namespace game
