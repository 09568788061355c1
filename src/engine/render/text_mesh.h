// Text standing in the scene: one quad per glyph in the object's xy plane,
// readable from a camera looking along the object's +z.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/render/font.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/text_quads.h"

namespace engine {

class TextMesh : public Component {
 public:
  TextMesh();

  std::string text;
  TextLayout layout;  // lineHeight is the character size in world units
  Color color{1, 1, 1, 1};
  std::shared_ptr<Font> font;  // none: the renderer's built-in font

  // The quads for the current text, rebuilt when something changed.
  Mesh& MeshFor(const std::shared_ptr<Font>& fallback);
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }

 private:
  std::shared_ptr<Material> material_;
  Mesh mesh_;
  std::string builtText_;
  TextLayout builtLayout_;
  Font* builtFont_ = nullptr;
};

}  // namespace engine
