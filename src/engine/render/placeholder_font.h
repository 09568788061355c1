// A plain built-in font for 3D text until the UI's real fonts arrive: the
// printable ASCII characters drawn from a small segment font into one texture.
#pragma once

#include <array>

#include "engine/render/font.h"

namespace engine {

class PlaceholderFont : public Font {
 public:
  PlaceholderFont();
  std::shared_ptr<Texture> texture() override { return texture_; }
  bool Find(char32_t c, Glyph& glyph) override;

 private:
  std::shared_ptr<Texture> texture_;
  std::array<Glyph, 95> glyphs_;  // ' ' .. '~'
};

}  // namespace engine
