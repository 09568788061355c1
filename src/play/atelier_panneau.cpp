/*
 * Makes widgets through a single UiBuilder and then overrides what the panels want different:
 * colours, slicing and whether a widget catches the pointer. Sizes of 10 by 10 are placeholders
 * until the panel's layout runs. Image, Texte and Bouton fall back to the root for a null parent,
 * while Curseur takes a reference and needs a real one.
 */
#include "play/atelier_panneau.h"

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_sprites.h"

namespace game {

namespace {
engine::UiStyle Style() {
  engine::UiStyle style = engine::UiSprites::Style();
  style.text = AtelierPanneau::kEncre;
  return style;
}
}  // namespace

AtelierPanneau::AtelierPanneau(engine::SceneObject& racine) : racine_(racine), build_(Style()) {}

engine::UiImage& AtelierPanneau::Image(const std::string& nom, engine::SceneObject* parent,
                                       std::shared_ptr<const engine::Sprite> sprite, engine::Color couleur) {
  engine::UiImage& i = build_.Panel(parent ? *parent : racine_, nom, {10, 10}, couleur);
  i.SetSprite(sprite);
  // Only the border's x decides: a null picture, or one whose x is 0, is drawn as Simple.
  i.SetType(sprite && sprite->border.x > 0 ? engine::UiImage::Type::Sliced : engine::UiImage::Type::Simple);
  // Lets the pointer pass through, so a picture laid over a button does not take its clicks.
  i.SetRaycastTarget(false);
  return i;
}

engine::Text& AtelierPanneau::Texte(const std::string& nom, engine::SceneObject* parent, engine::Color couleur) {
  engine::Text& t = build_.Label(parent ? *parent : racine_, nom, "", {10, 10});
  t.SetColor(couleur);
  t.SetRaycastTarget(false);
  return t;
}

engine::Button& AtelierPanneau::Bouton(const std::string& nom, engine::SceneObject* parent) {
  engine::Button& b = build_.MakeButton(parent ? *parent : racine_, nom, "", {10, 10});
  b.targetGraphic()->SetColor(kBouton);
  // Relies on the builder placing the label at child 0; callers find it there too, so nothing may
  // be inserted ahead of it.
  b.object().transform().GetChild(0)->object().GetComponent<engine::Text>()->SetColor(kLabel);
  return b;
}

engine::Slider& AtelierPanneau::Curseur(const std::string& nom, engine::SceneObject& parent) {
  engine::Slider& s = build_.MakeSlider(parent, nom, {10, 10});
  s.fillRect()->object().GetComponent<engine::UiImage>()->SetColor(kBouton);
  return s;
}

}  // namespace game
