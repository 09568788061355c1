// A picture straight from a texture, showing the window of it given by the
// texture rectangle (in texture coordinates; beyond 0..1 the texture repeats
// when it wraps).
#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

class Texture;

class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(Rect r) { uvRect_ = r; }

  void Populate(UiMesh& mesh) override { mesh.AddQuad(rectTransform().rect(), uvRect_); }
  UiTexture mainTexture() override { return {texture_, nullptr}; }
  UiBehaviour& CloneTo(SceneObject& target) const override;

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
