/*
 * Keeps an on/off state and shows it by fading a graphic in or out.
 */
#include "engine/ui/toggle.h"

#include "engine/core/scene_object.h"
#include "engine/ui/clone_map.h"

namespace engine {

void Toggle::ShowGraphic() {
  // Hides the graphic through its alpha alone; without a graphic only the state changes.
  if (Graphic* g = graphic_.get()) g->SetFade({1, 1, 1, isOn_ ? 1.0f : 0.0f});
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  // Runs after the state is stored, so listeners read the new value.
  onValueChanged_.Invoke(on);
}

void Toggle::SetGraphic(Graphic* g) {
  graphic_ = g;
  ShowGraphic();
}

void Toggle::OnPointerClick(PointerEvent&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

UiBehaviour& Toggle::CloneTo(SceneObject& target) const {
  auto& c = target.AddComponent<Toggle>();
  CopySelectableTo(c);
  c.isOn_ = isOn_;
  c.graphic_ = graphic_;
  return c;
}

void Toggle::MapReferences(const UiBehaviour& source, const CloneMap& map) {
  Selectable::MapReferences(source, map);
  // Until this runs, a clone still refers to the source's graphic.
  graphic_ = map.Map(graphic_);
  ShowGraphic();
}

}  // namespace engine
