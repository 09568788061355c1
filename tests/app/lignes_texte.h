// Where a text's lines are drawn on the screen, and whether two screen
// rects overlap: the layout checks of the picture tests.
#pragma once

#include "engine/core/scene_object.h"
#include "engine/core/rect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace app {

// The box of a text's drawn lines, in screen pixels from the bottom-left.
inline engine::Rect LignesTexte(engine::SceneObject& o) {
  engine::Text* t = o.GetComponent<engine::Text>();
  if (!t) return {};
  const engine::Rect local = t->rectTransform().rect(), lignes = t->blockRect();
  const engine::Rect monde = engine::RectTransform::Of(o).worldRect();
  return {monde.x + lignes.x - local.x, monde.y + lignes.y - local.y, lignes.width, lignes.height};
}

inline bool SeChevauchent(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

inline bool Contient(const engine::Rect& dehors, const engine::Rect& dedans, float marge = 0.5f) {
  return dedans.x >= dehors.x - marge && dedans.y >= dehors.y - marge &&
         dedans.x + dedans.width <= dehors.x + dehors.width + marge &&
         dedans.y + dedans.height <= dehors.y + dehors.height + marge;
}

}  // namespace app
