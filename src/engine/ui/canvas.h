// A canvas draws the widgets below it over the 3D view, in hierarchy order
// (later siblings on top). A root canvas covers the screen; its scaler's
// factor turns its units into pixels. A nested canvas with its own sorting
// order draws apart from its parent, over or under other canvases (a
// dropdown's open list uses one to cover the page). Disabling the
// component hides the canvas and its widgets stop taking the pointer.
#pragma once

#include "engine/core/rect.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class CanvasScaler;

class Canvas : public UiBehaviour {
 public:
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool on) { overrideSorting_ = on; }

  // True when no canvas is above this one.
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The root canvas's scaler; null when it has none.
  CanvasScaler* scaler() const;
  // Pixels per canvas unit: the root canvas's scaler's factor, else 1.
  float scaleFactor() const;

  // A root canvas's rect in its own units (centred on its pivot), and where
  // its pivot and scale put it on the screen.
  Rect rootRect() const;
  void SyncRootTransform();

  UiBehaviour& CloneTo(SceneObject& target) const override;

 protected:
  // A canvas coming or going changes which rect covers the screen.
  void Awake() override;
  void OnDestroy() override;

 private:
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
};

}  // namespace engine
