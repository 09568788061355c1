/*
 * Ties a slider to the render scale, with a value label, an explanation and a preview picture.
 * Lance loads the stored scale into the slider and lays the panel out; RetourSliderPerf goes the
 * other way, from the slider to the label, the renderer and the stored value. Slider units are
 * tenths, so 8 means a scale of 0.8.
 */
#include "menu/prefs_menu.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/float_text.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "play/widgets.h"
#include "profile/progression.h"
#include "profile/traductions.h"

namespace game {

using engine::Log;

namespace {

// Child indices under the slider's object: the template must keep this order, or texts and sizes
// land on the wrong objects.
constexpr int kVitesse = 3, kValeur = 4, kExplication = 5, kVue = 6;
constexpr int kCapTexte = 4;  // font-size table entry of the labels

std::string Libelle(float echelle) {
  return Traductions::Texte(PrefsMenu::kTexteValeur) + engine::FloatText::Shortest(echelle);
}

void Ecrit(engine::SceneObject* o, const std::string& texte) {
  if (auto* t = o ? o->GetComponent<engine::Text>() : nullptr) t->SetText(texte);
}

}  // namespace

// A 100 x 200 rectangle gives {0.25, 0, 0.5, 1}, the middle half of the width; 1800 x 300 gives
// about {0, 0.417, 1, 0.167}, a middle band. A square takes the full texture.
engine::Rect PrefsMenu::Fenetre(float w, float h) {
  const float r = w / h;
  if (r < 1) return {(1 - r) * 0.5f, 0, r, 1};
  return {0, (1 - h / w) * 0.5f, 1, h / w};
}

void PrefsMenu::Lance() {
  sl_Perf = GetComponent<engine::Slider>();
  // A damaged stored scale is shown as the one the renderer took; the key
  // stays as it is until the player moves the slider.
  const float echelle = Progression::RenderScaleRendu(Progression::RenderScale);
  if (echelle != Progression::RenderScale)
    Log::Warning("stored render scale ", Progression::RenderScale, " shown as ", echelle);
  if (sl_Perf) sl_Perf->SetValueWithoutNotify(echelle * 10);
  // Place returns early unless this flag is set, so it is computed first.
  MenuPrincipal = engine().activeScene().name == "menu";
  Place();
}

void PrefsMenu::Place() {
  Log::Info("Place prefs");
  if (!MenuPrincipal) return;
  const engine::Vec2 e = engine().screen().size();
  const float W = e.x, H = e.y, C = W - 0.2f * H;
  game::Place(&object(), {C, 0.06f * H}, {0, -0.08f * H});
  if (engine::SceneObject* poignee = Enfant(Enfant(&object(), 2), 0))
    engine::RectTransform::Of(*poignee).SetSizeDelta({0.06f * H, 0});
  engine::SceneObject* vitesse = Enfant(&object(), kVitesse);
  Ecrit(vitesse, "Vitesse");
  game::Place(vitesse, {0, 0}, {-0.25f * C, 0.02f * H});
  engine::SceneObject* valeur = Enfant(&object(), kValeur);
  Ecrit(valeur, Libelle(Progression::RenderScaleRendu(Progression::RenderScale)));
  game::Place(valeur, {W - 0.11f * H, 0.05f * H}, {0, 0.07f * H});
  const int cap = Progression::fs[kCapTexte];
  Police(vitesse, cap, false);
  Police(valeur, cap, true);
  Ecrit(textFPS.get(), Traductions::Texte(kTexteExplication));
  Police(textFPS.get(), cap, true);
  game::Place(textFPS, {W - 0.18f * H, 0.2f * H}, {0, -0.15f * H});
  engine::SceneObject* vue = Enfant(&object(), kVue);
  game::Place(vue, {C, 0.3f * H}, {0, 0.27f * H});
  if (auto* raw = vue ? vue->GetComponent<engine::RawImage>() : nullptr) {
    // Read after the picture is placed: the texture window follows the size just given to it.
    const engine::Rect r = engine::RectTransform::Of(*vue).rect();
    raw->SetUvRect(Fenetre(r.width, r.height));
  }
}

void PrefsMenu::RetourSliderPerf() {
  if (!sl_Perf) return;
  const float v = sl_Perf->value() * 0.1f;
  Ecrit(Enfant(&object(), kValeur), Libelle(v));
  // The renderer gets the scale passed through RenderScaleRendu, while the label and the setter
  // below take the slider's own.
  if (auto* renderer = engine().GetSystem<engine::Renderer>()) renderer->SetRenderScale(Progression::RenderScaleRendu(v));
  Progression::SetRenderScale(v);
}

}  // namespace game
