// The custom courts' plants and shadows, drawn in code: side views of the
// plants the vegetation terrains grow (pale, so the decor's vegetation colour
// tints them), the density maps that say where each kind grows around the
// court, and the pergola shadows of the overlay.
#pragma once

#include "engine/core/image.h"
#include "engine/core/vec.h"

namespace game {

class PeintureVegetation {
 public:
  PeintureVegetation() = delete;

  enum class Plante { Herbe, HerbeHaute, Trefle, Fleurs, Fougere, Lavande, Epis, Buisson };
  // A plant seen from the side, its foot at the bottom centre; alpha outside.
  static engine::Image Dessine(Plante plante, int size, unsigned seed);

  // Where plants grow over an area of `taille` metres centred at `centre`
  // (x, z): zero on the court and in front of the thrower, `fond` elsewhere,
  // rising to 1 between `pres` and `loin` metres from the court's edge, with
  // patches by noise. Top row at the far edge (+z).
  struct Zone {
    engine::Vec2 centre, taille;
    float pres, loin;
    float fond;
    float taches;  // how patchy, 0..1
    unsigned seed;
  };
  static engine::Image Densite(const Zone& zone, int largeur, int hauteur);

  // Shadows of a pergola's beams (alpha), tileable; `croise`: a lattice.
  static engine::Image Pergola(int size, bool croise);
};

}  // namespace game
