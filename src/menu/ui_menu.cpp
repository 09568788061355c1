/*
 * Gives the menu pages their common build, widget slots and sizing rules. Construit runs once from
 * Start unless the controller has already built the page, and it calls the page's own Generate.
 * Slots in Uis are filled by Spawn or Garde and read by index, so a page must size Uis first.
 * Button values leave through Clic to the controller on "Main".
 */
#include "menu/ui_menu.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "menu/menu_principal.h"
#include "play/widgets.h"
#include "profile/sons_manageur.h"

namespace game {

void UiMenu::Start() {
  if (!construite_) Construit();
}

void UiMenu::Construit() {
  // Set before Generate, so whatever Generate calls already sees the page as built.
  construite_ = true;
  Main = engine().Find(MenuPrincipal::kObjet);
  Generate();
}

// Rts keeps the same indices as Uis, and an empty slot leaves an empty reference.
void UiMenu::Place() {
  Rts.assign(Uis.size(), {});
  for (std::size_t i = 0; i < Uis.size(); ++i)
    if (engine::SceneObject* o = Uis[i].get()) Rts[i] = &engine::RectTransform::Of(*o);
}

void UiMenu::Clic(int val) {
  MenuPrincipal* menu = Main ? Main->GetComponent<MenuPrincipal>() : nullptr;
  if (!menu) {
    engine::Log::Error("menu: no \"Main\" for the button ", val, " of ", object().name());
    return;
  }
  menu->Boutons(object().name(), val);
}

// 1080 x 1920 with f = 0.045 gives 1500 x 0.045 = 67.5, so 67.
int UiMenu::TaillePolice(int largeur, int hauteur, float f) {
  const float moitie = static_cast<float>(largeur + hauteur) / 2.0f;
  return static_cast<int>(moitie * f);
}

int UiMenu::TaillePolice(float f) const {
  const engine::Vec2 e = Ecran();
  return TaillePolice(static_cast<int>(e.x), static_cast<int>(e.y), f);
}

// A strip of 54 pixels caps a size of 67 at 40, while one of 96 pixels allows 72 and keeps 67.
int UiMenu::TailleTitre(int taille, float hauteur) { return std::min(taille, static_cast<int>(0.75f * hauteur)); }

engine::Vec2 UiMenu::Ecran() const { return engine().screen().size(); }

engine::SceneObject* UiMenu::Spawn(int i, const char* modele) {
  engine::SceneObject* o = engine().Spawn(modele, &object());
  Uis[static_cast<std::size_t>(i)] = o;
  return o;
}

// Slot `de` must be filled before this call.
void UiMenu::Garde(int i, int de, int k) {
  Uis[static_cast<std::size_t>(i)] = Enfant(Uis[static_cast<std::size_t>(de)], k);
}

void UiMenu::PlaceCadre(bool dialogue) {
  const engine::Vec2 e = Ecran();
  const float W = e.x, H = e.y;
  if (dialogue) {
    game::Place(Uis[0], {0.5f * W + 0.02f * H, 0.41f * H}, {0, -0.09f * H});
    game::Place(Uis[1], {0.5f * W, 0.39f * H}, {0, 0});
    game::Place(Uis[2], {0.5f * W - 0.02f * H, 0.37f * H}, {0, 0});
  } else {
    // Each image is 0.02 H smaller than the one around it, which leaves a rim of 0.01 H on each
    // side.
    game::Place(Uis[0], {W - 0.05f * H, 0.95f * H}, {0, 0});
    game::Place(Uis[1], {W - 0.07f * H, 0.93f * H}, {0, 0});
    game::Place(Uis[2], {W - 0.09f * H, 0.91f * H}, {0, 0});
  }
}

// r = 2 keeps the full width and the middle half of the height, {0, 0.25, 1, 0.5}; r = 0.5 gives
// {0.25, 0, 0.5, 1}. Both sides must be above zero.
void UiMenu::Recadre(engine::RawImage& image, engine::Vec2 taille) {
  const float r = taille.x / taille.y;
  image.SetUvRect(r < 1 ? engine::Rect{(1 - r) / 2, 0, r, 1} : engine::Rect{0, (1 - 1 / r) / 2, 1, 1 / r});
}

void UiMenu::Pose(int i, engine::Vec2 taille, engine::Vec2 position) {
  game::Place(Uis[static_cast<std::size_t>(i)], taille, position);
}

void UiMenu::JoueClic() {
  if (engine::SceneObject* sons = MenuPrincipal::Sons.get())
    if (auto* s = sons->GetComponent<SonsManageur>()) s->PlayClick();
}

void UiMenu::Taille(int i, engine::Vec2 taille) {
  if (engine::SceneObject* o = Uis[static_cast<std::size_t>(i)].get()) engine::RectTransform::Of(*o).SetSizeDelta(taille);
}

}  // namespace game
