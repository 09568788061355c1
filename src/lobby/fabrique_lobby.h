// How every lobby widget is made: the lobby's colours and the factory of its
// widgets (named, centred in their parent, sized by the layout later).
#pragma once

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "lobby/art_lobby.h"

namespace game {

struct CouleursLobby {
  using Color = engine::Color;
  static constexpr Color kTexte{0.97f, 0.95f, 0.9f, 1};
  static constexpr Color kTitre{1, 0.86f, 0.45f, 1};
  static constexpr Color kBouton{0.93f, 0.55f, 0.2f, 1};
  static constexpr Color kOnglet{0.3f, 0.55f, 0.85f, 1};
  static constexpr Color kVert{0.3f, 0.62f, 0.33f, 1};
  static constexpr Color kRouge{0.78f, 0.27f, 0.23f, 1};
  static constexpr Color kPanneau{1, 1, 1, 0.92f};
  static constexpr Color kEquipe1{0.95f, 0.95f, 0.95f, 1}, kEquipe2{0.2f, 0.2f, 0.22f, 1};
  static constexpr Color kEcran{0.07f, 0.09f, 0.12f, 1};
};

class FabriqueLobby {
 public:
  using SceneObject = engine::SceneObject;
  using Color = engine::Color;
  using Sprite = std::shared_ptr<const engine::Sprite>;

  explicit FabriqueLobby(engine::Engine& e) : e_(e) {}

  const ArtLobby& art() const { return art_; }
  engine::Engine& e() const { return e_; }

  SceneObject& Vide(SceneObject& parent, const std::string& nom) {
    return engine::UiBuilder::Rect(parent, nom, {100, 40}).object();
  }

  // An empty widget over the whole of its parent.
  SceneObject& Calque(SceneObject& parent, const std::string& nom) {
    SceneObject& o = Vide(parent, nom);
    engine::UiBuilder::Stretch(engine::RectTransform::Of(o));
    return o;
  }

  SceneObject& Image(SceneObject& parent, const std::string& nom, const Sprite& sprite, Color couleur = {1, 1, 1, 1}) {
    SceneObject& o = Vide(parent, nom);
    engine::UiImage& image = o.AddComponent<engine::UiImage>();
    image.SetSprite(sprite);
    image.SetColor(couleur);
    image.SetRaycastTarget(false);
    if (sprite && (sprite->border.x > 0 || sprite->border.z > 0)) image.SetType(engine::UiImage::Type::Sliced);
    return o;
  }

  SceneObject& Texte(SceneObject& parent, const std::string& nom, const std::string& texte = "",
                     Color couleur = CouleursLobby::kTexte) {
    engine::Text& t = engine::UiBuilder().Label(parent, nom, texte, {100, 40});
    t.SetColor(couleur);
    return t.object();
  }

  // A plate that takes presses: darker pressed, faded when it does not answer.
  SceneObject& Plaque(SceneObject& parent, const std::string& nom, Color couleur) {
    SceneObject& o = Image(parent, nom, art_.bouton, couleur);
    engine::UiImage& fond = *o.GetComponent<engine::UiImage>();
    fond.SetRaycastTarget(true);
    engine::Button& b = o.AddComponent<engine::Button>();
    b.SetTargetGraphic(&fond);
    b.SetColors({{1, 1, 1, 1}, {0.68f, 0.68f, 0.68f, 1}, {0.5f, 0.5f, 0.5f, 0.55f}});
    return o;
  }

  // A button with its label child 0 "Text", centred: the layout sizes both.
  SceneObject& Bouton(SceneObject& parent, const std::string& nom, Color couleur = CouleursLobby::kBouton) {
    SceneObject& o = Plaque(parent, nom, couleur);
    Texte(o, "Text");
    return o;
  }

  // A square button with its icon child 0: centred for the layout to size,
  // or a little inside the button when the layout sizes the button only.
  SceneObject& Icone(SceneObject& parent, const std::string& nom, const Sprite& icone, bool dedans = false,
                     Color couleur = CouleursLobby::kOnglet) {
    SceneObject& o = Plaque(parent, nom, couleur);
    SceneObject& image = Image(o, "Icone", icone);
    if (dedans) {
      engine::RectTransform& r = engine::RectTransform::Of(image);
      engine::UiBuilder::Stretch(r);
      r.SetSizeDelta({-14, -14});
    }
    return o;
  }

  // A background with a light rim inside its edge.
  SceneObject& Cadres(SceneObject& parent, const std::string& nom, Color couleur = CouleursLobby::kPanneau) {
    SceneObject& o = Image(parent, nom, art_.fond, couleur);
    engine::RectTransform& rim = engine::RectTransform::Of(Image(o, "Cadre", art_.cadre, {1, 1, 1, 0.18f}));
    engine::UiBuilder::Stretch(rim);
    rim.SetSizeDelta({-6, -6});
    return o;
  }

  // Three nested frames, each sized by the layout.
  SceneObject& TroisCadres(SceneObject& parent, const std::string& nom, const Sprite& fond, Color couleur) {
    SceneObject& o = Image(parent, nom, fond, couleur);
    SceneObject& c1 = Image(o, "Cadre", art_.cadre, {1, 0.86f, 0.45f, 0.6f});
    Image(c1, "Cadre", art_.cadre, {1, 1, 1, 0.25f});
    return o;
  }

  SceneObject& Curseur(SceneObject& parent, const std::string& nom, float max) {
    engine::UiStyle style;
    style.panel = art_.bouton;
    style.knob = art_.poignee;
    style.fill = CouleursLobby::kBouton;
    engine::Slider& s = engine::UiBuilder(style).MakeSlider(parent, nom, {100, 20});
    s.SetMinValue(0);
    s.SetMaxValue(max);
    s.SetWholeNumbers(true);
    return s.object();
  }

  // A scroll view; its content, anchored at the top, as wide as the view.
  // A seat list shows all its seats at once and has no bar.
  SceneObject& Liste(SceneObject& parent, const std::string& nom, engine::Ref<SceneObject>* contenu = nullptr,
                     bool barre = true) {
    engine::UiStyle style;
    style.panel = art_.bouton;
    style.background = {1, 1, 1, 0.08f};
    engine::ScrollRect& s = engine::UiBuilder(style).MakeScrollView(parent, nom, {100, 100}, {0, 0});
    s.SetAxes(false, true);
    // Vertical lists: the horizontal bar goes.
    engine::SceneObject& horizontale = s.object().transform().GetChild(1)->object();
    s.SetHorizontalScrollbar(nullptr);
    e_.DestroyImmediate(horizontale);
    if (!barre) {
      s.SetVerticalScrollbar(nullptr);
      e_.DestroyImmediate(s.object().transform().GetChild(1)->object());
      // The seat lists hold their seats whole and clip nothing: a seat
      // shifted to its side has its team arrow past the list's edge.
      if (auto* masque = s.viewport()->object().GetComponent<engine::RectMask>()) e_.DestroyImmediate(*masque);
    }
    engine::RectTransform* c = s.content();
    c->SetAnchors({0, 1}, {1, 1});
    c->SetPivot({0.5f, 1});
    if (contenu) *contenu = &c->object();
    return s.object();
  }

  SceneObject& Entree(SceneObject& parent, const std::string& nom) {
    engine::UiStyle style;
    style.panel = art_.bouton;
    style.text = {0.15f, 0.15f, 0.15f, 1};
    return engine::UiBuilder(style).MakeInputField(parent, nom, "", {100, 40}).object();
  }

 private:
  engine::Engine& e_;
  ArtLobby art_ = ArtLobby::Dessine();
};

}  // namespace game
