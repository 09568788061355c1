#include "menu/modeles_langue.h"

#include "engine/core/engine.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_sprites.h"
#include "menu/drop_menu.h"
#include "play/widgets.h"
#include "profile/traductions.h"

namespace game {

namespace {

engine::UiBuilder Construction() {
  engine::UiStyle style = engine::UiSprites::Style();
  style.text = {1, 1, 1, 1};
  style.background = {0.12f, 0.2f, 0.34f, 0.92f};
  return engine::UiBuilder(style);
}

// The templates are built under a holder so the builder has a parent; the
// spawn hands back the widget alone.
engine::SceneObject& Detache(engine::SceneObject& support, engine::SceneObject& widget) {
  widget.transform().SetParent(nullptr);
  support.engine().DestroyImmediate(support);
  return widget;
}

}  // namespace

engine::SceneObject& ModelesLangue::DropLangues(engine::Engine& e) {
  engine::SceneObject& support = e.CreateObject("support");
  engine::Dropdown& d =
      Construction().MakeDropdown(support, kDropLangues, {"Français", "English", "ไทย", "Español"}, {300, 50});
  d.SetValueWithoutNotify(Traductions::Langue());
  // Caption, arrow, list template; the template's viewport, content, item.
  engine::SceneObject& o = d.object();
  DropMenu& m = o.AddComponent<DropMenu>();
  m.Label = Enfant(&o, 0);
  m.Fleche = Enfant(&o, 1);
  m.Template = Enfant(&o, 2);
  m.ViewPort = Enfant(m.Template, 0);
  m.Content = Enfant(m.ViewPort, 0);
  m.Item = Enfant(m.Content, 0);
  m.Check = Enfant(m.Item, 1);
  return Detache(support, d.object());
}

}  // namespace game
