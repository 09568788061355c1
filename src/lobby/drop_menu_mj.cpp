/*
 * Sizes the mode dropdown from the screen, fills its options and keeps its picture in step with
 * the chosen value. Start adds the options before calling ChangeMode, which reads the value to
 * pick a sprite. Opened launches a routine that hides the picture while the list is open.
 */
#include "lobby/drop_menu_mj.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "lobby/mui.h"
#include "play/widgets.h"
#include "profile/traductions.h"

namespace game {

namespace {

void Hauteur(const engine::Ref<engine::SceneObject>& o, float h) {
  if (!o) return;
  engine::RectTransform& r = engine::RectTransform::Of(*o);
  r.SetSizeDelta({r.sizeDelta().x, h});
}

}  // namespace

void DropMenuMj::Start() {
  const engine::Vec2 ecran = engine().screen().size();
  const float W = ecran.x, H = ecran.y;
  Hauteur(Template, 0.3f * H);
  Hauteur(ViewPort, 0.3f * H);
  for (const auto* o : {&Content, &Item, &ItemBackground}) Hauteur(*o, 0.05f * H);
  // Replaces the height-only sizing above, so the background also takes the content's width.
  if (ItemBackground && Content)
    engine::RectTransform::Of(*ItemBackground)
        .SetSizeDelta({engine::RectTransform::Of(*Content).rect().width, 0.05f * H});
  if (Fleche) {
    engine::RectTransform& f = engine::RectTransform::Of(*Fleche);
    // The shift is relative to the current position, so running this twice would move the arrow
    // twice.
    f.SetAnchoredPosition(f.anchoredPosition() - engine::Vec2{0.02f * H, 0});
    f.SetSizeDelta({0.04f * H, 0.04f * H});
  }
  // On a 1920 by 1080 screen this gives (1920 - 140.4) / 2 - 10.8 = 879.
  const float largeur = (W - 0.13f * H) / 2 - 0.01f * H;
  if (ItemLabel) {
    engine::RectTransform& r = engine::RectTransform::Of(*ItemLabel);
    r.SetAnchoredPosition({0, 0});
    r.SetPivot({1, 0.5f});
    r.SetSizeDelta({largeur, 0.025f * H});
  }
  if (ItemDescro) {
    engine::RectTransform& r = engine::RectTransform::Of(*ItemDescro);
    r.SetAnchoredPosition({0, 0});
    r.SetSizeDelta({largeur, 0.05f * H});
  }

  if (auto* d = GetComponent<engine::Dropdown>()) {
    d->ClearOptions();
    d->AddOptions({Traductions::Texte(7), Traductions::Texte(8), Traductions::Texte(9), Traductions::Texte(10)});
  }
  ChangeMode();
  const int cap = Mui::Cap(ecran, kCap);
  Police(Label.get(), cap, true);
  Police(ItemLabel.get(), cap, true);
  if (auto* d = GetComponent<engine::Dropdown>()) d->RefreshShownValue();
}

void DropMenuMj::ChangeMode() {
  engine::Log::Info("====> Regle Mode MJ");
  auto* d = GetComponent<engine::Dropdown>();
  auto* image = Image ? Image->GetComponent<engine::UiImage>() : nullptr;
  if (!d || !image) return;
  // The order must match the options added in Start, since the dropdown value indexes both; a
  // value outside 0 to 3 keeps the current picture.
  const Sprite* sprites[] = {&spDuel, &spDuelX6, &spDoublette, &spTriplette};
  const int v = d->value();
  if (v >= 0 && v < 4) image->SetSprite(*sprites[v]);
}

void DropMenuMj::Opened() {
  // Any child count other than the closed one means the list exists; when it is closed, no routine
  // starts.
  if (transform().childCount() != kEnfantsFerme) StartRoutine(CacheImage());
}

engine::Routine DropMenuMj::CacheImage() {
  if (Image) Image->SetActive(false);
  // The routine waits here until the child count returns to its closed value.
  co_await engine::Until([this] { return transform().childCount() == kEnfantsFerme; });
  if (Image) Image->SetActive(true);
}

}  // namespace game
