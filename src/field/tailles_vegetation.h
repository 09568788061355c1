// The vegetation sizes of each border type as fractions of the decor's
// vegetation height: one table for the courts and the editor.
#pragma once

#include <vector>

#include "engine/render/vegetation_kind.h"

namespace game {

class TaillesVegetation {
 public:
  TaillesVegetation() = delete;

  struct Plage {
    float min, max;
  };
  struct Taille {
    Plage hauteur, largeur;
  };
  // The kinds border type `tb` (0 to 3) has; 0 for another type.
  static int Nombre(int tb);
  static const std::vector<Taille>& De(int tb);
  // Sets every kind's height and width range from height `h`. A list whose
  // count is not the table's keeps its sizes: "!!!!!!!!!!!!" is logged once
  // per kind and false returned.
  static bool Applique(int tb, float h, std::vector<engine::VegetationKind>& kinds);
};

}  // namespace game
