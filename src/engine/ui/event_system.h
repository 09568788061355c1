// Routes the pointer to the widgets: a press, release, click, drag or wheel
// goes to the topmost raycast target under the pointer (see
// UiEventHandler for how it climbs to a handler). Pointers are fed from the
// input each frame or, in tests, directly. The 3D controls ask
// IsPointerOverWidget so that a touch taken by the UI does not also aim.
#pragma once

#include <map>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_event_handler.h"

namespace engine {

class UiSystem;

class EventSystem {
 public:
  // The mouse's pointer id; fingers are 0 and up and are forgotten once lifted.
  static constexpr int kMouse = -1;

  explicit EventSystem(UiSystem& ui) : ui_(ui) {}

  // Pixels a pressed pointer moves before a drag begins.
  float dragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float px) { dragThreshold_ = px; }

  void PointerDown(int pointerId, Vec2 position);
  void PointerMove(int pointerId, Vec2 position);
  void PointerUp(int pointerId, Vec2 position);
  // A touch the system took away: released without a click.
  void PointerCancel(int pointerId);
  void Scroll(Vec2 position, Vec2 delta);
  // Typed text and editing keys go to the selected widget.
  void TextInput(std::string_view utf8);
  void Key(UiKey key);

  SceneObject* selected() const { return selected_.get(); }
  // Clicks sent so far: a scripted press tells by it whether it reached a
  // widget (one rebuilt under the pointer between press and release takes none).
  unsigned long long clicks() const { return clicks_; }
  void SetSelected(SceneObject* object);

  // Whether the pointer is over a raycast target, or was pressed on one and
  // is still down.
  bool IsPointerOverWidget(int pointerId) const;
  bool IsPointerOverWidget() const;  // any pointer

  // The first object, from `from` up its parents, with a component that
  // takes events of `kind`.
  static SceneObject* FindHandler(SceneObject* from, unsigned kind);

 private:
  struct Pointer {
    PointerEvent event;
    bool overWidget = false;
  };
  template <typename Fn>
  static void Send(const Ref<SceneObject>& target, unsigned kind, Fn&& fn);
  void Release(Pointer& p, bool click);

  UiSystem& ui_;
  float dragThreshold_ = 10;
  std::map<int, Pointer> pointers_;
  Ref<SceneObject> selected_;
  unsigned long long clicks_ = 0;
};

}  // namespace engine
