/*
 * Sizes the region list from the screen and writes its row texts. Place can be called again after
 * a screen change, since it sets sizes afresh instead of accumulating them.
 */
#include "lobby/can_region.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "lobby/mui.h"
#include "play/widgets.h"
#include "profile/traductions.h"

namespace game {

void CanRegion::Place() {
  engine::Log::Info("Place region");
  const engine::Vec2 ecran = engine().screen().size();
  // Margins and heights are all fractions of the screen height, so the layout keeps its
  // proportions when only the width changes.
  const float W = ecran.x, H = ecran.y;
  game::Place(Titre, {W - 0.11f * H, 0.04f * H}, {0, 0.35f * H});
  game::Place(Fond, {W - 0.11f * H, 0.84f * H}, {0, -0.025f * H});
  game::Place(ScrollRegion, {W - 0.13f * H, 0.75f * H}, {0, -0.06f * H});
  if (!ContentRegion) return;
  engine::RectTransform& contenu = engine::RectTransform::Of(*ContentRegion);
  const int rangees = ContentRegion->transform().childCount();
  // The content must be as tall as its rows for the last to be reachable: 14 rows on a screen 1000
  // high need 1400, in a view of 750.
  contenu.SetSizeDelta({contenu.sizeDelta().x, 0.1f * H * static_cast<float>(rangees)});
  const int cap = Mui::Cap(ecran, kCapRangee);
  for (int k = 0; k < rangees; ++k) {
    engine::SceneObject* rangee = Enfant(ContentRegion.get(), k);
    engine::RectTransform& r = engine::RectTransform::Of(*rangee);
    r.SetSizeDelta({r.sizeDelta().x, 0.1f * H});
    engine::SceneObject* texte = Enfant(rangee, 0);
    // A row without a child keeps its height but gets no text.
    if (!texte) continue;
    engine::RectTransform& t = engine::RectTransform::Of(*texte);
    t.SetSizeDelta({W - 0.15f * H, 0.04f * H});
    if (auto* text = texte->GetComponent<engine::Text>()) text->SetText(Traductions::Texte(kPremierTexte + k));
    Police(texte, cap, true);
  }
}

}  // namespace game
