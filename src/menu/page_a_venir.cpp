/*
 * Builds a placeholder menu page from shared templates and lays it out from the screen size.
 * Generate fills the slots and then calls Place, which sizes them and ends in SetTextes, so the
 * wording can also be refreshed alone without rebuilding the page.
 */
#include "menu/page_a_venir.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menu/modeles_menu.h"
#include "menu/textes_a_venir.h"
#include "play/widgets.h"
#include "profile/traductions.h"

namespace game {

namespace {
constexpr int kTexteRetour = 30;  // "Retour" / "Back"
}

int PageAVenir::ValeurRetour(int page) {
  switch (page) {
    case 11:
      return 3;  // two-player choice: back to page 0
    default:
      return 1;  // every other page leaves by 1
  }
}

void PageAVenir::Generate() {
  // Children go from last to first, so each removal leaves the lower indices valid; the slot
  // references are reset right after.
  for (int i = object().transform().childCount() - 1; i >= 0; --i)
    engine().DestroyImmediate(object().transform().GetChild(i)->object());
  Uis.assign(kSlots, {});
  Spawn(kCadre, ModelesMenu::kFondReglages);
  Garde(kMilieu, kCadre, 0);
  Garde(kInterieur, kMilieu, 0);
  Spawn(kAvis, ModelesMenu::kTexte);
  if (engine::SceneObject* retour = Spawn(kRetour, ModelesMenu::kButtonRetour)) {
    Garde(kLibelle, kRetour, 0);
    // Numero is read at the press, not here, so it may be set after the page is generated: 11 then
    // gives 3, another number gives 1.
    if (auto* b = retour->GetComponent<engine::Button>())
      b->onClick().AddListener([this] { Clic(ValeurRetour(Numero)); });
  }
  Place();
}

void PageAVenir::Place() {
  UiMenu::Place();
  const engine::Vec2 e = Ecran();
  const float W = e.x, H = e.y;
  PlaceCadre(false);
  game::Place(Uis[kAvis], {W - 0.2f * H, 0.3f * H}, {0, 0.1f * H});
  game::Place(Uis[kRetour], {0.35f * H, 0.1f * H}, {0, -0.25f * H});
  game::Place(Uis[kLibelle], {0.31f * H, 0.08f * H}, {0, 0});
  SetTextes();
}

void PageAVenir::SetTextes() {
  if (auto* t = Uis[kAvis] ? Uis[kAvis]->GetComponent<engine::Text>() : nullptr) {
    t->SetText(std::string(TextesAVenir::Page(Traductions::Langue())));
    Police(Uis[kAvis].get(), TaillePolice(0.045f), true);
  }
  if (auto* t = Uis[kLibelle] ? Uis[kLibelle]->GetComponent<engine::Text>() : nullptr) {
    t->SetText(Traductions::Texte(kTexteRetour));
    Police(Uis[kLibelle].get(), TaillePolice(0.035f), true);
  }
}

}  // namespace game
