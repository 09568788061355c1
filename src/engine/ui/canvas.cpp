/*
 * Finds the topmost canvas by walking up the parents, and takes the scale of the whole tree from
 * that canvas's scaler. The root rect and the root transform both follow from that scale and the
 * screen size. Awake and OnDestroy report a layout change.
 */
#include "engine/ui/canvas.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_system.h"

namespace engine {

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (t->object().GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  // Starts from this canvas, so the result is never null.
  Canvas* root = const_cast<Canvas*>(this);
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (Canvas* c = t->object().GetComponent<Canvas>()) root = c;
  return root;
}

CanvasScaler* Canvas::scaler() const { return rootCanvas()->GetComponent<CanvasScaler>(); }

float Canvas::scaleFactor() const {
  const CanvasScaler* s = scaler();
  return s ? s->scaleFactor() : 1.0f;
}

Rect Canvas::rootRect() const {
  const Vec2 screen = engine().screen().size();
  const float s = scaleFactor();
  // A 1920 by 1080 screen at factor 2 gives {-480, -270, 960, 540}.
  return {-screen.x / (2 * s), -screen.y / (2 * s), screen.x / s, screen.y / s};
}

void Canvas::SyncRootTransform() {
  const Vec2 screen = engine().screen().size();
  const float s = scaleFactor();
  Transform& t = transform();
  const Vec3 p{screen.x / 2, screen.y / 2, 0};
  // Each part is written only when it differs, so a repeated call changes nothing.
  if (t.localPosition() != p) t.SetLocalPosition(p);
  if (t.localScale() != Vec3{s, s, 1}) t.SetLocalScale({s, s, 1});
  if (!(t.localRotation() == Quat::Identity())) t.SetLocalRotation(Quat::Identity());
}

void Canvas::Awake() { UiSystem::Of(engine()).LayoutChanged(); }

void Canvas::OnDestroy() { UiSystem::Of(engine()).LayoutChanged(); }

UiBehaviour& Canvas::CloneTo(SceneObject& target) const {
  auto& c = target.AddComponent<Canvas>();
  c.sortingOrder_ = sortingOrder_;
  c.overrideSorting_ = overrideSorting_;
  return c;
}

}  // namespace engine
