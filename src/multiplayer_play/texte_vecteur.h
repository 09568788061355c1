// A vector in the match's log lines: "(x, y, z)".
#pragma once

#include <string>

#include "engine/core/float_text.h"
#include "engine/core/vec.h"

namespace game {

inline std::string TexteVecteur(engine::Vec3 v) {
  using engine::FloatText;
  return "(" + FloatText::Shortest(v.x) + ", " + FloatText::Shortest(v.y) + ", " + FloatText::Shortest(v.z) + ")";
}

}  // namespace game
