/*
 * Renders each requested character once through the UI's text engine, then packs the bitmaps side
 * by side into one texture and records where each lies. All the work happens in the constructor,
 * so Find is a plain lookup and a character not asked for then is never added.
 */
#include "play/police_3d.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/image.h"
#include "engine/ui/text_engine.h"
#include "engine/core/utf8.h"

namespace game {

Police3D::Police3D(engine::TextEngine& texte, std::string_view caracteres, int pixels) {
  struct Dessin {
    char32_t c;
    std::shared_ptr<const engine::TextBitmap> image;
    int avance;
  };
  std::vector<Dessin> dessins;
  int largeur = 0, hauteur = 1;
  for (char32_t c : engine::Utf8::Decode(caracteres)) {
    if (glyphes_.count(c)) continue;
    // The empty entry marks the character as seen, so duplicates are skipped. If nothing can be
    // drawn its width stays 0, and Find refuses it.
    glyphes_[c] = {};
    engine::TextKey cle;
    engine::Utf8::Append(cle.text, c);
    cle.settings.fontSize = pixels;
    const engine::TextBlock bloc = texte.layouter().Layout(cle.text, cle.settings);
    if (!bloc.drawable || bloc.lines.empty()) continue;
    auto image = texte.Bitmap(cle, bloc);
    hauteur = std::max(hauteur, bloc.ascent + bloc.descent);
    // Two spare columns keep texture filtering from picking up the neighbouring glyph.
    largeur += image->image.width + 2;
    dessins.push_back({c, std::move(image), bloc.lines[0].width});
  }
  engine::Image atlas(std::max(1, largeur), hauteur);
  int x = 0;
  for (const Dessin& d : dessins) {
    const engine::Image& im = d.image->image;
    for (int y = 0; y < hauteur; ++y) {
      // Lines the bitmap up within the common row: with top = -10, its first line lands on atlas
      // row 10.
      const int source = y + d.image->top;
      if (source < 0 || source >= im.height) continue;
      std::memcpy(atlas.Pixel(x, y), im.Pixel(0, source), static_cast<std::size_t>(im.width) * 4);
    }
    const float w = static_cast<float>(atlas.width), h = static_cast<float>(hauteur);
    engine::Glyph& g = glyphes_[d.c];
    g.uvMin = {x / w, 0};
    g.uvMax = {(x + im.width) / w, 1};
    // Measures are in units of the row height: 32 pixels in a row of 80 give 0.4.
    g.width = im.width / h;
    g.advance = d.avance / h;
    x += im.width + 2;
  }
  texture_ = std::make_shared<engine::Texture>(std::move(atlas));
  texture_->wrap = engine::TextureWrap::Clamp;
}

bool Police3D::Find(char32_t c, engine::Glyph& glyph) {
  const auto it = glyphes_.find(c);
  if (it == glyphes_.end() || it->second.width <= 0) return false;
  glyph = it->second;
  return true;
}

}  // namespace game
