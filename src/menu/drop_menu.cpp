/*
 * Sizes the dropdown's parts as fractions of the screen height, and hides the widgets of the
 * surrounding page while the list is open. A click reaches Opened, which hides them and starts the
 * wait routine; that routine shows them again once Ouverte turns false.
 */
#include "menu/drop_menu.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "menu/ui_menu.h"
#include "menu/ui_menu5.h"
#include "menu/ui_menu7.h"

namespace game {

namespace {

// A part stretched over its parent's height follows the parent instead.
void Hauteur(const engine::Ref<engine::SceneObject>& o, float h) {
  if (!o) return;
  engine::RectTransform& r = engine::RectTransform::Of(*o);
  if (r.anchorMin().y != r.anchorMax().y) return;
  r.SetSizeDelta({r.sizeDelta().x, h});
}

void Taille(const engine::Ref<engine::SceneObject>& o, engine::Vec2 taille) {
  if (o) engine::RectTransform::Of(*o).SetSizeDelta(taille);
}

// Adds to the present position, so a second call on the same part would shift it again; Start
// calls it once for each.
void Decale(const engine::Ref<engine::SceneObject>& o, float dx) {
  if (!o) return;
  engine::RectTransform& r = engine::RectTransform::Of(*o);
  const engine::Vec2 p = r.anchoredPosition();
  r.SetAnchoredPosition({p.x + dx, p.y});
}

}  // namespace

void DropMenu::Start() {
  // If neither page is found, Menu stays empty and Cache does nothing.
  Menu = engine().Find("menu5(Clone)");
  if (!Menu) Menu = engine().Find("menu7(Clone)");
  const engine::Vec2 e = engine().screen().size();
  const float h = e.y;
  Hauteur(Template, 0.3f * h);
  Hauteur(ViewPort, 0.3f * h);
  Hauteur(Content, 0.05f * h);
  Hauteur(Item, 0.05f * h);
  Taille(Check, {0.05f * h, 0.05f * h});
  Taille(Drapeau, {0.06f * h, 0.03f * h});
  Decale(Check, 0.015f * h);
  Decale(Label, 0.03f * h);
  Decale(Fleche, -0.01f * h);
  if (engine::Text* t = Label ? Label->GetComponent<engine::Text>() : nullptr)
    t->SetFontSize(UiMenu::TaillePolice(static_cast<int>(e.x), static_cast<int>(h), 0.032f));
}

// The open list shows up as an extra child: three children mean closed, a different count means
// open.
bool DropMenu::Ouverte() const { return object().transform().childCount() != kEnfantsFerme; }

void DropMenu::Opened() {
  if (!Ouverte()) return;
  Cache(true);
  StartRoutine(wait());
}

engine::Routine DropMenu::wait() {
  co_await engine::Until([this] { return !Ouverte(); });
  Cache(false);
}

void DropMenu::Cache(bool masque) const {
  if (!Menu) return;
  // The digit in the name picks the component type: "menu5(Clone)" holds a 5, "menu7(Clone)" does
  // not.
  if (Menu->name().find('5') != std::string::npos) {
    if (UiMenu5* page = Menu->GetComponent<UiMenu5>()) page->Cache(masque);
  } else if (UiMenu7* page = Menu->GetComponent<UiMenu7>()) {
    page->Cache(masque);
  }
}

}  // namespace game
