/*
 * Builds the settings page and the widgets it spawns: language button, render-scale panel,
 * sliders, colour switch, check box and the two control choices. Register ties each name to a
 * builder, and those with pictures share one Dessins drawn at the first need. The page object
 * carries the components that run it, including the gesture demonstration, and receives its
 * pictures and offsets before it is returned. Widgets are found by child number, so the order in
 * which parts are created must be kept.
 */
#include "menu/modeles_reglages.h"

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_sprites.h"
#include "menu/modeles_langue.h"
#include "menu/pieces_menu.h"
#include "menu/prefs_menu.h"
#include "menu/test_gyro_menu.h"
#include "menu/ui_menu5.h"
#include "play/art_commun.h"
#include "play/art_jeu.h"
#include "play/dessins_panneau.h"
#include "play/gyro.h"
#include "play/play_main.h"

namespace game {

using engine::Color;
using engine::SceneObject;
using Sprite = std::shared_ptr<const engine::Sprite>;

namespace {

// Adds a default white tint to the shared helper, which leaves a picture in its own colours.
engine::UiImage& Image(SceneObject& parent, const char* nom, const Sprite& sprite, Color couleur = {1, 1, 1, 1}) {
  return PiecesMenu::Image(parent, nom, sprite, couleur);
}

engine::Text& Texte(SceneObject& parent, const char* nom) {
  engine::Text& t = PiecesMenu::Texte(parent, nom, {1, 1, 1, 1});
  t.SetAlignment(engine::TextAnchor::MiddleCenter);
  return t;
}

SceneObject& Bouton(engine::Engine& e, const std::string& nom, const Sprite& sprite) {
  return PiecesMenu::Bouton(e, nom, sprite, {1, 1, 1, 1});
}

// At this rate one pass through the 25 pictures of a gesture takes 25 / 24, about 1.04 seconds.
constexpr float kImagesParSeconde = 24;
constexpr int kImagesDemo = 25;
// The render-scale slider: tenths of the full resolution.
constexpr float kPerfMin = 1, kPerfMax = 10;

// Drawn at the first spawn of the page and shared by every copy.
struct Dessins {
  Sprite plaque, panneau, boule, checks[2], cible, pointeur, drapeaux[4];
  std::shared_ptr<engine::Texture> vue;
  PlayMain::Images tactile, gyro;

  void Prepare() {
    // The plate marks the set as drawn; pictures added later belong below this line.
    if (plaque) return;
    plaque = ArtCommun::Plaque({0.45f, 0.47f, 0.52f, 1});
    panneau = ArtJeu::Panneau();
    boule = ArtJeu::Boule();
    checks[0] = DessinsPanneau::Check(false);
    checks[1] = DessinsPanneau::Check(true);
    cible = DessinsPanneau::Cible();
    pointeur = DessinsPanneau::Pointeur();
    // Indexed by language number, the order the flag buttons and the page's own array follow.
    for (int i = 0; i < 4; ++i) drapeaux[i] = ModelesLangue::Drapeau(i);
    vue = ArtCommun::Decor(0);
    // The flag picks the gesture: true for touch, false for the gyroscope. Both get the same
    // number of pictures.
    tactile = DessinsPanneau::Geste(true, kImagesDemo);
    gyro = DessinsPanneau::Geste(false, kImagesDemo);
  }
};

// Builds the slider under a throwaway holder, as the UI builder needs a parent, then frees it from
// there. The returned reference stays valid; the caller places the object.
engine::Slider& Curseur(engine::Engine& e, const char* nom, float min, float max, bool entiers) {
  SceneObject& porteur = e.CreateObject("porteur");
  engine::Slider& s = engine::UiBuilder().MakeSlider(porteur, nom, {300, 40});
  PiecesMenu::SansParent(porteur, s.object());
  s.SetMinValue(min);
  s.SetMaxValue(max);
  s.SetWholeNumbers(entiers);
  return s;
}

// The current flag (child 0), then the three flag buttons of the list,
// each showing its flag as child 0; the list stands right of the button.
SceneObject& BoutonLangues(engine::Engine& e, Dessins& d) {
  d.Prepare();
  SceneObject& o = Bouton(e, ModelesReglages::kBoutonLangues, d.plaque);
  // With the pivot at the left middle, a wider button grows to the right and its left edge stays
  // put.
  engine::RectTransform::Of(o).SetPivot({0, 0.5f});
  Image(o, "Drapeau", d.drapeaux[0]);
  // Four languages make one current flag and three to choose from. The starting state is that of
  // language 0, with 1 to 3 in the list; the page holds all the flags to change them.
  for (int i = 1; i <= 3; ++i) {
    SceneObject& b = Bouton(e, "Langue" + std::to_string(i), d.plaque);
    // False keeps the local placement instead of the place on screen, so the button takes its
    // position from its new parent.
    b.transform().SetParent(&o.transform(), false);
    engine::RectTransform::Of(b).SetAnchors({0, 0.5f}, {0, 0.5f});
    Image(b, "Drapeau", d.drapeaux[i]);
  }
  return o;
}

// A plate whose first child is the render-scale slider with its labels
// (3 "Vitesse", 4 the value, 5 the explanation) and a picture (6).
SceneObject& PanneauPerf(engine::Engine& e, Dessins& d) {
  d.Prepare();
  SceneObject& o = e.CreateObject(ModelesReglages::kPanneauPerf);
  engine::RectTransform::Of(o);
  engine::UiImage& fond = o.AddComponent<engine::UiImage>();
  fond.SetSprite(d.panneau);
  fond.SetType(engine::UiImage::Type::Sliced);
  engine::Slider& s = Curseur(e, "SliderPerf", kPerfMin, kPerfMax, true);
  // Starts at 10 tenths, the full resolution. The range has been set by then, so the value lies
  // within it, and no change is announced.
  s.SetValueWithoutNotify(kPerfMax);
  SceneObject& curseur = s.object();
  curseur.transform().SetParent(&o.transform(), false);
  PrefsMenu& prefs = curseur.AddComponent<PrefsMenu>();
  // The fixed label has no box of its own: it runs over its point.
  engine::Text& vitesse = Texte(curseur, "Vitesse");
  vitesse.SetHorizontalOverflow(engine::Text::HorizontalOverflow::Overflow);
  vitesse.SetVerticalOverflow(engine::Text::VerticalOverflow::Overflow);
  // These become children 4 and 5: the slider's own parts take 0 to 2 and "Vitesse" is 3.
  for (const char* nom : {"Valeur", "Explication"}) Texte(curseur, nom).SetBestFit(true);
  engine::RectTransform& vue = engine::UiBuilder::Rect(curseur, "Vue", {});
  engine::RawImage& image = vue.object().AddComponent<engine::RawImage>();
  image.SetTexture(d.vue);
  image.SetRaycastTarget(false);
  // The listener keeps a reference to a component of the slider's own object, so the two go
  // together. The new value is not passed on.
  s.onValueChanged().AddListener([&prefs](float) { prefs.RetourSliderPerf(); });
  // Child 5 is "Explication". A part added before it would make this point at another object.
  prefs.textFPS = &curseur.transform().GetChild(5)->object();
  return o;
}

// The white-or-black switch: track (0), fill area (1), a frame (2), the
// handle area (3) with its handle, and the ball either side (4, 5).
SceneObject& SliderCouleur(engine::Engine& e, Dessins& d) {
  // Assembled by hand rather than with MakeSlider, because the parts need the particular order
  // given above.
  d.Prepare();
  SceneObject& o = e.CreateObject(ModelesReglages::kSliderCouleur);
  engine::RectTransform::Of(o);
  engine::Slider& s = o.AddComponent<engine::Slider>();
  engine::UiImage& piste = Image(o, "Background", engine::UiSprites::Panel(), {0.2f, 0.2f, 0.2f, 1});
  engine::RectTransform::Of(piste.object()).SetSizeDelta({60, 12});
  // Never handed to the slider as its fill: the empty rect holds place 1.
  engine::RectTransform& remplie = engine::UiBuilder::Rect(o, "Fill Area", {});
  engine::UiBuilder::Stretch(remplie);
  // Without picture and fully transparent, it is there to keep the handle area at 3 and the balls
  // at 4 and 5.
  Image(o, "Cadre", nullptr, {0, 0, 0, 0});
  engine::RectTransform& zone = engine::UiBuilder::Rect(o, "Handle Slide Area", {});
  engine::UiBuilder::Stretch(zone);
  engine::UiImage& poignee = Image(zone.object(), "Handle", engine::UiSprites::Knob());
  Image(o, "Blanche", d.boule);
  // The same ball darkened by a grey tint of 144 / 255, about 0.56, stands for the black one.
  Image(o, "Noire", d.boule, {144 / 255.0f, 144 / 255.0f, 144 / 255.0f, 1});
  // The track and the handle take the presses.
  piste.SetRaycastTarget(true);
  poignee.SetRaycastTarget(true);
  s.SetHandleRect(&engine::RectTransform::Of(poignee.object()));
  s.SetTargetGraphic(&poignee);
  s.SetMinValue(0);
  s.SetMaxValue(1);
  // Whole numbers between 0 and 1 leave two positions, which turns the slider into a switch.
  s.SetWholeNumbers(true);
  return o;
}

// A large choice of the mode panel: label (0), demonstration picture (1),
// check mark (2).
SceneObject& Choix(engine::Engine& e, Dessins& d, const char* nom) {
  d.Prepare();
  SceneObject& o = Bouton(e, nom, d.plaque);
  Texte(o, "Text").SetBestFit(true);
  // Empty at first; the pictures of the demonstration are held by the page's PlayMain.
  Image(o, "Demo", nullptr);
  Image(o, "Check", d.checks[0]);
  return o;
}

SceneObject& Page(engine::Engine& e, Dessins& d) {
  d.Prepare();
  SceneObject& o = e.CreateObject(ModelesReglages::kPage);
  engine::UiBuilder::Stretch(engine::RectTransform::Of(o));
  UiMenu5& page = o.AddComponent<UiMenu5>();
  // The page's array sets the count and must not exceed the four flags drawn.
  for (std::size_t i = 0; i < page.drap.size(); ++i) page.drap[i] = d.drapeaux[i];
  page.Apercus = {d.boule};
  page.CheckOff = d.checks[0];
  page.CheckOn = d.checks[1];
  page.Cible = d.cible;
  page.Point = d.pointeur;
  page.decalageBoules = ModelesReglages::kDecalageBoules;
  page.decalageLangues = ModelesReglages::kDecalageLangues;
  page.decalageOptions = ModelesReglages::kDecalageOptions;
  o.AddComponent<TestGyroMenu>();
  o.AddComponent<Gyro>();
  // Both gesture sequences go to one player on the page object, so the demonstration lives and
  // ends with the page.
  PlayMain& demo = o.AddComponent<PlayMain>();
  demo.ips = kImagesParSeconde;
  demo.imgTactile = d.tactile;
  demo.imgGyro = d.gyro;
  return o;
}

}  // namespace

void ModelesReglages::Register(engine::Engine& engine) {
  // Shared by the lambdas below and kept alive by them after this method returns.
  auto dessins = std::make_shared<Dessins>();
  auto& t = engine.templates();
  t.Register(kPage, [dessins](engine::Engine& e) -> SceneObject& { return Page(e, *dessins); });
  for (const char* nom : kApercus)
    t.Register(nom, [dessins, nom](engine::Engine& e) -> SceneObject& {
      // Needed before the ball is read: a preview may be spawned before the page or any other
      // drawn widget. The name is held as a pointer into kApercus, whose strings last for the
      // whole run.
      dessins->Prepare();
      return Bouton(e, nom, dessins->boule);
    });
  t.Register(kBoutonLangues, [dessins](engine::Engine& e) -> SceneObject& { return BoutonLangues(e, *dessins); });
  t.Register(kPanneauPerf, [dessins](engine::Engine& e) -> SceneObject& { return PanneauPerf(e, *dessins); });
  t.Register(kBoutonCheck, [dessins](engine::Engine& e) -> SceneObject& {
    // The box starts unticked, as picture 0 is the empty one.
    dessins->Prepare();
    return Bouton(e, kBoutonCheck, dessins->checks[0]);
  });
  // Volume runs continuously from 0 to 1 and uses no shared picture, so the lambda captures
  // nothing.
  t.Register(kSliderVolume, [](engine::Engine& e) -> SceneObject& { return Curseur(e, kSliderVolume, 0, 1, false).object(); });
  t.Register(kSliderJauge, [](engine::Engine& e) -> SceneObject& {
    // The page sizes the handle area itself: it stands on the slider's centre.
    SceneObject& o = Curseur(e, kSliderJauge, 0, 1, false).object();
    // Child 2 of a slider made by the UI builder is its handle area. Anchored to a single point,
    // it no longer stretches with the slider and keeps the size it is given.
    engine::RectTransform& zone = engine::RectTransform::Of(o.transform().GetChild(2)->object());
    zone.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    zone.SetAnchoredPosition({0, 0});
    return o;
  });
  t.Register(kSliderCouleur, [dessins](engine::Engine& e) -> SceneObject& { return SliderCouleur(e, *dessins); });
  t.Register(kChoixTactile, [dessins](engine::Engine& e) -> SceneObject& { return Choix(e, *dessins, kChoixTactile); });
  t.Register(kChoixGyro, [dessins](engine::Engine& e) -> SceneObject& { return Choix(e, *dessins, kChoixGyro); });
}

}  // namespace game
