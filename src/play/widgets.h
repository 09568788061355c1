// Layout helpers shared by the match screens: a widget's size and anchored
// position in canvas units, a child by index, a text's font size. Each one
// passes over a missing widget.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/vec.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {

inline void Place(engine::SceneObject* o, engine::Vec2 taille, engine::Vec2 position) {
  if (!o) return;
  engine::RectTransform& r = engine::RectTransform::Of(*o);
  r.SetSizeDelta(taille);
  r.SetAnchoredPosition(position);
}

inline void Place(const engine::Ref<engine::SceneObject>& o, engine::Vec2 taille, engine::Vec2 position) {
  Place(o.get(), taille, position);
}

inline engine::SceneObject* Enfant(engine::SceneObject* o, int i) {
  engine::Transform* t = o ? o->transform().GetChild(i) : nullptr;
  return t ? &t->object() : nullptr;
}

inline engine::SceneObject* Enfant(const engine::Ref<engine::SceneObject>& o, int i) { return Enfant(o.get(), i); }

// `taille` at most when `ajuste`: the text shrinks to fit its box.
inline void Police(engine::SceneObject* o, int taille, bool ajuste) {
  engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
  if (!t) return;
  t->SetFontSize(taille);
  t->SetBestFit(ajuste);
  t->SetBestFitMaxSize(taille);
}

}  // namespace game
