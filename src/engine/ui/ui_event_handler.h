// What a UI component answers of the event system. A component says which
// events it takes; an event goes to the topmost raycast target under the
// pointer and climbs to the first object up its hierarchy with a component
// that takes that kind of event, where every such component gets it.
#pragma once

#include <string_view>

#include "engine/ui/pointer_event.h"

namespace engine {

enum class UiKey { Backspace, Return, Escape };

class UiEventHandler {
 public:
  enum Kinds : unsigned {
    kPointerDown = 1u << 0,
    kPointerUp = 1u << 1,
    kPointerClick = 1u << 2,
    kDrag = 1u << 3,  // potential drag, begin, drag, end
    kScroll = 1u << 4,
    kSelect = 1u << 5,  // select, deselect, typed text and keys while selected
  };

  virtual ~UiEventHandler() = default;
  virtual unsigned handledEvents() const = 0;

  virtual void OnPointerDown(PointerEvent&) {}
  virtual void OnPointerUp(PointerEvent&) {}
  virtual void OnPointerClick(PointerEvent&) {}
  virtual void OnInitializePotentialDrag(PointerEvent&) {}
  virtual void OnBeginDrag(PointerEvent&) {}
  virtual void OnDrag(PointerEvent&) {}
  virtual void OnEndDrag(PointerEvent&) {}
  virtual void OnScroll(PointerEvent&) {}
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  virtual void OnTextInput(std::string_view) {}
  virtual void OnKey(UiKey) {}
};

}  // namespace engine
