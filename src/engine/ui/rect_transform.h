// Where a widget sits: anchors (fractions of the parent's rect), a pivot
// (fraction of its own rect), an anchored position (the pivot's offset from
// the anchors' reference point) and a size delta (what the rect measures
// beyond the span of its anchors). Rotation and scale are the object's
// Transform's. Screen coordinates are pixels from the bottom-left corner.
//
// The object's Transform local position is kept at the pivot's place in the
// parent's rect space; moving the Transform moves the anchored position by
// as much, so tweens of positions work on widgets.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/mat4.h"
#include "engine/core/rect.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class UiSystem;

class RectTransform : public UiBehaviour {
 public:
  // The object's rect transform, added when it has none.
  static RectTransform& Of(SceneObject& object);

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 anchoredPosition() const;
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetSizeDelta(Vec2 v);
  void SetAnchoredPosition(Vec2 v);

  // The rect in its own space, whose origin is the pivot.
  Rect rect() const;
  // From its own space to screen pixels.
  Mat4 localToScreen() const;
  // Corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
  std::array<Vec2, 4> worldCorners() const;
  // The screen rectangle that holds the four corners.
  Rect worldRect() const;
  // The screen point in its own space; false when the rect is degenerate.
  bool ScreenToLocal(Vec2 screen, Vec2& local) const;
  bool ContainsScreenPoint(Vec2 screen) const;
  // This rect's centre in another rect's own space.
  bool CenterIn(const RectTransform& space, Vec2& local) const;

  RectTransform* parentRect() const;

  // Rect and pivot place in the parent's space, given the parent's rect.
  struct Placement {
    Rect rect;
    Vec2 localPosition;
  };
  Placement PlaceIn(const Rect& parent) const;
  Mat4 LocalMatrix(Vec2 localPosition) const;
  // Writes the pivot place into the Transform (the layout pass calls it).
  void SyncTransform(Vec2 localPosition);

  UiBehaviour& CloneTo(SceneObject& target) const override;

 private:
  struct Space {
    Rect rect;
    Mat4 toScreen;
  };
  // The parent's rect and its matrix; the screen for a top-level rect.
  Space ParentSpace() const;
  // A root canvas's rect is the screen; true when this is one.
  bool DrivenByCanvas(Rect& rect, Mat4& toScreen) const;
  void Reconcile() const;
  void Resync();
  UiSystem& ui() const;
  // The rect and matrix, computed again only after a change of any rect's
  // settings, of the screen, or of this Transform or one above it.
  struct Cache {
    std::uint64_t generation = 0, version = 0;
    Rect rect;
    Mat4 toScreen;
  };
  const Cache& Geometry() const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  mutable Vec2 anchored_{};
  mutable Vec2 synced_{};  // the Transform local position last written or seen
  mutable Cache cache_;
  mutable UiSystem* ui_ = nullptr;
};

}  // namespace engine
