/*
 * Builds a question with two answer buttons, each passing its own value to Clic. Generate creates
 * the widgets and ends with Place, which sizes them for the current screen and then calls
 * SetTextes, so a new layout also refreshes the words and font sizes.
 */
#include "menu/ui_menu9.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menu/modeles_menu.h"
#include "play/widgets.h"
#include "profile/traductions.h"

namespace game {

namespace {
constexpr int kTexteTitre = 58, kTexteOui = 59, kTexteNon = 60;  // "Tutoriel", "Oui", "Non"
}  // namespace

void UiMenu9::Generate() {
  // This must precede the assign below, which drops the references needed to destroy the old
  // widgets.
  for (const auto& widget : Uis)
    if (engine::SceneObject* o = widget.get()) engine().DestroyImmediate(*o);
  Uis.assign(kSlots, {});
  Spawn(kCadre, ModelesMenu::kFondReglages);
  Garde(kMilieu, kCadre, 0);
  Garde(kInterieur, kMilieu, 0);
  Spawn(kTitre, ModelesMenu::kTexte);
  Spawn(kTexte, ModelesMenu::kTexte);
  Bouton(kNon, kValeurNon);
  Bouton(kOui, kValeurOui);
  Place();
}

void UiMenu9::Bouton(int slot, int valeur) {
  if (!Spawn(slot, ModelesMenu::kButtonRetour)) return;
  // Relies on the enum keeping each label right after its button.
  Garde(slot + 1, slot, 0);  // its label
  if (auto* b = Composant<engine::Button>(slot)) b->onClick().AddListener([this, valeur] { Clic(valeur); });
}

void UiMenu9::Place() {
  UiMenu::Place();
  const engine::Vec2 e = Ecran();
  const float W = e.x, H = e.y;
  PlaceCadre(true);
  game::Place(Uis[kTitre], {0.5f * W - 0.06f * H, 0.05f * H}, {0.03f * H - 0.25f * W, -0.01f * H});
  game::Place(Uis[kTexte], {0.5f * W - 0.06f * H, 0.05f * H}, {0.03f * H - 0.25f * W, -0.06f * H});
  game::Place(Uis[kOui], {0.25f * W, 0.06f * H}, {0, -0.15f * H});
  // The buttons are 0.07 H apart and 0.06 H tall: at H = 1080, 75.6 against 64.8, a gap of 10.8.
  game::Place(Uis[kNon], {0.25f * W, 0.06f * H}, {0, -0.22f * H});
  // The labels read across their whole buttons.
  for (const int i : {kLibelleOui, kLibelleNon}) Taille(i, {0.25f * W, 0.06f * H});
  // The left edge becomes the origin, so both lines start at the same x.
  for (const int i : {kTitre, kTexte})
    if (engine::RectTransform* r = Rts[static_cast<std::size_t>(i)].get()) r->SetPivot({0, 0.5f});
  SetTextes();
}

void UiMenu9::SetTextes() {
  const int taille = TaillePolice(0.035f);
  auto ecris = [&](int slot, std::string texte) {
    if (auto* t = Composant<engine::Text>(slot)) t->SetText(std::move(texte));
    Police(Uis[static_cast<std::size_t>(slot)].get(), taille, false);
  };
  ecris(kTitre, Traductions::Texte(kTexteTitre));
  ecris(kTexte, "");
  ecris(kLibelleNon, Traductions::Texte(kTexteNon));
  ecris(kLibelleOui, Traductions::Texte(kTexteOui));
}

}  // namespace game
