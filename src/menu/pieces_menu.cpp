/*
 * Assembles menu widgets out of scene objects, images, labels and buttons, and returns references
 * so that callers can finish them. Pictures and button backgrounds go through the same slicing
 * test, but only plain pictures are taken out of press detection.
 */
#include "menu/pieces_menu.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"

namespace game {

namespace {
void Decoupe(engine::UiImage& image, const PiecesMenu::Sprite& sprite) {
  // A null sprite, or one whose border is zero in both x and z, keeps the image's default type.
  if (sprite && (sprite->border.x > 0 || sprite->border.z > 0)) image.SetType(engine::UiImage::Type::Sliced);
}
}  // namespace

engine::UiImage& PiecesMenu::Image(engine::SceneObject& parent, const char* nom, const Sprite& sprite,
                                   engine::Color couleur) {
  engine::SceneObject& o = parent.engine().CreateObject(nom, &parent);
  engine::RectTransform::Of(o);
  engine::UiImage& image = o.AddComponent<engine::UiImage>();
  image.SetSprite(sprite);
  image.SetColor(couleur);
  image.SetRaycastTarget(false);
  Decoupe(image, sprite);
  return image;
}

engine::Text& PiecesMenu::Texte(engine::SceneObject& parent, const char* nom, engine::Color couleur) {
  engine::Text& t = engine::UiBuilder().Label(parent, nom, "", {100, 40});
  t.SetColor(couleur);
  return t;
}

engine::SceneObject& PiecesMenu::Bouton(engine::Engine& e, const std::string& nom, const Sprite& sprite,
                                        engine::Color couleur) {
  engine::SceneObject& o = e.CreateObject(nom);
  engine::RectTransform::Of(o);
  engine::UiImage& fond = o.AddComponent<engine::UiImage>();
  fond.SetSprite(sprite);
  fond.SetColor(couleur);
  Decoupe(fond, sprite);
  // The background is the button's target graphic; unlike in Image, its raycast setting is left at
  // the default.
  o.AddComponent<engine::Button>().SetTargetGraphic(&fond);
  return o;
}

engine::SceneObject& PiecesMenu::SansParent(engine::SceneObject& porteur, engine::SceneObject& widget) {
  // The widget leaves first: destroying the holder while it was still a child would take the
  // widget with it.
  widget.transform().SetParent(nullptr, false);
  porteur.engine().DestroyImmediate(porteur);
  return widget;
}

}  // namespace game
