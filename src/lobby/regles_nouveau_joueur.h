// The new-player dialog's rules over plain values: the gauges each ball set
// gives by where they are read, the default names counted from the seats'
// owner codes, the ball-set cycle and the gauge steps.
#pragma once

#include <optional>
#include <string>

namespace game {

inline constexpr int kBoulesReglables = 4;  // the tunable set, from the owner's gauges

struct Jauges {
  float tir = 0, pointe = 0;
  bool operator==(const Jauges&) const = default;
};

// Where gauges are read: the selection of a block, or a block's ball-set
// button (also the values its sliders are animated to).
enum class ColonneJauges { Selection, BoutonMemeEcran, BoutonIa };

// The gauges of ball set 0..4 in a column; the tunable set comes from the
// owner's gauges. None outside 0..4.
std::optional<Jauges> JaugesBoules(int boules, ColonneJauges colonne, float jaugeTir, float jaugePointe);

// 0, 1, 2, 3, 4, then 0 again.
int BoulesSuivantes(int boules);

// Seats whose owner code is `code` among the six of `codeOwners`; an
// unreadable text counts none.
int CompteOwners(const std::string& codeOwners, int code);

// A gauge slider's value kept in steps of 0.01, truncated toward zero.
float PasDeJauge(float valeur);

}  // namespace game
