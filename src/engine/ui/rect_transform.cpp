/*
 * Turns anchors, pivot, size delta and anchored position into a rect and a matrix to the screen,
 * going up through the parents. Geometry computes both on demand and caches them, and the corner,
 * hit and conversion methods read from it. The setters go through Resync, which drops cached
 * geometry and writes the resulting position into the Transform. A position written straight to
 * the Transform is taken back into the anchored position by Reconcile.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace engine {

RectTransform& RectTransform::Of(SceneObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
  return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
  Transform* p = transform().parent();
  return p ? p->object().GetComponent<RectTransform>() : nullptr;
}

UiSystem& RectTransform::ui() const {
  if (!ui_) ui_ = &UiSystem::Of(engine());
  return *ui_;
}

// A root canvas ignores its own anchors: its rect comes from the canvas, scaled about the middle
// of the screen. On an 800 x 600 screen at scale 2, local (10, 0) lands on (420, 300).
bool RectTransform::DrivenByCanvas(Rect& rect, Mat4& toScreen) const {
  const auto* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->isRootCanvas()) return false;
  const Vec2 screen = engine().screen().size();
  const float s = canvas->scaleFactor();
  rect = canvas->rootRect();
  toScreen = Mat4::Translation({screen.x / 2, screen.y / 2, 0}) * Mat4::Scale({s, s, 1});
  return true;
}

RectTransform::Space RectTransform::ParentSpace() const {
  if (RectTransform* p = parentRect()) return {p->rect(), p->localToScreen()};
  const Vec2 screen = engine().screen().size();
  return {Rect(0, 0, screen.x, screen.y), Mat4::Identity()};
}

// Adds any move made directly on the Transform since the last sync: with synced x 10 and a local x
// of 15, the anchored x grows by 5.
void RectTransform::Reconcile() const {
  const Vec3 lp = transform().localPosition();
  if (lp.x != synced_.x || lp.y != synced_.y) {
    anchored_ += Vec2{lp.x - synced_.x, lp.y - synced_.y};
    synced_ = {lp.x, lp.y};
  }
}

Vec2 RectTransform::anchoredPosition() const {
  Reconcile();
  return anchored_;
}

RectTransform::Placement RectTransform::PlaceIn(const Rect& parent) const {
  Reconcile();
  const Vec2 lo{parent.x + anchorMin_.x * parent.width, parent.y + anchorMin_.y * parent.height};
  const Vec2 hi{parent.x + anchorMax_.x * parent.width, parent.y + anchorMax_.y * parent.height};
  // With a parent from -100 to 100, anchors 0 and 1, a size delta of -20 and a middle pivot, the
  // width is 180, the rect starts at -90 and the reference is 0.
  const Vec2 size = hi - lo + sizeDelta_;
  const Vec2 reference{lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
  Placement p;
  p.rect = Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
  p.localPosition = reference + anchored_;
  return p;
}

Mat4 RectTransform::LocalMatrix(Vec2 localPosition) const {
  const Transform& t = transform();
  return Mat4::TRS({localPosition.x, localPosition.y, 0}, t.localRotation(), t.localScale());
}

const RectTransform::Cache& RectTransform::Geometry() const {
  const std::uint64_t generation = ui().layoutGeneration();
  const std::uint64_t version = transform().version();
  // The result holds only while both the UI's layout generation and this transform's version
  // stand.
  if (cache_.generation == generation && cache_.version == version) return cache_;
  if (!DrivenByCanvas(cache_.rect, cache_.toScreen)) {
    const Space space = ParentSpace();
    const Placement p = PlaceIn(space.rect);
    cache_.rect = p.rect;
    cache_.toScreen = space.toScreen * LocalMatrix(p.localPosition);
  }
  cache_.generation = generation;
  cache_.version = version;
  return cache_;
}

Rect RectTransform::rect() const { return Geometry().rect; }

Mat4 RectTransform::localToScreen() const { return Geometry().toScreen; }

std::array<Vec2, 4> RectTransform::worldCorners() const {
  const Rect r = rect();
  const Mat4 m = localToScreen();
  const Vec2 local[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
  std::array<Vec2, 4> out;
  for (int i = 0; i < 4; ++i) {
    const Vec3 p = m.TransformPoint({local[i].x, local[i].y, 0});
    out[i] = {p.x, p.y};
  }
  return out;
}

// The upright box around the four corners; for a rotated widget it is larger than the widget
// itself.
Rect RectTransform::worldRect() const {
  const auto c = worldCorners();
  Vec2 lo = c[0], hi = c[0];
  for (const Vec2& p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::MinMax(lo, hi);
}

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) const {
  const Mat4 m = localToScreen();
  const Vec3 ax = m.TransformDirection({1, 0, 0});
  const Vec3 ay = m.TransformDirection({0, 1, 0});
  // Axes that collapse on the screen, as with a zero scale, leave a matrix that cannot be
  // inverted.
  if (std::abs(ax.x * ay.y - ax.y * ay.x) < 1e-12f) return false;
  const Vec3 p = m.Inverse().TransformPoint({screen.x, screen.y, 0});
  local = {p.x, p.y};
  return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  Vec2 local;
  return ScreenToLocal(screen, local) && rect().Contains(local);
}

bool RectTransform::CenterIn(const RectTransform& space, Vec2& local) const {
  const Vec2 mid = rect().center();
  const Vec3 c = localToScreen().TransformPoint({mid.x, mid.y, 0});
  return space.ScreenToLocal({c.x, c.y}, local);
}

// Keeps the depth, and records the position as synced so that Reconcile does not count this write
// as a move.
void RectTransform::SyncTransform(Vec2 localPosition) {
  Transform& t = transform();
  const Vec3 lp = t.localPosition();
  if (lp.x != localPosition.x || lp.y != localPosition.y) t.SetLocalPosition({localPosition.x, localPosition.y, lp.z});
  synced_ = localPosition;
}

void RectTransform::Resync() {
  // Comes first so that the parent's rect read below is not a stale one.
  ui().LayoutChanged();
  Rect r;
  Mat4 m;
  if (DrivenByCanvas(r, m)) return;
  SyncTransform(PlaceIn(ParentSpace().rect).localPosition);
}

void RectTransform::SetAnchorMin(Vec2 v) {
  anchorMin_ = v;
  Resync();
}
void RectTransform::SetAnchorMax(Vec2 v) {
  anchorMax_ = v;
  Resync();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Resync();
}
void RectTransform::SetPivot(Vec2 v) {
  pivot_ = v;
  Resync();
}
void RectTransform::SetSizeDelta(Vec2 v) {
  sizeDelta_ = v;
  Resync();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
  // A pending direct move is absorbed before the overwrite; otherwise Resync would add it on top
  // of the new value.
  Reconcile();
  anchored_ = v;
  Resync();
}

UiBehaviour& RectTransform::CloneTo(SceneObject& target) const {
  auto& c = Of(target);
  Reconcile();
  c.anchorMin_ = anchorMin_;
  c.anchorMax_ = anchorMax_;
  c.pivot_ = pivot_;
  c.sizeDelta_ = sizeDelta_;
  c.anchored_ = anchored_;
  // Copied with the anchored position, so a clone whose Transform has the source's local position
  // sees no move to take back.
  c.synced_ = synced_;
  return c;
}

}  // namespace engine
