// The pictures the reticles of every mode are made of: rings, the pointing
// arrow and the unlit see-through paint of the marks.
#pragma once

#include <memory>

#include "engine/core/vec.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace game {

class FormesViseur {
 public:
  FormesViseur() = delete;

  // A flat ring of outer diameter 1 facing +y (flat) or -z (standing,
  // toward a viewer in front of it), `r0` its inner radius.
  static std::shared_ptr<engine::Mesh> Anneau(bool debout, float r0 = 0.42f);
  // The arrow: along +x from 0 to one unit of length (the court's length of
  // one unit of arrow), flat in its xy plane: a dashed shaft from where the
  // ball lands, and a head short of the circle it rolls up to.
  static std::shared_ptr<engine::Mesh> Fleche();
  static std::shared_ptr<engine::Material> Marque(engine::Color couleur);
};

}  // namespace game
