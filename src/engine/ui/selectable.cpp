#include "engine/ui/selectable.h"

#include "engine/ui/clone_map.h"

namespace engine {

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  if (!on) pressed_ = false;
  ApplyTint();
}

void Selectable::SetTargetGraphic(Graphic* g) {
  targetGraphic_ = g;
  ApplyTint();
}

void Selectable::SetColors(SelectableColors c) {
  colors_ = c;
  ApplyTint();
}

void Selectable::ApplyTint() {
  Graphic* g = targetGraphic_.get();
  if (!g) return;
  if (!interactable_) g->SetFade(colors_.disabled);
  else g->SetFade(pressed_ ? colors_.pressed : colors_.normal);
}

void Selectable::OnPointerDown(PointerEvent&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyTint();
}

void Selectable::OnPointerUp(PointerEvent&) {
  pressed_ = false;
  ApplyTint();
}

void Selectable::OnDisable() {
  pressed_ = false;
  ApplyTint();
}

void Selectable::CopySelectableTo(Selectable& copy) const {
  copy.interactable_ = interactable_;
  copy.targetGraphic_ = targetGraphic_;
  copy.colors_ = colors_;
}

void Selectable::MapReferences(const UiBehaviour&, const CloneMap& map) {
  targetGraphic_ = map.Map(targetGraphic_);
  ApplyTint();
}

}  // namespace engine
