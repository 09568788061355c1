// Vectors in the computer opponent's debug traces: "(x, y, z)" to the
// hundredth.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/core/float_text.h"
#include "engine/core/vec.h"

namespace game {

class IATrace {
 public:
  IATrace() = delete;

  static std::string Texte(engine::Vec3 v) { return Composantes({v.x, v.y, v.z}); }
  static std::string Texte(engine::Vec2 v) { return Composantes({v.x, v.y}); }

 private:
  static std::string Composantes(std::initializer_list<float> c) {
    std::string out = "(";
    const char* sep = "";
    for (float v : c) {
      out += sep + engine::FloatText::Hundredths(v);
      sep = ", ";
    }
    return out + ')';
  }
};

}  // namespace game
