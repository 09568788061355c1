/*
 * Builds the set-up page for two players and keeps the profile in step with what is picked on it.
 * Generate spawns the slots and wires the clicks, Place lays them out, and SetTextes writes the
 * labels and starts Init, which locks the decors not yet reached and puts the rings on the current
 * choices. A ring is an object of its own that copies its button's position, so the selection has
 * to be applied again after each layout.
 */
#include "menu/ui_menu2.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "menu/modeles_menu.h"
#include "menu/modeles_reglages.h"
#include "play/widgets.h"
#include "profile/progression.h"
#include "profile/traductions.h"

namespace game {

using engine::Log;

namespace {

// "Boules du joueur 1", "Boules du joueur 2", "Decors", "Niveau", "Retour", "Jouer".
constexpr int kTexteJ1 = 47, kTexteJ2 = 48, kTexteDecors = 44, kTexteNiveau = 50, kTexteRetour = 32, kTexteJouer = 54;
// Column centres in screen heights, shared by both rows of balls and by the decor buttons.
constexpr float kColonnes[5] = {-0.15f, -0.075f, 0, 0.075f, 0.15f};
// The highest level at or below which decor 2 to 5 stays shut.
constexpr int kVerrous[5] = {0, 5, 10, 15, 20};

}  // namespace

void UiMenu2::Construit() {
  UiMenu::Construit();
  Progression::Load();
  // These copies hold only until Init, which reads both values from the profile again before it
  // selects them.
  Boules1 = Progression::Boule;
  Decor = Progression::Decor;
  Log::Info("Decor ", Decor);
}

void UiMenu2::Bouton(int slot, const char* modele, int valeur) {
  if (!Spawn(slot, modele)) return;
  if (auto* b = Composant<engine::Button>(slot)) b->onClick().AddListener([this, valeur] { Clic(valeur); });
}

void UiMenu2::Generate() {
  Uis.assign(kSlots, {});
  // Spawned in drawing order: the frame, the dark bands behind everything,
  // the rings behind the buttons they mark, then the rest.
  Spawn(kCadre, ModelesMenu::kFondReglages);
  Garde(kMilieu, kCadre, 0);
  Garde(kInterieur, kMilieu, 0);
  for (const int slot : {kBande, kFondBoules, kFondDecor, kBandeJ2, kBandeJ1}) Spawn(slot, ModelesMenu::kImageNoire);
  for (const int slot : {kAnneauDecor, kAnneauJ2, kAnneauJ1}) Spawn(slot, ModelesMenu::kSelecteur);
  Spawn(kNom, ModelesMenu::kTexte);
  Bouton(kRetour, ModelesMenu::kButtonRetour, kValeurRetour);
  Garde(kLibelleRetour, kRetour, 0);
  Spawn(kNiveau, ModelesMenu::kTexte);
  Bouton(kJouer, ModelesMenu::kButtonRetour, kValeurJouer);
  Garde(kLibelleJouer, kJouer, 0);
  Spawn(kTitreJ1, ModelesMenu::kTexte);
  Spawn(kTitreJ2, ModelesMenu::kTexte);
  for (int v = 1; v <= 10; ++v) {
    const int slot = kBoulesJ1 + v - 1;
    // Both players get the same five previews: v = 7 and v = 2 both use index 1. A preview that
    // fails to spawn is passed over and the others keep their numbers.
    if (!Spawn(slot, ModelesReglages::kApercus[(v - 1) % 5])) continue;
    if (v > 5)
      if (auto* image = Composant<engine::UiImage>(slot)) image->SetColor(gris);
    // The sound belongs to the listener and not to SelectBoules, so Init can restore the choices
    // in silence.
    if (auto* b = Composant<engine::Button>(slot)) b->onClick().AddListener([this, v] {
        SelectBoules(v);
        JoueClic();
      });
  }
  Spawn(kTitreDecors, ModelesMenu::kTexte);
  Spawn(kDecor, ModelesMenu::kImage);
  for (int d = 1; d <= 5; ++d) {
    const int slot = kDecors + d - 1;
    if (!Spawn(slot, ModelesMenu::kDecors[d - 1])) continue;
    if (auto* b = Composant<engine::Button>(slot)) b->onClick().AddListener([this, d] {
        SelectDecors(d);
        JoueClic();
      });
  }
  Place();
}

void UiMenu2::Place() {
  UiMenu::Place();
  const engine::Vec2 e = Ecran();
  const float W = e.x, H = e.y;
  PlaceCadre(false);
  // The nickname ends and the level begins at the centre line, a blank
  // apart so that they do not read as one word.
  Pose(kNom, {0.5f * W - 0.06f * H, 0.04f * H}, {-0.01f * H, 0.42f * H});
  Pose(kNiveau, {0.5f * W - 0.06f * H, 0.04f * H}, {0.01f * H, 0.42f * H});
  // With its pivot on the right edge the name ends at -0.01 H, and the level, pivoted on its left
  // edge, begins at 0.01 H. For H = 1000 the gap is 20 units.
  if (auto* r = Rts[kNom].get()) r->SetPivot({1, 0.5f});
  if (auto* r = Rts[kNiveau].get()) r->SetPivot({0, 0.5f});
  if (auto* t = Composant<engine::Text>(kNom)) t->SetAlignment(engine::TextAnchor::MiddleRight);
  if (auto* t = Composant<engine::Text>(kNiveau)) t->SetAlignment(engine::TextAnchor::MiddleLeft);
  Pose(kBande, {W - 0.11f * H, 0.05f * H}, {0, 0.42f * H});
  Pose(kFondBoules, {W - 0.11f * H, 0.38f * H}, {0, -0.085f * H});
  Pose(kRetour, {0.25f * W, 0.06f * H}, {0, -0.4f * H});
  Pose(kJouer, {0.25f * W, 0.06f * H}, {0, -0.33f * H});
  Taille(kLibelleRetour, {0.25f * W, 0.06f * H});
  Taille(kLibelleJouer, {0.25f * W, 0.06f * H});
  Pose(kTitreJ1, {0.5f * W, 0.06f * H}, {0, 0.36f * H});
  Pose(kTitreJ2, {0.5f * W, 0.06f * H}, {0, 0.22f * H});
  Pose(kTitreDecors, {0.5f * W, 0.06f * H}, {0, 0.075f * H});
  for (int k = 0; k < 5; ++k) {
    const float x = kColonnes[k] * H;
    Pose(kBoulesJ1 + k, {0.06f * H, 0.06f * H}, {x, 0.3f * H});
    Pose(kBoulesJ2 + k, {0.06f * H, 0.06f * H}, {x, 0.165f * H});
    Pose(kDecors + k, {0.06f * H, 0.06f * H}, {x, -0.22f * H});
  }
  Pose(kFondDecor, {W - 0.13f * H, 0.22f * H}, {0, -0.057f * H});
  Pose(kDecor, {W - 0.15f * H, 0.2f * H}, {0, -0.057f * H});
  // Recadre takes the size that Pose has just given the picture; the two have to change together.
  if (auto* raw = Composant<engine::RawImage>(kDecor)) Recadre(*raw, {W - 0.15f * H, 0.2f * H});
  Pose(kBandeJ2, {W - 0.11f * H, 0.13f * H}, {0, 0.18f * H});
  Pose(kBandeJ1, {W - 0.11f * H, 0.13f * H}, {0, 0.32f * H});
  // The rings are only sized here; Anneau positions them once Init runs. At 0.075 H they show
  // around buttons of 0.06 H.
  for (const int slot : {kAnneauJ1, kAnneauJ2, kAnneauDecor}) Taille(slot, {0.075f * H, 0.075f * H});
  SetTextes();
}

void UiMenu2::SetTextes() {
  auto ecris = [this](int slot, const std::string& texte, float fraction) {
    if (auto* t = Composant<engine::Text>(slot)) t->SetText(texte);
    Police(Uis[static_cast<std::size_t>(slot)].get(), TaillePolice(fraction), true);
  };
  ecris(kNom, Progression::PlayerName, 0.045f);
  ecris(kNiveau, Traductions::Texte(kTexteNiveau) + " " + std::to_string(Progression::Niveau), 0.045f);
  ecris(kLibelleRetour, Traductions::Texte(kTexteRetour), 0.035f);
  ecris(kLibelleJouer, Traductions::Texte(kTexteJouer), 0.035f);
  ecris(kTitreJ1, Traductions::Texte(kTexteJ1), 0.035f);
  ecris(kTitreJ2, Traductions::Texte(kTexteJ2), 0.035f);
  ecris(kTitreDecors, Traductions::Texte(kTexteDecors), 0.035f);
  // Started from here so that a new layout, which ends in this method, also puts the rings back on
  // their buttons.
  StartRoutine(Init());
}

engine::Routine UiMenu2::Init() {
  // The rings copy positions, so the selection waits until the frame's layout is done.
  co_await engine::EndOfFrame();
  // Decor d opens above level kVerrous[d - 1]: decor 3 is still shut at level 10 and opens at 11.
  // Decor 1 has no lock, so the loop starts at 2.
  for (int d = 2; d <= 5; ++d)
    if (auto* b = Composant<engine::Button>(kDecors + d - 1)) b->SetInteractable(Progression::Niveau > kVerrous[d - 1]);
  // 0 means that player 2 has no set yet; 6 is the first of that player's buttons.
  if (Boules2 == 0) Boules2 = 6;
  Boules1 = Progression::Boule;
  Decor = Progression::Decor;
  SelectBoules(Boules1);
  SelectBoules(Boules2);
  // The stored decor counts the built-in ones from 0; a custom decor (-1)
  // has no button here and stays chosen.
  if (Decor >= 0) SelectDecors(Decor + 1);
}

// Copying the anchored position lines the two up only while ring and button have the same parent
// and anchors. A missing ring or button leaves everything in place.
void UiMenu2::Anneau(int anneau, int cible) {
  engine::SceneObject* o = Uis[static_cast<std::size_t>(cible)].get();
  if (auto* r = Rts[static_cast<std::size_t>(anneau)].get(); r && o)
    r->SetAnchoredPosition(engine::RectTransform::Of(*o).anchoredPosition());
}

// One numbering covers both rows: v = 8 moves player 2's ring to slot kBoulesJ1 + 7, the third
// ball of that row. A number outside 1 to 10 is logged and ignored, so a stored set without a
// button here stays as it is.
void UiMenu2::SelectBoules(int v) {
  Log::Info("Select ", v);
  if (v < 1 || v > 10) return;
  Anneau(v <= 5 ? kAnneauJ1 : kAnneauJ2, kBoulesJ1 + v - 1);
  if (v <= 5) Progression::SetBoule(v);
}

void UiMenu2::SelectDecors(int v) {
  const int d = v == 0 ? 1 : v;
  if (d < 1 || d > 5) return;
  // Buttons count from 1, while the pictures and the profile count from 0: button 3 shows Fonds[2]
  // and stores 2.
  Anneau(kAnneauDecor, kDecors + d - 1);
  if (auto* raw = Composant<engine::RawImage>(kDecor)) raw->SetTexture(Fonds[static_cast<std::size_t>(d - 1)]);
  Decor = d - 1;
  Progression::SetDecor(d - 1);
}

void UiMenu2::Clic(int val) {
  // Disabled before the click is passed on, so that a second press cannot ask for the game again.
  if (val == kValeurJouer)
    if (auto* b = Composant<engine::Button>(kJouer)) b->SetInteractable(false);
  UiMenu::Clic(val);
}

}  // namespace game
