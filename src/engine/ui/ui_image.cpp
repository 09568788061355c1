#include "engine/ui/ui_image.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"

namespace engine {

float UiImage::BorderScale() const {
  const Canvas* canvas = object().GetComponentInParent<Canvas>();
  const CanvasScaler* scaler = canvas ? canvas->scaler() : nullptr;
  const float reference = scaler ? scaler->referencePixelsPerUnit() : 100.0f;
  return sprite_->pixelsPerUnit > 0 ? reference / sprite_->pixelsPerUnit : 1.0f;
}

void UiImage::Populate(UiMesh& mesh) {
  const Rect r = rectTransform().rect();
  if (!sprite_ || sprite_->textureSize.x <= 0 || sprite_->textureSize.y <= 0) {
    mesh.AddQuad(r, {0, 0, 1, 1});
    return;
  }
  const Sprite& s = *sprite_;
  const Vec2 ts = s.textureSize;
  const Rect uv{s.rect.x / ts.x, s.rect.y / ts.y, s.rect.width / ts.x, s.rect.height / ts.y};
  if (type_ == Type::Simple) {
    mesh.AddQuad(r, uv);
    return;
  }
  // Border sizes on screen, shrunk together when the rect is too small for them.
  const float k = BorderScale();
  float b[4] = {s.border.x * k, s.border.y * k, s.border.z * k, s.border.w * k};  // left, bottom, right, top
  const float fx = b[0] + b[2] > r.width && b[0] + b[2] > 0 ? r.width / (b[0] + b[2]) : 1.0f;
  const float fy = b[1] + b[3] > r.height && b[1] + b[3] > 0 ? r.height / (b[1] + b[3]) : 1.0f;
  b[0] *= fx, b[2] *= fx, b[1] *= fy, b[3] *= fy;
  const float xs[4] = {r.x, r.x + b[0], r.x + r.width - b[2], r.x + r.width};
  const float ys[4] = {r.y, r.y + b[1], r.y + r.height - b[3], r.y + r.height};
  const float us[4] = {uv.x, (s.rect.x + s.border.x) / ts.x, (s.rect.x + s.rect.width - s.border.z) / ts.x,
                       uv.x + uv.width};
  const float vs[4] = {uv.y, (s.rect.y + s.border.y) / ts.y, (s.rect.y + s.rect.height - s.border.w) / ts.y,
                       uv.y + uv.height};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter_) continue;
      mesh.AddQuad(Rect::MinMax({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}),
                   Rect::MinMax({us[i], vs[j]}, {us[i + 1], vs[j + 1]}));
    }
}

UiBehaviour& UiImage::CloneTo(SceneObject& target) const {
  auto& c = target.AddComponent<UiImage>();
  CopyGraphicTo(c);
  c.sprite_ = sprite_;
  c.type_ = type_;
  c.fillCenter_ = fillCenter_;
  return c;
}

}  // namespace engine
