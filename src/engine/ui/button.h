// A button: a click on it, while it is interactable, runs its click callbacks.
#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Selectable {
 public:
  UiEvent<>& onClick() { return onClick_; }

  unsigned handledEvents() const override { return Selectable::handledEvents() | kPointerClick; }
  void OnPointerClick(PointerEvent& e) override;
  UiBehaviour& CloneTo(SceneObject& target) const override;

 private:
  UiEvent<> onClick_;
};

}  // namespace engine
