/*
 * Registers under fixed names the builders that Spawn runs for the tutorial panel's widgets. Image
 * and Texte make parts that ignore presses, and Bouton joins a plate and a label into a button
 * without an action, which PanneauTuto adds. The sprites are drawn on the first spawn that needs
 * them and shared by the builders through one Dessins.
 */
#include "tutorial/modeles_tuto.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "tutorial/dessins_tuto.h"

namespace game {

using engine::Color;
using engine::SceneObject;

namespace {

struct Couleurs {
  static constexpr Color kEncre{0.27f, 0.16f, 0.09f, 1};
  static constexpr Color kBouton{0.82f, 0.42f, 0.2f, 1};
  static constexpr Color kChapitre{0.25f, 0.5f, 0.62f, 1};
  static constexpr Color kChoix{0.96f, 0.9f, 0.78f, 1};
  static constexpr Color kBlanc{1, 1, 1, 1};
};

struct Dessins {
  DessinsTuto::Sprite cadre, fond, bouton;
  // cadre, the first one filled, also tells that the drawing is done, so later spawns reuse the
  // same sprites.
  void Prepare() {
    if (cadre) return;
    cadre = DessinsTuto::Cadre();
    fond = DessinsTuto::Fond();
    bouton = DessinsTuto::Bouton();
  }
};

engine::UiImage& Image(SceneObject& o, const DessinsTuto::Sprite& sprite, Color couleur) {
  engine::RectTransform::Of(o);
  engine::UiImage& image = o.AddComponent<engine::UiImage>();
  image.SetSprite(sprite);
  image.SetColor(couleur);
  // Off by default so decoration doesn't swallow presses; the backdrop and the button plates turn
  // it back on.
  image.SetRaycastTarget(false);
  if (sprite) image.SetType(engine::UiImage::Type::Sliced);
  return image;
}

engine::Text& Texte(SceneObject& o, Color couleur) {
  engine::RectTransform::Of(o);
  engine::Text& t = o.AddComponent<engine::Text>();
  t.SetColor(couleur);
  t.SetAlignment(engine::TextAnchor::MiddleCenter);
  t.SetRaycastTarget(false);
  return t;
}

SceneObject& Bouton(engine::Engine& e, const char* nom, const DessinsTuto::Sprite& plaque, Color couleur,
                    Color encre) {
  SceneObject& o = e.CreateObject(nom);
  engine::UiImage& fond = Image(o, plaque, couleur);
  fond.SetRaycastTarget(true);
  o.AddComponent<engine::Button>().SetTargetGraphic(&fond);
  // Must be the first child made: MessagesTuto finds the label as child 0. It ignores presses,
  // which are the plate's to take.
  Texte(e.CreateObject("Text", &o), encre);
  return o;
}

}  // namespace

void ModelesTuto::Register(engine::Engine& engine) {
  // Each builder that needs sprites holds a share, so they outlive this call.
  auto d = std::make_shared<Dessins>();
  engine::Templates& t = engine.templates();
  t.Register(kCadre, [d](engine::Engine& e) -> SceneObject& {
    d->Prepare();
    SceneObject& o = e.CreateObject("Cadre");
    Image(o, d->cadre, Couleurs::kBlanc);
    return o;
  });
  // The backdrop takes the presses that would reach the court under a panel.
  t.Register(kFond, [d](engine::Engine& e) -> SceneObject& {
    d->Prepare();
    SceneObject& o = e.CreateObject("Fond");
    Image(o, d->fond, Couleurs::kBlanc).SetRaycastTarget(true);
    return o;
  });
  t.Register(kTexte, [](engine::Engine& e) -> SceneObject& {
    SceneObject& o = e.CreateObject("Texte");
    Texte(o, Couleurs::kEncre);
    return o;
  });
  t.Register(kImage, [](engine::Engine& e) -> SceneObject& {
    SceneObject& o = e.CreateObject("Image");
    // The picture is left to whoever spawns it.
    Image(o, nullptr, Couleurs::kBlanc);
    return o;
  });
  t.Register(kBouton, [d](engine::Engine& e) -> SceneObject& {
    d->Prepare();
    return Bouton(e, "Bouton", d->bouton, Couleurs::kBouton, Couleurs::kBlanc);
  });
  t.Register(kChapitre, [d](engine::Engine& e) -> SceneObject& {
    d->Prepare();
    return Bouton(e, "Chapitre", d->bouton, Couleurs::kChapitre, Couleurs::kBlanc);
  });
  t.Register(kChoix, [d](engine::Engine& e) -> SceneObject& {
    d->Prepare();
    SceneObject& o = Bouton(e, "Choix", d->bouton, Couleurs::kChoix, Couleurs::kEncre);
    // Made after the label, so it is child 1, where PanneauTuto looks for the demo picture.
    Image(e.CreateObject("Demo", &o), nullptr, Couleurs::kBlanc);
    return o;
  });
}

}  // namespace game
