/*
 * Builds both ball-choice panels and puts their widgets in the slots ChoixBoules reads. Build adds
 * that component, makes one button row per set and a second panel with two sliders and an OK
 * button, wires the clicks, then hides everything. The sizes given here are provisional and the
 * labels empty: ChoixBoules::Replace sets both, and has to run before a panel is shown.
 */
#include "match/choix_boules_ecran.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/image.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_sprites.h"
#include "match/choix_boules.h"
#include "play/jeux_de_boules.h"

namespace game {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

namespace {

struct Valeurs {
  static constexpr Color kFond{0.12f, 0.16f, 0.22f, 0.92f};
  static constexpr Color kLigne{0.9f, 0.9f, 0.86f, 1};
  static constexpr Color kTexte{0.1f, 0.1f, 0.12f, 1};
  static constexpr Color kTitre{1, 1, 1, 1};
  static constexpr int kIcone = 64;  // icon pixels
  // The gauges as the sliders give them: the rebound of a set stays
  // between 0.9 and 1, like the player's set 5 from the profile.
  static constexpr float kMasseMin = 0, kMasseMax = 1;
  static constexpr float kDureteMin = 0.9f, kDureteMax = 1;
};

// A shaded steel disc with `sillons` grooves across it.
std::shared_ptr<engine::Sprite> Icone(int sillons) {
  const int n = Valeurs::kIcone;
  engine::Image img(n, n);
  // One pixel short of half the image, 31 for 64, which keeps a clear margin around the disc.
  const float r = 0.5f * static_cast<float>(n) - 1;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Taken at the pixel's centre and scaled so that the disc's edge is at 1: column 0 gives
      // about -1.016, outside, and column 1 about -0.984.
      const float dx = (static_cast<float>(x) + 0.5f - 0.5f * n) / r;
      const float dy = (static_cast<float>(y) + 0.5f - 0.5f * n) / r;
      const float d2 = dx * dx + dy * dy;
      // Besides leaving the corners transparent, this keeps 1 - d2 from going negative under the
      // square root below.
      if (d2 > 1) {
        img.SetPixel(x, y, {0, 0, 0, 0});
        continue;
      }
      // Lit from the top left.
      const float nz = std::sqrt(1 - d2);
      // Base light, a diffuse part and a narrow highlight; at the centre, where nz is 1, they add
      // up to 0.35 + 0.35 + 0.3 = 1.
      float l = 0.35f + 0.5f * std::fmax(0.0f, (-0.5f * dx + 0.5f * dy + 0.7f * nz)) + 0.3f * std::pow(nz, 12.0f);
      for (int s = 0; s < sillons; ++s) {
        // Spreads the grooves evenly over -0.6 to 0.6: one falls at 0, two at -0.3 and 0.3. With
        // five they are 0.24 apart and 0.1 wide, so no pixel is darkened twice.
        const float pos = -0.6f + 1.2f * (static_cast<float>(s) + 0.5f) / static_cast<float>(sillons);
        if (std::fabs(dy - pos) < 0.05f) l *= 0.45f;
      }
      // Needed because the sum passes 1 just off the centre, towards the light.
      l = std::fmin(l, 1.0f);
      img.SetPixel(x, y, {l, l, l * 1.04f, 1});
    }
  auto s = std::make_shared<engine::Sprite>();
  s->texture = std::make_shared<engine::Texture>(std::move(img));
  s->textureSize = {static_cast<float>(n), static_cast<float>(n)};
  s->rect = {0, 0, static_cast<float>(n), static_cast<float>(n)};
  return s;
}

engine::UiStyle Style() {
  engine::UiStyle style;
  style.panel = engine::UiSprites::Panel();
  style.knob = engine::UiSprites::Knob();
  style.checkmark = engine::UiSprites::Checkmark();
  style.text = Valeurs::kTexte;
  return style;
}

SceneObject& Titre(engine::UiBuilder& ui, SceneObject& parent, const std::string& nom) {
  engine::Text& t = ui.Label(parent, nom, "", {100, 30});
  t.SetColor(Valeurs::kTitre);
  return t.object();
}

}  // namespace

ChoixBoules& ChoixBoulesEcran::Build(engine::Engine& e, SceneObject& main, SceneObject& ia) {
  // The click listeners below hold a reference to this component, so it must outlive the buttons.
  ChoixBoules& choix = main.AddComponent<ChoixBoules>();
  choix.IA = &ia;
  engine::UiBuilder ui(Style());
  SceneObject& canvas = engine::UiBuilder::Canvas(e, "CanvasChoix");

  SceneObject& fond = ui.Panel(canvas, "ChoixBoules", {100, 100}, Valeurs::kFond).object();
  choix.UIChoix[0] = &fond;
  choix.UIChoix[1] = &Titre(ui, fond, "Titre");
  for (int k = 0; k < JeuxDeBoules::kJeux; ++k) {
    engine::Button& rang = ui.MakeButton(fond, "Jeu" + std::to_string(k), "", {100, 30});
    // The label is the panel's own widget, the button's own text stays empty.
    rang.object().transform().GetChild(0)->object().SetActive(false);
    engine::UiImage& icone = ui.Panel(rang.object(), "Icone", {30, 30}, {1, 1, 1, 1});
    icone.SetSprite(Icone(k + 1));
    // The icon lies over its row and would otherwise catch the pointer in the button's place.
    icone.SetRaycastTarget(false);
    engine::Text& label = ui.Label(rang.object(), "Label", "", {100, 30});
    label.SetAlignment(engine::TextAnchor::MiddleLeft);
    // The same 2 + 3k that Replace uses; a change to one must be made in the other.
    const std::size_t i = 2 + 3 * static_cast<std::size_t>(k);
    choix.UIChoix[i] = &rang.object();
    choix.UIChoix[i + 1] = &icone.object();
    choix.UIChoix[i + 2] = &label.object();
    // The adjustable set needs its gauges first, so its row opens the second panel instead of
    // answering. The other rows copy k, because the loop variable is gone by the time of a click.
    if (k == JeuxDeBoules::kJeuReglable)
      rang.onClick().AddListener([&choix] { choix.AfficheRegleSpeciale(); });
    else
      rang.onClick().AddListener([&choix, k] { choix.RetourChoixBoule(k); });
  }

  SceneObject& special = ui.Panel(canvas, "ReglageSpeciale", {100, 100}, Valeurs::kFond).object();
  auto& r = choix.ReglageSpeciale;
  r[0] = &special;
  r[1] = &Titre(ui, special, "Titre");
  // Fills three slots in a row, label, slider and handle, so a gauge started at 2 ends at 4 and
  // the next must start at 5.
  const auto jauge = [&](std::size_t i, const char* nom, float min, float max) -> engine::Slider& {
    r[i] = &Titre(ui, special, std::string("Label") + nom);
    engine::Slider& s = ui.MakeSlider(special, nom, {100, 20});
    s.SetMinValue(min);
    s.SetMaxValue(max);
    r[i + 1] = &s.object();
    r[i + 2] = &s.handleRect()->object();
    return s;
  };
  choix.SlMasse = &jauge(2, "Masse", Valeurs::kMasseMin, Valeurs::kMasseMax);
  choix.SlDurete = &jauge(5, "Durete", Valeurs::kDureteMin, Valeurs::kDureteMax);
  r[8] = &Titre(ui, special, "Texte");
  engine::Button& ok = ui.MakeButton(special, "Ok", "", {100, 30});
  ok.onClick().AddListener([&choix] { choix.RetourReglageSpecial(); });
  r[9] = &ok.object();
  // Unlike the rows, OK keeps the button's built-in label, its first child, and Replace writes the
  // text there.
  r[10] = &ok.object().transform().GetChild(0)->object();

  // Slots are switched one by one, as MontreChoix and MontreSpeciale do when they show them. There
  // is no test for an empty slot here, so the code above must have filled both arrays completely.
  for (const auto& o : choix.UIChoix) o->SetActive(false);
  for (const auto& o : choix.ReglageSpeciale) o->SetActive(false);
  return choix;
}

}  // namespace game
