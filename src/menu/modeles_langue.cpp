#include "menu/modeles_langue.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_sprites.h"
#include "engine/ui/ui_system.h"
#include "menu/drop_menu.h"
#include "play/peinture.h"
#include "play/widgets.h"
#include "profile/traductions.h"

namespace game {

namespace {

using engine::Color;
using engine::Vec2;

constexpr int kLargeurDrapeau = 60, kHauteurDrapeau = 30;
constexpr Color kBleu{0, 0.14f, 0.5f, 1}, kBlanc{1, 1, 1, 1}, kRouge{0.8f, 0.1f, 0.15f, 1},
    kJaune{1, 0.77f, 0, 1};

// A picture of the given size at the left of its parent, `x` from its edge.
engine::UiImage& ImageAGauche(engine::SceneObject& parent, const char* nom, Vec2 taille, float x) {
  engine::RectTransform& r = engine::UiBuilder::Rect(parent, nom, taille);
  r.SetAnchors({0, 0.5f}, {0, 0.5f});
  r.SetPivot({0, 0.5f});
  r.SetAnchoredPosition({x, 0});
  engine::UiImage& image = r.object().AddComponent<engine::UiImage>();
  image.SetRaycastTarget(false);
  return image;
}

// Moves the left edge of a stretched text right by `gauche` and its right
// edge left by `droite`.
void Retrait(engine::SceneObject* o, float gauche, float droite = 0) {
  if (!o) return;
  engine::RectTransform& r = engine::RectTransform::Of(*o);
  r.SetSizeDelta({r.sizeDelta().x - gauche - droite, r.sizeDelta().y});
  r.SetAnchoredPosition({r.anchoredPosition().x + (gauche - droite) / 2, r.anchoredPosition().y});
}

engine::UiBuilder Construction() {
  engine::UiStyle style = engine::UiSprites::Style();
  style.text = {1, 1, 1, 1};
  style.background = ModelesLangue::kFondPlaque;
  return engine::UiBuilder(style);
}

// The templates are built under a holder so the builder has a parent; the
// spawn hands back the widget alone.
engine::SceneObject& Detache(engine::SceneObject& support, engine::SceneObject& widget) {
  widget.transform().SetParent(nullptr);
  support.engine().DestroyImmediate(support);
  return widget;
}

}  // namespace

std::shared_ptr<const engine::Sprite> ModelesLangue::Drapeau(int langue) {
  constexpr float W = kLargeurDrapeau, H = kHauteurDrapeau;
  auto sprite = std::make_shared<engine::Sprite>(*EnSprite(Peins(kLargeurDrapeau, kHauteurDrapeau, [langue](Vec2 p) {
    const float u = p.x / W, v = p.y / H;
    switch (langue) {
      case 0:
        return u < 1 / 3.0f ? kBleu : u < 2 / 3.0f ? kBlanc : kRouge;
      case 1: {
        const float diagonale = std::min(std::abs(H * p.x - W * p.y), std::abs(H * p.x - W * (H - p.y))) /
                                std::sqrt(W * W + H * H);
        const float croix = std::min(std::abs(p.x - W / 2), std::abs(p.y - H / 2));
        if (croix < 3) return kRouge;
        if (croix < 5) return kBlanc;
        if (diagonale < 1.2f) return kRouge;
        return diagonale < 3 ? kBlanc : kBleu;
      }
      case 2: {
        const float d = std::abs(v - 0.5f);
        return d < 1 / 6.0f ? kBleu : d < 1 / 3.0f ? kBlanc : kRouge;
      }
      default:
        return std::abs(v - 0.5f) < 0.25f ? kJaune : kRouge;
    }
  })));
  sprite->name = langue >= 0 && langue < 4 ? kNoms[langue] : "";
  return sprite;
}

engine::SceneObject& ModelesLangue::DropLangues(engine::Engine& e) {
  engine::SceneObject& support = e.CreateObject("support");
  engine::Dropdown& d =
      Construction().MakeDropdown(support, kDropLangues, {"Français", "English", "ไทย", "Español"}, {300, 50});
  // Caption, arrow, list template; the template's viewport, content, item.
  engine::SceneObject& o = d.object();
  DropMenu& m = o.AddComponent<DropMenu>();
  m.Label = Enfant(&o, 0);
  m.Fleche = Enfant(&o, 1);
  m.Template = Enfant(&o, 2);
  m.ViewPort = Enfant(m.Template, 0);
  m.Content = Enfant(m.ViewPort, 0);
  m.Item = Enfant(m.Content, 0);
  m.Check = Enfant(m.Item, 1);
  // The flag stands left of the caption, as a part of it: the closed
  // dropdown keeps its three children.
  const float H = e.screen().size().y;
  engine::SceneObject* libelle = m.Label.get();
  // DropMenu moves the caption right by 0.03 H and the arrow left by
  // 0.01 H: the caption's box ends that much earlier, so a long language
  // name shrinks to fit before the arrow.
  Retrait(libelle, 0.065f * H, 0.04f * H);
  engine::UiImage& drapeau = ImageAGauche(*libelle, "Drapeau", {0.06f * H, 0.03f * H}, -0.01f * H);
  engine::RectTransform::Of(drapeau.object()).SetPivot({1, 0.5f});
  m.Drapeau = &drapeau.object();
  d.SetCaptionImage(&drapeau);
  engine::UiImage& image = ImageAGauche(*m.Item, "Item Image", {0.05f * H, 0.025f * H}, 0.08f * H);
  d.SetItemImage(&image);
  Retrait(Enfant(m.Item, 2), 0.08f * H);
  std::vector<engine::Dropdown::Option> options;
  for (int i = 0; i < 4; ++i) options.push_back({d.options()[static_cast<std::size_t>(i)].text, Drapeau(i)});
  d.SetOptions(std::move(options));
  d.SetValueWithoutNotify(Traductions::Langue());
  return Detache(support, d.object());
}

}  // namespace game
