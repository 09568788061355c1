/*
 * Builds three large label buttons and a small settings button from one button template, and turns
 * a press into a number: 1 and 2 for the two choices, 3 for back, 4 for the settings. Generate
 * spawns and wires the buttons, then calls Place, which sizes them from the screen and ends in
 * SetTextes. The loops in Place and SetTextes count on the slots running root, button, label from
 * slot 0, so the enum and the loops have to change together.
 */
#include "menu/ui_menu11.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "menu/modeles_menu.h"
#include "play/widgets.h"
#include "profile/traductions.h"

namespace game {

namespace {
// "Simple" and "Pointeur" stand for the two choices, which have no words of
// their own in the menu texts; then "Retour".
constexpr int kTexteUnEcran = 67, kTexteWifi = 68, kTexteRetour = 30;
}  // namespace

void UiMenu11::Generate() {
  Uis.assign(kSlots, {});
  Bouton(kUnEcran, "un ecran", 1);
  Bouton(kWifi, "wifi", 2);
  Bouton(kRetour, "retour", 3);
  if (Spawn(kReglages, ModelesMenu::kBouton1)) {
    Garde(kBoutonReglages, kReglages, 0);
    // Here the template's icon stays and takes the settings picture; Bouton removes it from the
    // three large buttons.
    if (auto* icone = Enfant(Uis[kBoutonReglages], 0) ? Enfant(Uis[kBoutonReglages], 0)->GetComponent<engine::UiImage>() : nullptr)
      icone->SetSprite(Reglages);
    if (auto* b = Composant<engine::Button>(kBoutonReglages)) b->onClick().AddListener([this] { Clic(4); });
  }
  Place();
}

// This page reads each label as its button's first child: the template's
// icon goes.
void UiMenu11::Bouton(int racine, const char* nom, int valeur) {
  engine::SceneObject* o = Spawn(racine, ModelesMenu::kBouton1);
  if (!o) return;
  o->SetName(nom);
  Garde(racine + 1, racine, 0);
  // Destroyed at once, not at the end of the frame: the label has to be child 0 by the time the
  // next Garde looks it up.
  if (engine::SceneObject* icone = Enfant(Uis[static_cast<std::size_t>(racine + 1)], 0)) engine().DestroyImmediate(*icone);
  Garde(racine + 2, racine + 1, 0);
  if (auto* b = Composant<engine::Button>(racine + 1)) b->onClick().AddListener([this, valeur] { Clic(valeur); });
}

void UiMenu11::Place() {
  UiMenu::Place();
  const engine::Vec2 e = Ecran();
  const float W = e.x, H = e.y;
  const float ys[3] = {0.08f, -0.03f, -0.25f};
  // Group k holds slots 3k, 3k + 1 and 3k + 2: k = 2 gives 6, 7 and 8, the back button's root,
  // button and label.
  for (int k = 0; k < 3; ++k) {
    game::Place(Uis[static_cast<std::size_t>(3 * k)], {0.5f * W + 0.02f * H, 0.09f * H}, {0, ys[k] * H});
    Taille(3 * k + 1, {0.5f * W, 0.07f * H});
    Taille(3 * k + 2, {0.5f * W, 0.07f * H});
  }
  game::Place(Uis[kReglages], {0.12f * H, 0.12f * H}, {0, -0.4f * H});
  Taille(kBoutonReglages, {0.1f * H, 0.1f * H});
  SetTextes();
}

void UiMenu11::SetTextes() {
  engine::Log::Info("Set text ", object().name());
  const int taille = TaillePolice(0.042f);
  const int textes[3] = {kTexteUnEcran, kTexteWifi, kTexteRetour};
  for (int k = 0; k < 3; ++k) {
    const int slot = 3 * k + 2;
    if (auto* t = Composant<engine::Text>(slot)) t->SetText(Traductions::Texte(textes[k]));
    Police(Uis[static_cast<std::size_t>(slot)].get(), taille, false);
  }
}

void UiMenu11::Clic(int val) {
  engine::Log::Info("Clic ", val);
  UiMenu::Clic(val);
}

}  // namespace game
