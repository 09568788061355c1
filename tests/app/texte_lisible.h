// A picture test's check of a canvas as drawn: every text shown fits its
// box, and every part shown lies on the screen (the training rules'
// scrolling content, clipped by its page, excepted).
#pragma once

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace app {

inline void ExpectLisible(engine::SceneObject& o, const engine::Rect& ecran) {
  if (!o.activeInHierarchy()) return;
  const engine::Rect r = engine::RectTransform::Of(o).worldRect();
  const bool dedans = r.x >= ecran.x - 1 && r.y >= ecran.y - 1 && r.x + r.width <= ecran.width + 1 &&
                      r.y + r.height <= ecran.height + 1;
  const engine::Transform* parent = o.transform().parent();
  const bool defile = o.name() == "Contenu" || (parent && parent->object().name() == "Contenu");
  EXPECT_TRUE(dedans || defile) << o.name() << " off the screen";
  if (auto* t = o.GetComponent<engine::Text>(); t && !t->text().empty()) {
    const engine::Rect boite = engine::RectTransform::Of(o).rect(), bloc = t->blockRect();
    EXPECT_LE(bloc.width, boite.width + 1) << t->text();
    EXPECT_LE(bloc.height, boite.height + 1) << t->text();
    EXPECT_TRUE(t->block().drawable) << t->text();
  }
  for (int i = 0; i < o.transform().childCount(); ++i) ExpectLisible(o.transform().GetChild(i)->object(), ecran);
}

}  // namespace app
