// What 3D text needs of a font: one texture holding every glyph and, per
// character, its place in that texture and its size in line heights.
#pragma once

#include <memory>

#include "engine/core/vec.h"
#include "engine/render/texture.h"

namespace engine {

struct Glyph {
  Vec2 uvMin, uvMax;  // in the font's texture
  float width = 0;    // drawn width, in line heights
  float advance = 0;  // pen advance, in line heights
};

class Font {
 public:
  virtual ~Font() = default;
  virtual std::shared_ptr<Texture> texture() = 0;
  // False when the font has no glyph for `c`.
  virtual bool Find(char32_t c, Glyph& glyph) = 0;
};

}  // namespace engine
