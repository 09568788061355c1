/*
 * Feeds the glyph quads of a 3D font to the UI mesh, keeping them between calls.
 */
#include "engine/ui/ui_text_mesh.h"

namespace engine {

bool UiTextMesh::InFront() const { return transform().localPosition().z < 0; }

void UiTextMesh::Populate(UiMesh& mesh) {
  if (!font) return;
  // The quads are laid out again only when the font's address, the text or the layout differs from
  // the last build.
  if (builtFont_ != font.get() || builtText_ != text || builtLayout_ != layout) {
    TextQuads::Build(quads_, text, *font, layout);
    builtFont_ = font.get();
    builtText_ = text;
    builtLayout_ = layout;
  }
  // TextQuads gives each glyph bottom-left, bottom-right, top-left, top-right;
  // the UI takes bottom-left, top-left, top-right, bottom-right.
  static constexpr int kOrdre[4] = {0, 2, 3, 1};
  for (std::size_t q = 0; q + 3 < quads_.vertices.size(); q += 4)
    for (int k : kOrdre) {
      const Vec3 p = quads_.vertices[q + static_cast<std::size_t>(k)];
      mesh.vertices.push_back({{p.x, p.y}, quads_.uv[q + static_cast<std::size_t>(k)]});
    }
}

// The built quads are not copied, so the clone lays out its own on its first Populate; the font is
// shared.
UiBehaviour& UiTextMesh::CloneTo(SceneObject& target) const {
  auto& c = target.AddComponent<UiTextMesh>();
  CopyGraphicTo(c);
  c.text = text;
  c.layout = layout;
  c.font = font;
  return c;
}

}  // namespace engine
