/*
 * Computes the lifts, impulses and random errors that turn an aim distance into a throw. The error
 * functions only draw numbers; the caller feeds the results to the impulse formulas, where a
 * larger allonge or levee2 takes away forward push.
 */
#include "play/modele_lancer.h"

#include <cmath>

#include "engine/core/mathf.h"
#include "engine/core/random.h"

namespace game {

using engine::Random;

// Zero at the neutral distance and growing on both sides: 5.7 and 13.7 both give 1.
float ModeleLancer::LeveeTir(float d) { return std::fabs(0.25f * (d - kDistanceNeutre)); }

engine::Vec3 ModeleLancer::ImpulsionBouchon(float d) {
  return {0, 0.545f * d, 0.545f * d + std::fabs(0.43f * (d - 8.75f))};
}

float ModeleLancer::ErreurPointeJoueur(float s) { return Random::Range(-0.6f * s, 0.6f * s); }

// Two draws, the first for the spread, the second for the error within it. A circle of 0.1 gives a
// spread up to 0.1; one of 0.2 gives 0.2 to 0.6.
float ModeleLancer::ErreurTirJoueur(float s) {
  const float m = s > 0.17f ? Random::Range(s, 3 * s) : Random::Range(0.0f, s);
  return Random::Range(-m, m);
}

float ModeleLancer::ErreurPointeIA(int niveau, float precision, int jeu, std::string_view solution, float& allonge) {
  float c = niveau <= 9 ? Random::Range(0.0f, (10 - niveau) * 0.012f) : (1 - precision) * 0.2f;
  const float m = (100 - std::clamp(niveau, 1, 100)) * 0.0005f;
  const bool leger = jeu == 1 || jeu == 3 || jeu == 4;
  const float k = leger ? 0.7f : 0.9f;
  const float w = leger ? 0.2f : 0.3f;
  const float f = leger ? 3.0f : 4.0f;
  if (solution == "pousse simple" || solution == "pousse droite" || solution == "pousse gauche") {
    c = k * c;
    allonge += Random::Range(-w * c, w * c);
  } else if (solution == "pointe gauche" || solution == "pointe droite") {
    c = k * c;
    allonge += Random::Range(-0.5f * c, 0.5f * c);
  } else if (solution == "pointe simple") {
    // Replaces the spread drawn above: level 50 has m = 0.025, so c starts at 0.025, while level
    // 100 has m = 0 and no error.
    c = Random::Range(m, f * m);
    allonge += Random::Range(-c, c);
  } else {
    allonge += Random::Range(-c, c);
  }
  // The higher the level, the more often the error stays within half the spread.
  const int r = Random::Range(1, 100);
  const int bit = Random::Range(0, 2);
  // The clamp leaves levels under 10 the same chance of the smaller error as level 10.
  if (r <= std::clamp(niveau, 10, 100)) return bit == 0 ? Random::Range(0.0f, 0.5f * c) : Random::Range(-0.5f * c, 0.0f);
  return bit == 0 ? c : -c;
}

float ModeleLancer::ErreurTirIA(float precision, std::string_view solution, float levee, float& levee2) {
  // A precision of 0.8 gives h = 0.1: up to 0.1 either way, but 0.025 in length and 0.05 across
  // for the two finer shots.
  const float h = 0.5f * (1 - precision);
  const bool fin = solution == "tir pousse" || solution == "tir bouchon";
  const float e = fin ? Random::Range(-h / 4, h / 4) : Random::Range(-h, h);
  const float x = fin ? Random::Range(-h / 2, h / 2) : Random::Range(-h, h);
  levee2 = levee + e;
  return x;
}

}  // namespace game
