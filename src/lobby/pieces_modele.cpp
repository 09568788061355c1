/*
 * Builds bare pictures and labels under a given parent and returns their objects.
 */
#include "lobby/pieces_modele.h"

#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"

namespace game {

engine::SceneObject& PiecesModele::Image(engine::SceneObject& parent, const char* nom,
                                         const std::shared_ptr<const engine::Sprite>& sprite, engine::Color couleur) {
  engine::SceneObject& o = engine::UiBuilder::Rect(parent, nom, {40, 40}).object();
  auto& image = o.AddComponent<engine::UiImage>();
  image.SetSprite(sprite);
  image.SetColor(couleur);
  image.SetRaycastTarget(false);
  // A sprite with an x border is drawn sliced, so its edges keep their width when the template
  // resizes it; without a sprite or border the image keeps its default type.
  if (sprite && sprite->border.x > 0) image.SetType(engine::UiImage::Type::Sliced);
  return o;
}

engine::SceneObject& PiecesModele::Texte(engine::SceneObject& parent, const char* nom, engine::Color couleur,
                                         engine::TextAnchor alignement) {
  engine::Text& t = engine::UiBuilder().Label(parent, nom, "", {100, 30});
  t.SetColor(couleur);
  t.SetAlignment(alignement);
  t.SetRaycastTarget(false);
  return t.object();
}

}  // namespace game
