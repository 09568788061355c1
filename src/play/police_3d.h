// A font for 3D text drawn from the UI's Noto faces, so that a label in the
// scene reads in every language (the renderer's built-in font is ASCII).
// It holds the glyphs of the characters it was made for, one atlas row.
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/render/font.h"

namespace engine {
class TextEngine;
}

namespace game {

class Police3D : public engine::Font {
 public:
  Police3D(engine::TextEngine& texte, std::string_view caracteres, int pixels = 64);

  std::shared_ptr<engine::Texture> texture() override { return texture_; }
  bool Find(char32_t c, engine::Glyph& glyph) override;

 private:
  std::shared_ptr<engine::Texture> texture_;
  std::map<char32_t, engine::Glyph> glyphes_;
};

}  // namespace game
