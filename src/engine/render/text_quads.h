// Lays out text as one textured quad per glyph in the local xy plane, facing
// -z so that a camera looking along +z reads it left to right.
#pragma once

#include <string_view>

#include "engine/render/font.h"
#include "engine/render/mesh.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class TextAlignment { Left, Center, Right };

struct TextLayout {
  float lineHeight = 0.1f;  // world units per line
  float lineSpacing = 1;
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;
  bool operator==(const TextLayout&) const = default;
};

class TextQuads {
 public:
  // Fills `mesh` with the quads of UTF-8 `text` ('\n' breaks lines); a
  // character the font lacks is skipped.
  static void Build(Mesh& mesh, std::string_view text, Font& font, const TextLayout& layout);
};

}  // namespace engine
