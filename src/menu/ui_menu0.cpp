/*
 * Empties the page and spawns one carousel, after loading the profile from which Set takes the
 * centred entry.
 */
#include "menu/ui_menu0.h"

#include "engine/core/engine.h"
#include "menu/modeles_menu.h"
#include "menu/scroll_menu.h"
#include "profile/progression.h"

namespace game {

void UiMenu0::Construit() {
  Progression::Load();
  UiMenu::Construit();
}

void UiMenu0::Generate() {
  // Runs from the last child down, so a removal does not shift the indices still to visit.
  for (int i = object().transform().childCount() - 1; i >= 0; --i)
    engine().DestroyImmediate(object().transform().GetChild(i)->object());
  Uis.assign(kSlots, {});
  if (Spawn(0, ModelesMenu::kScrollMenu))
    if (ScrollMenu* carrousel = Uis[0]->GetComponent<ScrollMenu>()) carrousel->Set();
}

}  // namespace game
