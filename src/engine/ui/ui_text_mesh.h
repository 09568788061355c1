// 3D text standing in a canvas: the glyph quads of the engine's 3D text
// (TextQuads over a Font), laid out in the widget's own units and drawn by
// the UI pass. Standing toward the viewer (a negative local z), it draws in
// front of its parent's other children.
#pragma once

#include <memory>
#include <string>

#include "engine/render/font.h"
#include "engine/render/mesh.h"
#include "engine/render/text_quads.h"
#include "engine/ui/graphic.h"

namespace engine {

class UiTextMesh : public Graphic {
 public:
  std::string text;
  TextLayout layout;  // lineHeight in the widget's units (pixels of its canvas)
  std::shared_ptr<Font> font;

  // True when the object stands toward the viewer, in front of its siblings.
  bool InFront() const;

  void Populate(UiMesh& mesh) override;
  UiTexture mainTexture() override { return {font ? font->texture() : nullptr, nullptr}; }
  UiBehaviour& CloneTo(SceneObject& target) const override;

 private:
  Mesh quads_;
  std::string builtText_;
  TextLayout builtLayout_;
  Font* builtFont_ = nullptr;
};

}  // namespace engine
