/*
 * Runs the click callbacks while interactable; a clone gets the selectable state but no callbacks.
 */
#include "engine/ui/button.h"

#include "engine/core/scene_object.h"

namespace engine {

void Button::OnPointerClick(PointerEvent&) {
  if (IsInteractable()) onClick_.Invoke();
}

UiBehaviour& Button::CloneTo(SceneObject& target) const {
  auto& c = target.AddComponent<Button>();
  CopySelectableTo(c);
  return c;
}

}  // namespace engine
