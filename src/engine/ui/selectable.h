// Base of the widgets the player operates: whether it is interactable now,
// and the tint its target graphic takes when pressed or not interactable.
// Presses reach a non-interactable widget (it swallows them) but do nothing.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_behaviour.h"
#include "engine/ui/ui_event_handler.h"

namespace engine {

struct SelectableColors {
  Color normal{1, 1, 1, 1};
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public UiBehaviour, public UiEventHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }
  Graphic* targetGraphic() const { return targetGraphic_.get(); }
  void SetTargetGraphic(Graphic* g);
  SelectableColors colors() const { return colors_; }
  void SetColors(SelectableColors c);

  unsigned handledEvents() const override { return kPointerDown | kPointerUp; }
  void OnPointerDown(PointerEvent& e) override;
  void OnPointerUp(PointerEvent& e) override;

  void MapReferences(const UiBehaviour& source, const CloneMap& map) override;

 protected:
  void OnEnable() override { ApplyTint(); }
  void OnDisable() override;
  void CopySelectableTo(Selectable& copy) const;

 private:
  void ApplyTint();

  bool interactable_ = true;
  bool pressed_ = false;
  Ref<Graphic> targetGraphic_;
  SelectableColors colors_;
};

}  // namespace engine
