// The menu's language dropdown: sizes its parts to the screen when it
// starts, and while its list is open hides the widgets of the page showing
// it that the list would cover, until the list is gone again.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/ui_event_handler.h"

namespace game {

class DropMenu : public engine::Component, public engine::UiEventHandler {
 public:
  // The closed dropdown's children: caption, arrow, list template.
  static constexpr int kEnfantsFerme = 3;

  engine::Ref<engine::SceneObject> Content, ViewPort, Item, Template, Label, Menu, Check, Fleche, Drapeau;

  void Opened();

  unsigned handledEvents() const override { return kPointerClick; }
  // After the dropdown's own handler, which opens the list.
  void OnPointerClick(engine::PointerEvent&) override { Opened(); }

 protected:
  void Start() override;

 private:
  engine::Routine wait();
  void Cache(bool masque) const;
  bool Ouverte() const;
};

}  // namespace game
