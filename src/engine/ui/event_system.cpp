/*
 * Turns raw pointer, scroll, text and key input into calls on widget handlers. A raycast finds the
 * widget hit, FindHandler climbs to the nearest object that takes the event, and Send calls the
 * handlers there. Each pointer id keeps its own state in pointers_ from press to release, so
 * several touches can run side by side. Selection is shared by all pointers and decides where text
 * and keys go.
 */
#include "engine/ui/event_system.h"

#include <vector>

#include "engine/ui/ui_system.h"

namespace engine {

namespace {
UiEventHandler* HandlerOn(SceneObject& object, unsigned kind) {
  for (const auto& c : object.components()) {
    // Destroyed and disabled components are passed over, so the search can go on to a parent.
    if (c->destroyed() || !c->enabled()) continue;
    auto* h = dynamic_cast<UiEventHandler*>(c.get());
    if (h && (h->handledEvents() & kind)) return h;
  }
  return nullptr;
}
}  // namespace

SceneObject* EventSystem::FindHandler(SceneObject* from, unsigned kind) {
  // Starts with the object itself; a null start gives null.
  for (SceneObject* o = from; o; o = o->transform().parent() ? &o->transform().parent()->object() : nullptr)
    if (HandlerOn(*o, kind)) return o;
  return nullptr;
}

// Every component of the object that takes the event gets it, in order. The
// handlers are looked up again for every event, and each one is checked
// again just before its call: a callback may destroy or disable the others.
template <typename Fn>
void EventSystem::Send(const Ref<SceneObject>& target, unsigned kind, Fn&& fn) {
  SceneObject* o = target.get();
  if (!o || !o->activeInHierarchy()) return;
  std::vector<Ref<Component>> handlers;
  for (const auto& c : o->components())
    if (auto* h = dynamic_cast<UiEventHandler*>(c.get()); h && (h->handledEvents() & kind)) handlers.emplace_back(c.get());
  for (const Ref<Component>& c : handlers) {
    Component* live = c.get();
    if (!live || live->destroyed() || !live->enabled() || !target || !target->activeInHierarchy()) continue;
    fn(*dynamic_cast<UiEventHandler*>(live));
  }
}

void EventSystem::SetSelected(SceneObject* object) {
  // Selecting the same object again sends nothing.
  if (selected_.get() == object) return;
  Ref<SceneObject> old = selected_;
  // Changed before the callbacks, so OnDeselect already sees the new selection.
  selected_ = object;
  Send(old, UiEventHandler::kSelect, [](UiEventHandler& h) { h.OnDeselect(); });
  Send(selected_, UiEventHandler::kSelect, [](UiEventHandler& h) { h.OnSelect(); });
}

void EventSystem::PointerDown(int pointerId, Vec2 position) {
  Pointer& p = pointers_[pointerId];
  // A second press without a release ends the first one, with no click.
  if (p.event.pressed) Release(p, false);
  PointerEvent& e = p.event;
  e = PointerEvent{};
  e.pointerId = pointerId;
  e.position = e.pressPosition = position;
  e.pressed = true;
  e.eligibleForClick = true;
  SceneObject* hit = ui_.Raycast(position);
  p.overWidget = hit != nullptr;
  e.rawPress = hit;
  SceneObject* press = FindHandler(hit, UiEventHandler::kPointerDown);
  // A widget that takes clicks but not presses can still be the pressed object; the kPointerDown
  // sends then skip it and it gets just the click.
  if (!press) press = FindHandler(hit, UiEventHandler::kPointerClick);
  // A press on nothing selectable finds null, which clears the selection.
  SetSelected(FindHandler(hit, UiEventHandler::kSelect));
  e.pointerPress = press;
  e.pointerDrag = FindHandler(hit, UiEventHandler::kDrag);
  Send(e.pointerPress, UiEventHandler::kPointerDown, [&e](UiEventHandler& h) { h.OnPointerDown(e); });
  Send(e.pointerDrag, UiEventHandler::kDrag, [&e](UiEventHandler& h) { h.OnInitializePotentialDrag(e); });
}

void EventSystem::PointerMove(int pointerId, Vec2 position) {
  Pointer& p = pointers_[pointerId];
  PointerEvent& e = p.event;
  e.pointerId = pointerId;
  // Taken before the position is overwritten.
  e.delta = position - e.position;
  e.position = position;
  if (!e.pressed) {
    p.overWidget = ui_.Raycast(position) != nullptr;
    return;
  }
  // Distance is measured from the press, not from the last move, so slow movement adds up. The
  // dragging flag makes OnBeginDrag run once per press.
  if (e.pointerDrag && !e.dragging && Vec2::Distance(position, e.pressPosition) >= dragThreshold_) {
    e.dragging = true;
    Send(e.pointerDrag, UiEventHandler::kDrag, [&e](UiEventHandler& h) { h.OnBeginDrag(e); });
    // When one object takes both press and drag, it stays pressed and can still be clicked at the
    // end.
    if (e.pointerPress.get() != e.pointerDrag.get()) {
      // A drag taken by something else (a scroll view under a button) is no click.
      Send(e.pointerPress, UiEventHandler::kPointerDown, [&e](UiEventHandler& h) { h.OnPointerUp(e); });
      e.eligibleForClick = false;
      // Dropping the reference keeps Release from sending a second OnPointerUp.
      e.pointerPress.reset();
    }
  }
  // The move that starts a drag also delivers its first OnDrag.
  if (e.dragging) Send(e.pointerDrag, UiEventHandler::kDrag, [&e](UiEventHandler& h) { h.OnDrag(e); });
}

void EventSystem::Release(Pointer& p, bool click) {
  PointerEvent& e = p.event;
  // A cancelled press skips the raycast, leaving no click target.
  SceneObject* hit = click ? ui_.Raycast(e.position) : nullptr;
  SceneObject* clickTarget = FindHandler(hit, UiEventHandler::kPointerClick);
  Send(e.pointerPress, UiEventHandler::kPointerDown, [&e](UiEventHandler& h) { h.OnPointerUp(e); });
  // A click needs the release to find the same object as the press; sliding off a button before
  // letting go cancels it.
  if (click && e.eligibleForClick && e.pointerPress && e.pointerPress.get() == clickTarget) {
    ++clicks_;
    Send(e.pointerPress, UiEventHandler::kPointerClick, [&e](UiEventHandler& h) { h.OnPointerClick(e); });
  }
  if (e.dragging) Send(e.pointerDrag, UiEventHandler::kDrag, [&e](UiEventHandler& h) { h.OnEndDrag(e); });
  // Cleared after the callbacks, which still read the flags from the event.
  e.pressed = e.dragging = e.eligibleForClick = false;
  e.pointerPress.reset();
  e.pointerDrag.reset();
  e.rawPress.reset();
  p.overWidget = hit != nullptr;
}

void EventSystem::PointerUp(int pointerId, Vec2 position) {
  Pointer& p = pointers_[pointerId];
  p.event.delta = position - p.event.position;
  p.event.position = position;
  if (p.event.pressed) {
    Release(p, true);
  } else {
    p.overWidget = ui_.Raycast(position) != nullptr;
  }
  // A touch ends with its release and its state goes; the mouse keeps its entry, since it goes on
  // hovering.
  if (pointerId != kMouse) pointers_.erase(pointerId);
}

void EventSystem::PointerCancel(int pointerId) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  // The pressed widget still gets OnPointerUp, and a running drag its OnEndDrag, but no click
  // follows.
  if (it->second.event.pressed) Release(it->second, false);
  pointers_.erase(it);
}

void EventSystem::Scroll(Vec2 position, Vec2 delta) {
  // Uses a temporary event, so scrolling leaves the state of a press or drag alone.
  PointerEvent e;
  e.position = position;
  e.scrollDelta = delta;
  Send(FindHandler(ui_.Raycast(position), UiEventHandler::kScroll), UiEventHandler::kScroll,
       [&e](UiEventHandler& h) { h.OnScroll(e); });
}

void EventSystem::TextInput(std::string_view utf8) {
  // Text and keys share the kSelect kind with selection; with nothing selected, Send returns at
  // once.
  Send(selected_, UiEventHandler::kSelect, [utf8](UiEventHandler& h) { h.OnTextInput(utf8); });
}

void EventSystem::Key(UiKey key) {
  Send(selected_, UiEventHandler::kSelect, [key](UiEventHandler& h) { h.OnKey(key); });
}

bool EventSystem::IsPointerOverWidget(int pointerId) const {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return false;
  // A press that began on a widget counts as over it even after the pointer slides off, until it
  // is released or that widget is gone.
  return it->second.overWidget || (it->second.event.pressed && it->second.event.rawPress);
}

bool EventSystem::IsPointerOverWidget() const {
  // True as soon as one known pointer is over a widget.
  for (const auto& [id, p] : pointers_)
    if (IsPointerOverWidget(id)) return true;
  return false;
}

}  // namespace engine
