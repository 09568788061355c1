/*
 * Fits the carousel to the screen and keeps it drawn around one number, Position, the centred
 * slot. Set sizes and labels the entries, takes Position from the saved profile and moves the
 * scroll view to match. After that Change derives Position from the scroll view and RetourClic
 * from a tapped entry, and both call UpdateScroll, which redraws each entry from its offset to
 * Position. A tap on the entry already centred goes to the menu controller instead.
 */
#include "menu/scroll_menu.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "menu/menu_principal.h"
#include "play/widgets.h"
#include "profile/device_services.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"
#include "profile/traductions.h"

namespace game {

using engine::Vec2;

namespace {

// Menu texts of the entries by slot; the last one depends on the platform.
constexpr std::array<int, ScrollMenu::kEntrees - 1> kTextes{39, 0, 1, 2, 26, 97};
constexpr int kTexteAndroid = 123, kTexteIos = 122;

// Slots 0 to 5 read the table. Slot 6 asks the platform, and without device services it counts as
// Other and gets the fixed word "Social".
std::string Libelle(const engine::Engine& e, int slot) {
  if (slot < ScrollMenu::kEntrees - 1) return Traductions::Texte(kTextes[static_cast<std::size_t>(slot)]);
  DeviceServices* device = DeviceServices::Of(e);
  const engine::Platform p = device ? device->identity().platform() : engine::Platform::Other;
  if (p == engine::Platform::Android) return Traductions::Texte(kTexteAndroid);
  if (p == engine::Platform::IOS) return Traductions::Texte(kTexteIos);
  return "Social";
}

}  // namespace

void ScrollMenu::Awake() { Progression::Load(); }

// Looked up at each call and null when the object has no scroll view, so callers test it.
engine::ScrollRect* ScrollMenu::Vue() const { return GetComponent<engine::ScrollRect>(); }

void ScrollMenu::Set() {
  if (!Main) Main = engine().Find(MenuPrincipal::kObjet);
  const Vec2 ecran = engine().screen().size();
  const float W = ecran.x, H = ecran.y;
  Place(&object(), {0.9f * W, 0.6f * H}, {0, -0.09f * H});
  engine::SceneObject* viewport = Enfant(&object(), 0);
  Place(viewport, {0, 0}, {0, 0});
  // The content is one tenth of H per entry: at H = 1000 it is 700 high against 600 for the
  // carousel itself, which leaves something to scroll.
  Place(Enfant(viewport, 0), {0.9f * W, 0.1f * H * kEntrees}, {0, 0});
  for (int i = 0; i < kEntrees; ++i) {
    engine::SceneObject* entree = Boutons[static_cast<std::size_t>(i)].get();
    if (!entree) continue;
    if (auto* texte = Enfant(entree, 3) ? Enfant(entree, 3)->GetComponent<engine::Text>() : nullptr)
      texte->SetText(Libelle(engine(), i));
    const Vec2 taille{0.8f * W, 0.1f * H};
    engine::RectTransform::Of(*entree).SetSizeDelta(taille);
    Place(Enfant(entree, 0), taille, {0, 0});
    // Each layer is 0.01 H smaller than the one before, 10 pixels at H = 1000, so the layers form
    // rims around the label in child 3.
    Place(Enfant(entree, 1), taille - Vec2{0.01f * H, 0.01f * H}, {0, 0});
    Place(Enfant(entree, 2), taille - Vec2{0.02f * H, 0.02f * H}, {0, 0});
    Place(Enfant(entree, 3), taille - Vec2{0.03f * H, 0.04f * H}, {0, 0});
  }
  // Position 2 gives the scroll value 1 - 2/6 = 0.667, which Slot turns back into 2, so a Change
  // that follows finds nothing to do.
  Position = Progression::LastMenu;
  // The view reports its position on its first frame: it starts where the
  // centred entry is, or it would centre slot 0 at once.
  if (engine::ScrollRect* vue = Vue(); vue && Position >= 0 && Position < kEntrees)
    vue->SetVerticalNormalizedPosition(1.0f - static_cast<float>(Position) / (kEntrees - 1));
  // Needed here because Change returns early while the slot is the same, so it would not draw the
  // first state.
  UpdateScroll();
}

// The products are truncated: f = 0.5 gives 90, 127, 50 and 127.
std::array<int, 4> ScrollMenu::Alphas(float f) {
  return {static_cast<int>(180 * f), static_cast<int>(255 * f), static_cast<int>(100 * f), static_cast<int>(255 * f)};
}

void ScrollMenu::UpdateScroll() {
  engine::Log::Info("Scroll => ", Position);
  // Slot can return 7. The table index d + 6 below would then be -1 for entry 0, so nothing is
  // redrawn.
  if (Position < 0 || Position >= kEntrees) return;
  const float H = engine().screen().size().y;
  // Children 0 and 2 are black, 1 and 3 white, each at its own alpha.
  constexpr std::array<float, 4> kGris{0, 1, 0, 1};
  for (int i = 0; i < kEntrees; ++i) {
    engine::SceneObject* entree = Boutons[static_cast<std::size_t>(i)].get();
    if (!entree) continue;
    // The signed offset picks the height, its absolute value the scale and the fade: with Position
    // 2, entry 5 has d = 3 and reads hauteurs[9], echelles[3] and fades[3].
    const int d = i - Position;
    const auto distance = static_cast<std::size_t>(std::abs(d));
    engine::RectTransform::Of(*entree).SetAnchoredPosition({0, hauteurs[static_cast<std::size_t>(d + 6)] * H});
    const float e = echelles[distance];
    entree->transform().SetLocalScale({e, e, e});
    const std::array<int, 4> alphas = Alphas(fades[distance]);
    for (int k = 0; k < 4; ++k) {
      engine::SceneObject* enfant = Enfant(entree, k);
      auto* g = enfant ? enfant->GetComponent<engine::Graphic>() : nullptr;
      if (!g) continue;
      const float c = kGris[static_cast<std::size_t>(k)];
      g->SetColor({c, c, c, static_cast<float>(alphas[static_cast<std::size_t>(k)]) / 255.0f});
    }
  }
}

// y = 0.75 gives 1.5 and rounds to 2, while y = 0.25 gives 4.5 and rounds to 4.
int ScrollMenu::Slot(float y) {
  return static_cast<int>(std::nearbyint(std::abs((1.0f - y) * static_cast<float>(kEntrees - 1))));
}

void ScrollMenu::Change() {
  engine::ScrollRect* vue = Vue();
  if (!vue) return;
  const int s = Slot(vue->verticalNormalizedPosition());
  // Small movements within one slot stop here, so the redraw and the click sound come once per
  // slot change.
  if (s == Position) return;
  Position = s;
  UpdateScroll();
  Clic();
}

void ScrollMenu::RetourClic(int but) {
  if (but == Position) {
    // Only slots 0 to 2 are remembered for the next Set. The value is stored before the controller
    // is called, and not again when it is unchanged.
    if (but <= 2 && but != Progression::LastMenu) Progression::SetLastMenu(but);
    if (MenuPrincipal* menu = Main ? Main->GetComponent<MenuPrincipal>() : nullptr) menu->Boutons("menu0", but);
  } else {
    Position = but;
    UpdateScroll();
  }
  Clic();
}

// Nothing in this class makes the entries interactable again.
void ScrollMenu::DisableButtons() {
  for (const auto& entree : Boutons)
    if (auto* b = entree ? entree->GetComponent<engine::Button>() : nullptr) b->SetInteractable(false);
}

void ScrollMenu::Clic() const {
  if (SonsManageur* sons = MenuPrincipal::Sons ? MenuPrincipal::Sons->GetComponent<SonsManageur>() : nullptr)
    sons->PlayClick();
}

}  // namespace game
