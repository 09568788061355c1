/*
 * Keeps a glyph mesh and an unlit, two-sided, transparent material in step with the component's
 * public fields, which callers may change freely between calls to MeshFor().
 */
#include "engine/render/text_mesh.h"

namespace engine {

TextMesh::TextMesh() : material_(std::make_shared<Material>()) {
  material_->lit = false;
  material_->cull = CullMode::Off;
  material_->renderMode = RenderMode::Transparent;
}

Mesh& TextMesh::MeshFor(const std::shared_ptr<Font>& fallback) {
  const std::shared_ptr<Font>& f = font ? font : fallback;
  // Colour lives in the material, so changing it needs no new quads.
  material_->color = color;
  if (!f) {
    mesh_.Clear();
    return mesh_;
  }
  material_->mainTexture = f->texture();
  if (builtFont_ != f.get() || builtText_ != text || builtLayout_ != layout) {
    TextQuads::Build(mesh_, text, *f, layout);
    builtText_ = text;
    builtLayout_ = layout;
    builtFont_ = f.get();
  }
  return mesh_;
}

}  // namespace engine
