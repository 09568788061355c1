/*
 * Holds the size fractions in a fixed table and scales them by a height on request. Nombre and
 * Applique both read it through De, so they agree on which border types exist.
 */
#include "field/tailles_vegetation.h"

#include <array>

#include "engine/core/log.h"

namespace game {
namespace {

using T = TaillesVegetation::Taille;

// For kinds whose width and height share one range.
constexpr T Egale(float min, float max) { return {{min, max}, {min, max}}; }

const std::array<std::vector<T>, 4>& Table() {
  static const std::array<std::vector<T>, 4> table{{
      {Egale(0.25f, 0.3f), Egale(0.25f, 0.3f), Egale(0.1f, 0.2f), Egale(0.25f, 0.3f), Egale(0.3f, 0.6f),
       Egale(0.3f, 0.6f), Egale(0.3f, 0.6f)},
      {Egale(0.05f, 0.2f), Egale(0.2f, 0.4f)},
      {Egale(0.3f, 0.6f), Egale(0.4f, 1), T{{0.4f, 0.4f}, {0.4f, 0.7f}}},
      {Egale(0.5f, 1), Egale(0.3f, 0.5f), Egale(0.5f, 1)},
  }};
  return table;
}

}  // namespace

const std::vector<T>& TaillesVegetation::De(int tb) {
  // Static, so the reference returned for an unknown type stays valid.
  static const std::vector<T> aucune;
  return tb >= 0 && tb < static_cast<int>(Table().size()) ? Table()[static_cast<std::size_t>(tb)] : aucune;
}

int TaillesVegetation::Nombre(int tb) { return static_cast<int>(De(tb).size()); }

bool TaillesVegetation::Applique(int tb, float h, std::vector<engine::VegetationKind>& kinds) {
  const std::vector<T>& tailles = De(tb);
  // Checked before anything is written, so a list is sized whole or not at all. An empty list
  // against a filled row logs nothing but still returns false.
  if (kinds.size() != tailles.size()) {
    for (std::size_t i = 0; i < kinds.size(); ++i) engine::Log::Error("!!!!!!!!!!!!");
    return false;
  }
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const T& t = tailles[i];
    // With type 2 and h = 2, the third kind gets a fixed height of 0.8 and a width from 0.8 to
    // 1.4.
    kinds[i].minHeight = t.hauteur.min * h;
    kinds[i].maxHeight = t.hauteur.max * h;
    kinds[i].minWidth = t.largeur.min * h;
    kinds[i].maxWidth = t.largeur.max * h;
  }
  return true;
}

}  // namespace game
