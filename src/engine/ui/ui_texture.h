// What a widget samples when drawn: a texture, a text picture, or neither
// (plain white, so the colour shows as it is).
#pragma once

#include <memory>

namespace engine {

class Texture;
struct TextBitmap;

struct UiTexture {
  std::shared_ptr<Texture> texture;
  std::shared_ptr<const TextBitmap> text;
  bool operator==(const UiTexture& o) const { return texture == o.texture && text == o.text; }
};

}  // namespace engine
