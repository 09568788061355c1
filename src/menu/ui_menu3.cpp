/*
 * Builds a column of five buttons from one template and reports a press on button k, counted from
 * 0, as Clic(k + 1). Generate spawns and wires them, Place sizes them from the screen and
 * SetTextes gives them pictures and words. The texts, the heights and the icons are read with the
 * same k, so a change of order has to be made in all three.
 */
#include "menu/ui_menu3.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "menu/modeles_menu.h"
#include "play/widgets.h"
#include "profile/traductions.h"

namespace game {

namespace {
// "Tutoriel", "Regles du jeu", "Multijoueur", "Regles de \nconfidentialité", "Retour".
constexpr int kTextes[UiMenu3::kBoutons] = {34, 33, 1, 57, 32};
// Centres 0.1 H apart for roots 0.09 H high, which leaves 0.01 H between neighbours.
constexpr float kHauteurs[UiMenu3::kBoutons] = {0.13f, 0.03f, -0.07f, -0.17f, -0.27f};
}  // namespace

void UiMenu3::Generate() {
  Uis.assign(kSlots, {});
  for (int k = 0; k < kBoutons; ++k) {
    if (!Spawn(Racine(k), ModelesMenu::kBouton1)) continue;
    Garde(Bouton(k), Racine(k), 0);
    // The template's icon stays as child 0 on this page, so the label is child 1.
    Garde(Libelle(k), Bouton(k), 1);
    Garde(Icone(k), Bouton(k), 0);
    if (auto* b = Composant<engine::Button>(Bouton(k))) b->onClick().AddListener([this, k] { Clic(k + 1); });
  }
  Place();
}

void UiMenu3::Place() {
  UiMenu::Place();
  const engine::Vec2 e = Ecran();
  const float W = e.x, H = e.y;
  for (int k = 0; k < kBoutons; ++k) {
    game::Place(Uis[Racine(k)], {0.35f * H, 0.09f * H}, {0, kHauteurs[k] * H});
    Taille(Bouton(k), {0.33f * H, 0.07f * H});
    Taille(Icone(k), {0.31f * H, 0.05f * H});
    // The privacy label holds a line break.
    Taille(Libelle(k), {0.5f * W - 0.02f * H, (k == kConfidentialite ? 0.044f : 0.033f) * H});
  }
  SetTextes();
}

void UiMenu3::SetTextes() {
  const int taille = TaillePolice(0.045f);
  for (int k = 0; k < kBoutons; ++k) {
    if (auto* icone = Composant<engine::UiImage>(Icone(k))) icone->SetSprite(Icones[static_cast<std::size_t>(k)]);
    auto* t = Composant<engine::Text>(Libelle(k));
    // Without a label there is nothing to write, but the icon above has already been set.
    if (!t) continue;
    t->SetText(Traductions::Texte(kTextes[k]));
    t->SetLineSpacing(k == kConfidentialite ? 1.15f : 1.0f);
    Police(&t->object(), taille, true);
  }
}

void UiMenu3::Clic(int val) {
  engine::Log::Info("clic ", val);
  UiMenu::Clic(val);
}

}  // namespace game
