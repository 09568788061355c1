// An on/off switch: a click flips it; its graphic (the check mark) shows
// while it is on. Its change callback runs whenever the state changes, from
// a click or from code, and not when set to the state it already has.
#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Toggle : public Selectable {
 public:
  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Graphic* graphic() const { return graphic_.get(); }
  void SetGraphic(Graphic* g);
  UiEvent<bool>& onValueChanged() { return onValueChanged_; }

  unsigned handledEvents() const override { return Selectable::handledEvents() | kPointerClick; }
  void OnPointerClick(PointerEvent& e) override;
  UiBehaviour& CloneTo(SceneObject& target) const override;
  void MapReferences(const UiBehaviour& source, const CloneMap& map) override;

 private:
  void ShowGraphic();

  bool isOn_ = true;
  Ref<Graphic> graphic_;
  UiEvent<bool> onValueChanged_;
};

}  // namespace engine
