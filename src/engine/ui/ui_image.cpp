#include "engine/ui/ui_image.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

namespace {

struct Point {
  Vec2 position, uv;
};

// The side of the ray from the centre at `angle` (degrees clockwise from
// the top) a point lies on, in the rect's own proportions: positive
// clockwise of it.
float Side(const Rect& r, float angle, Vec2 p) {
  const float a = angle * 3.14159265358979f / 180.0f;
  const Vec2 c = r.center();
  const Vec2 n{(p.x - c.x) / (r.width * 0.5f), (p.y - c.y) / (r.height * 0.5f)};
  return std::cos(a) * n.x - std::sin(a) * n.y;
}

// What of a convex polygon lies on the kept side (`sens` times the side
// not below 0) of one ray.
std::vector<Point> Clip(const std::vector<Point>& polygon, const Rect& r, float angle, float sens) {
  std::vector<Point> out;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point& a = polygon[i];
    const Point& b = polygon[(i + 1) % polygon.size()];
    const float da = sens * Side(r, angle, a.position), db = sens * Side(r, angle, b.position);
    if (da >= 0) out.push_back(a);
    if ((da >= 0) != (db >= 0)) {
      const float t = da / (da - db);
      out.push_back({a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t});
    }
  }
  return out;
}

// Keeps of each quad the part swept by `amount` of a turn. The sweep is cut
// in quarter turns, each a convex wedge, and what a wedge keeps of a quad is
// laid out as a fan of triangles, each a quad with its last corner doubled.
void Sweep(UiMesh& mesh, std::size_t start, const Rect& r, float amount) {
  const std::vector<UiVertex> quads(mesh.vertices.begin() + static_cast<std::ptrdiff_t>(start), mesh.vertices.end());
  mesh.vertices.resize(start);
  for (std::size_t q = 0; q + 3 < quads.size(); q += 4) {
    const std::vector<Point> quad{{quads[q].position, quads[q].uv},
                                  {quads[q + 1].position, quads[q + 1].uv},
                                  {quads[q + 2].position, quads[q + 2].uv},
                                  {quads[q + 3].position, quads[q + 3].uv}};
    for (int quart = 0; quart < 4; ++quart) {
      const float debut = 90.0f * static_cast<float>(quart);
      const float fin = std::min(360.0f * amount, debut + 90);
      if (fin <= debut) break;
      const std::vector<Point> part = Clip(Clip(quad, r, debut, 1), r, fin, -1);
      for (std::size_t k = 1; k + 1 < part.size(); ++k)
        for (const Point* p : {&part[0], &part[k], &part[k + 1], &part[k + 1]})
          mesh.vertices.push_back({p->position, p->uv});
    }
  }
}

}  // namespace

void UiImage::Populate(UiMesh& mesh) {
  if (filled_ && !(fillAmount_ > 0)) return;
  const std::size_t start = mesh.vertices.size();
  PopulateQuads(mesh);
  if (filled_ && fillAmount_ < 1) Sweep(mesh, start, rectTransform().rect(), fillAmount_);
}

void UiImage::PopulateQuads(UiMesh& mesh) {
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
  c.filled_ = filled_;
  c.fillAmount_ = fillAmount_;
  return c;
}

}  // namespace engine
