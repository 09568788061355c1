// A headless engine with a 1280x720 UI and a canvas, for widget tests.
#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_system.h"
#include "support/test_engine.h"

namespace engine {

class UiFixture {
 protected:
  testing_support::TestEngine t;
  UiSystem& ui = UiSystem::Of(t.engine());
  UiBuilder build;
  SceneObject& canvas = UiBuilder::Canvas(t.engine());

  UiFixture() { t.engine().screen().SetSize({1280, 720}); }

  EventSystem& events() { return ui.events(); }
  // A press and release at one point, as a tap.
  void Tap(Vec2 p, int pointer = EventSystem::kMouse) {
    events().PointerDown(pointer, p);
    events().PointerUp(pointer, p);
  }
  void Drag(Vec2 from, Vec2 to, int steps = 5, int pointer = EventSystem::kMouse) {
    events().PointerDown(pointer, from);
    for (int i = 1; i <= steps; ++i) {
      events().PointerMove(pointer, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      t.Step();
    }
    events().PointerUp(pointer, to);
  }
  static void Place(Component& widget, Vec2 position, Vec2 size) {
    RectTransform& r = RectTransform::Of(widget.object());
    r.SetAnchoredPosition(position);
    r.SetSizeDelta(size);
  }
};

}  // namespace engine
