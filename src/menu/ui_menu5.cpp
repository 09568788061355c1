/*
 * Builds the settings page and writes each change straight to the profile, or to the settings
 * store for the language. Besides the plain page there are the performance panel (ModePerf), the
 * unfolded flags (ModeLangue) and the choice of control mode; they take turns by showing and
 * hiding ranges of slot numbers, so the order of the slots matters. The two gauges are moved by a
 * tween, and its steps pass through the slider listeners into the profile like the player's own
 * moves. A rebuild therefore ends the tween before it reloads anything.
 */
#include "menu/ui_menu5.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "menu/menu_principal.h"
#include "menu/modeles_langue.h"
#include "menu/modeles_menu.h"
#include "menu/modeles_reglages.h"
#include "menu/prefs_menu.h"
#include "menu/test_gyro_menu.h"
#include "play/jeux_de_boules.h"
#include "play/play_main.h"
#include "play/widgets.h"
#include "profile/device_services.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"
#include "profile/traductions.h"

namespace game {

using engine::Log;
using engine::Vec2;

namespace {

constexpr int kTexteRetour = 30, kTexteTitre = 26, kTexteCigales = 27, kTexteVoix = 28, kTexteVibrations = 29,
              kTexteJeu1 = 67, kTexteSpecial = 71, kTexteTir = 72, kTextePointe = 73, kTexteModeGyro = 93,
              kTexteModeTactile = 94, kTexteGyro = 95, kTexteTactile = 96, kTexteQualite = 140;
// The flags use it too: Place limits them to this height.
constexpr float kHauteurBouton = 0.08f;  // the performance and control-mode buttons, in screen heights
constexpr engine::Color kBlanc{1, 1, 1, 1}, kGris{144 / 255.0f, 144 / 255.0f, 144 / 255.0f, 1};
constexpr const char* kVrai = "True";
constexpr const char* kFaux = "False";

// Null in, null out: an empty slot or a missing child passes through the helpers below without a
// test at each call.
template <class T>
T* De(engine::SceneObject* o) {
  return o ? o->GetComponent<T>() : nullptr;
}

void Dimensionne(engine::SceneObject* o, Vec2 taille) {
  if (o) engine::RectTransform::Of(*o).SetSizeDelta(taille);
}

void Pivot(engine::SceneObject* o, Vec2 pivot) {
  if (o) engine::RectTransform::Of(*o).SetPivot(pivot);
}

Vec2 Position(engine::SceneObject* o) { return o ? engine::RectTransform::Of(*o).anchoredPosition() : Vec2{}; }

void Ecrit(engine::SceneObject* o, const std::string& texte) {
  if (auto* t = De<engine::Text>(o)) t->SetText(texte);
}

void Aligne(engine::SceneObject* o, engine::TextAnchor a) {
  if (auto* t = De<engine::Text>(o)) t->SetAlignment(a);
}

void MetSprite(engine::SceneObject* o, const UiMenu5::Sprite& s) {
  if (auto* i = De<engine::UiImage>(o)) i->SetSprite(s);
}

void Teinte(engine::SceneObject* o, engine::Color c) {
  if (auto* i = De<engine::UiImage>(o)) i->SetColor(c);
}

engine::Slider* Curseur(engine::SceneObject* o) { return De<engine::Slider>(o); }

// The handle of a slider: the first child of its handle area (child k).
engine::SceneObject* Poignee(engine::SceneObject* slider, int k) { return Enfant(Enfant(slider, k), 0); }

// Null when the device services are not there, so callers have to test the result.
engine::SettingsStore* Store(engine::Engine& e) {
  DeviceServices* services = DeviceServices::Of(e);
  return services ? &services->store() : nullptr;
}

}  // namespace

// An index outside Uis gives null, so a call made before Generate has sized the slots does
// nothing.
engine::SceneObject* UiMenu5::Slot(int i) const {
  return i >= 0 && static_cast<std::size_t>(i) < Uis.size() ? Uis[static_cast<std::size_t>(i)].get() : nullptr;
}

void UiMenu5::Montre(int i, bool on) const {
  if (engine::SceneObject* o = Slot(i)) o->SetActive(on);
}

// k is not checked: it has to be a valid index of Progression::fs. This page uses 1, 3 and 4.
int UiMenu5::Cap(int k) const { return Progression::fs[static_cast<std::size_t>(k)]; }

void UiMenu5::ClicSon() {
  if (auto* s = MenuPrincipal::Sons ? MenuPrincipal::Sons->GetComponent<SonsManageur>() : nullptr) s->PlayClick();
}

void UiMenu5::Construit() {
  // A tween still running is brought to its end first, while its sliders exist: they pass the
  // final gauges on to the profile.
  FinTween();
  Progression::Load();
  // Read before the page is built, since SetTextes, reached from Generate through Place, selects
  // this set.
  boules = Progression::Boule;
  // Counted down because each immediate destruction shortens the list of children.
  for (int i = object().transform().childCount() - 1; i >= 0; --i)
    engine().DestroyImmediate(object().transform().GetChild(i)->object());
  UiMenu::Construit();
  MAJReglages();
  SelectBoules(boules);
  SetMode();
  FirstSliderCouleurBoules();
  ModeLangue = false;
  ModePerf = false;
}

void UiMenu5::Generate() {
  Uis.assign(kSlots, {});
  // Returns the spawned object, or null, so that a caller can go on to its children.
  auto bouton = [this](int i, const char* modele, auto action) -> engine::SceneObject* {
    engine::SceneObject* o = Spawn(i, modele);
    if (auto* b = De<engine::Button>(o)) b->onClick().AddListener(action);
    return o;
  };
  // The listener drops the value it receives: each action reads its slider again. Null comes back
  // when the template or its slider is missing.
  auto curseur = [this](int i, const char* modele, auto action) -> engine::Slider* {
    engine::Slider* s = Curseur(Spawn(i, modele));
    if (s) s->onValueChanged().AddListener([action](float) { action(); });
    return s;
  };
  Spawn(kCadre, ModelesMenu::kFondReglages);
  Garde(kMilieu, kCadre, 0);
  Garde(kInterieur, kMilieu, 0);
  bouton(kRetour, ModelesMenu::kButtonRetour, [this] { Clic(1); });
  Garde(kLibelleRetour, kRetour, 0);
  Spawn(kBandeTitre, ModelesMenu::kImageNoire);
  Spawn(kTitre, ModelesMenu::kTexte);
  Spawn(kPanneauBoules, ModelesMenu::kImageNoire);
  // The bands keep their rounded corners at any length.
  for (const int i : {kBandeTitre, kPanneauBoules})
    if (auto* bande = De<engine::UiImage>(Slot(i))) bande->SetType(engine::UiImage::Type::Sliced);
  // Spawned before the previews, so that it is drawn behind the one it marks.
  Spawn(kAnneau, ModelesMenu::kSelecteur);
  for (int j = 1; j <= 5; ++j)
    bouton(kApercu1 + j - 1, ModelesReglages::kApercus[j - 1], [this, j] {
      SelectBoules(j);
      ClicSon();
    });
  Spawn(kNomJeu, ModelesMenu::kTexte);
  if (engine::SceneObject* langues = bouton(kLangues, ModelesReglages::kBoutonLangues, [this] {
        RetourLangues();
        ClicSon();
      }))
    for (int k = 1; k <= 3; ++k)
      if (auto* b = De<engine::Button>(Enfant(langues, k))) {
        // The listener hands over the flag's image and not a language number, because
        // UpdateTexDrap moves the pictures between the buttons; ChangeLangue reads the language
        // from the sprite shown at the time of the click.
        engine::Ref<engine::SceneObject> drapeau = Enfant(Enfant(langues, k), 0);
        b->onClick().AddListener([this, drapeau] { ChangeLangue(drapeau.get()); });
      }
  bouton(kBoutonPerf, ModelesMenu::kButtonRetour, [this] {
    RetourPerformances();
    ClicSon();
  });
  Spawn(kPerf, ModelesReglages::kPanneauPerf);
  for (const int i : {kCigalesTitre, kVoixTitre, kVibrationsTitre}) Spawn(i, ModelesMenu::kTexte);
  curseur(kCigales, ModelesReglages::kSliderVolume, [this] { ChangeCigales(); });
  curseur(kVoix, ModelesReglages::kSliderVolume, [this] { ChangeVoix(); });
  bouton(kVibrations, ModelesReglages::kBoutonCheck, [this] { ClicSetReglages(2); });
  Spawn(kTirTitre, ModelesMenu::kTexte);
  Spawn(kPointeTitre, ModelesMenu::kTexte);
  // The gauges show the stored values before anything listens to them.
  for (const int i : {kTir, kPointe}) {
    engine::Slider* s = Curseur(Spawn(i, ModelesReglages::kSliderJauge));
    if (!s) continue;
    s->SetValue(i == kTir ? Progression::JaugeTir : Progression::JaugePointe);
    s->onValueChanged().AddListener([this, i](float) { i == kTir ? ChangeTir() : ChangePointe(); });
  }
  if (engine::SceneObject* mode = bouton(kMode, ModelesMenu::kButtonRetour, [this] { RetourMode(true); }))
    mode->SetName("MODE");
  bouton(kTactile, ModelesReglages::kChoixTactile, [this] { SelectTactile(); });
  bouton(kGyro, ModelesReglages::kChoixGyro, [this] { SelectGyro(); });
  curseur(kCouleur, ModelesReglages::kSliderCouleur, [this] { RetourCouleurBoules(); });
  Place();
}

// The button's own picture again over it, sliced and hollow: its outline.
void UiMenu5::Contour(int i) {
  engine::SceneObject* b = Slot(i);
  auto* image = De<engine::UiImage>(b);
  if (!image) return;
  engine::SceneObject& o = engine().CreateObject("Contour", b);
  engine::UiBuilder::Stretch(engine::RectTransform::Of(o));
  engine::UiImage& contour = o.AddComponent<engine::UiImage>();
  contour.SetSprite(image->sprite());
  contour.SetType(engine::UiImage::Type::Sliced);
  contour.SetFillCenter(false);
  // The outline covers the whole button, so it has to leave the pointer to the button underneath.
  contour.SetRaycastTarget(false);
}

void UiMenu5::Place() {
  UiMenu::Place();
  const Vec2 e = Ecran();
  // L is the common length of the title band, the ball panel and the control-mode button.
  const float W = e.x, H = e.y, L = W - 0.11f * H;
  const float dL = decalageLangues * H, dO = decalageOptions * H, dB = decalageBoules * H;
  PlaceCadre(false);
  game::Place(Slot(kRetour), {0.5f * W, 0.06f * H}, {0, -0.4f * H});
  game::Place(Slot(kBandeTitre), {L, 0.04f * H}, {0, 0.42f * H});
  game::Place(Slot(kTitre), {0.5f * W - 0.06f * H, 0.04f * H}, {0, 0.42f * H});
  // A first position only: SelectBoules, called from SetTextes below, moves the ring to the chosen
  // preview.
  game::Place(Slot(kAnneau), {0.075f * H, 0.075f * H}, Position(Slot(kApercu1)));
  game::Place(Slot(kNomJeu), {0.2f * H, 0.08f * H}, {0, 0.29f * H + dB});
  Pivot(Slot(kNomJeu), {0, 0.5f});
  Aligne(Slot(kNomJeu), engine::TextAnchor::MiddleLeft);

  // On a wide screen the flag keeps to the height of the button beside it,
  // clear of the sliders above and below its row.
  const float r = std::min(0.25f * L - 0.01f * H, 2 * kHauteurBouton * H);
  // r is a flag's width and r / 2 its height. For W = 1080 and H = 1920, L is 868.8 and r =
  // min(198, 307.2) = 198, set by the width. For W = 1920 and H = 1080, r = min(439.5, 172.8) =
  // 172.8, and the flag is 86.4 high, exactly 0.08 H.
  engine::SceneObject* langues = Slot(kLangues);
  game::Place(langues, {r, r / 2}, {-0.5f * L, dL - 0.02f * H});
  // Neighbours are r + 0.0125 H apart, so flags r wide keep a gap of 0.0125 H.
  for (int k = 1; k <= 3; ++k)
    game::Place(Enfant(langues, k), {r, r / 2}, {k * r + r / 2 + k * 0.0125f * H, 0});
  for (int k = 0; k <= 3; ++k) {
    engine::SceneObject* drapeau = k == 0 ? Enfant(langues, 0) : Enfant(Enfant(langues, k), 0);
    Dimensionne(drapeau, {r - 0.01f * H, r / 2 - 0.01f * H});
  }
  // The pivot set on the next line makes 0.5 L the button's right end; its left end then falls at
  // -0.5 L + r + 0.02 H, which leaves the flag's width free at the start of the row.
  game::Place(Slot(kBoutonPerf), {L - r - 0.02f * H, kHauteurBouton * H}, {0.5f * L, Position(langues).y});
  Pivot(Slot(kBoutonPerf), {1, 0.5f});
  Contour(kBoutonPerf);

  game::Place(Slot(kCigales), {0.5f * W, 0.04f * H}, {0, dO - 0.09f * H});
  game::Place(Slot(kVoix), {0.5f * W, 0.04f * H}, {0, dO - 0.17f * H});
  for (const int i : {kCigales, kVoix}) Dimensionne(Poignee(Slot(i), 2), {0.04f * H, 0});
  game::Place(Slot(kVibrations), {0.06f * H, 0.06f * H}, {-0.25f * W - 0.02f * H, dO - 0.23f * H});
  Pivot(Slot(kVibrations), {0, 0.5f});
  game::Place(Slot(kCigalesTitre), {0.5f * W - 0.04f * H, 0.03f * H}, {0, dO - 0.05f * H});
  game::Place(Slot(kVoixTitre), {0.5f * W - 0.04f * H, 0.03f * H}, {0, dO - 0.13f * H});
  // Pivoted on its left edge, the label starts 0.01 H after the box: the box runs from -0.25 W -
  // 0.02 H to -0.25 W + 0.04 H, the label from -0.25 W + 0.05 H.
  game::Place(Slot(kVibrationsTitre), {0.5f * W - 0.04f * H, 0.03f * H}, {-0.25f * W + 0.05f * H, dO - 0.23f * H});
  Pivot(Slot(kVibrationsTitre), {0, 0.5f});
  for (const int i : {kCigalesTitre, kVoixTitre, kVibrationsTitre}) Aligne(Slot(i), engine::TextAnchor::MiddleCenter);

  // Raised into the space under the title, so that the panel below can hold
  // every group down to the vibration box.
  game::Place(Slot(kMode), {L, kHauteurBouton * H}, {0, 0.3f * H});
  Dimensionne(Enfant(Slot(kMode), 0), {L - 0.05f * H, 0.03f * H});
  Contour(kMode);

  // The mode panel's two choices.
  const Vec2 choix{W - 0.15f * H, 0.3f * H};
  // The centres are 0.38 H apart and each choice is 0.3 H high, so 0.08 H stays free between them.
  game::Place(Slot(kTactile), choix, {0, 0.18f * H});
  game::Place(Slot(kGyro), choix, {0, -0.2f * H});
  for (const int i : {kTactile, kGyro}) {
    engine::SceneObject* b = Slot(i);
    // Offsets count from the choice's centre: the check box has its centre 0.04 H in from the left
    // and top edges and, being 0.07 H wide, keeps a margin of 0.005 H.
    game::Place(Enfant(b, 2), {0.07f * H, 0.07f * H}, {0.04f * H - choix.x / 2, choix.y / 2 - 0.04f * H});
    game::Place(Enfant(b, 0), {choix.x - 0.1f * H, 0.07f * H}, {0.025f * H, choix.y / 2 - 0.04f * H});
    game::Place(Enfant(b, 1), {0.28f * H, 0.14f * H}, {0, -0.02f * H});
  }
  // PlayMain has to know the two demonstration areas before RetourMode asks it to show anything.
  if (auto* demo = GetComponent<PlayMain>()) {
    demo->Ui_tactile = Enfant(Slot(kTactile), 1);
    demo->Ui_Gyro = Enfant(Slot(kGyro), 1);
  }
  // Sliced images scale their borders by this value; tying it to H keeps the rounded corners in
  // proportion to the page.
  if (engine::SceneObject* canvas = engine().Find("Canvas"))
    if (auto* scaler = canvas->GetComponent<engine::CanvasScaler>()) scaler->SetReferencePixelsPerUnit(0.08f * H);
  SetTextes();
}

// Writes the words and fonts, and also returns the page to its plain state: the performance panel
// is scaled to zero, the two mode choices are hidden and the flags folded. The mode button gets
// only its font here; its words come from SetMode.
void UiMenu5::SetTextes() {
  Log::Info("Set textes ", object().name(), " lang ", Traductions::Langue());
  SelectBoules(boules);
  const auto T = [](int k) { return Traductions::Texte(k); };
  Ecrit(Slot(kLibelleRetour), T(kTexteRetour));
  Ecrit(Slot(kTitre), T(kTexteTitre));
  Ecrit(Slot(kCigalesTitre), T(kTexteCigales));
  Ecrit(Slot(kVoixTitre), T(kTexteVoix));
  Ecrit(Slot(kVibrationsTitre), T(kTexteVibrations));
  Ecrit(Slot(kTirTitre), T(kTexteTir));
  Ecrit(Slot(kPointeTitre), T(kTextePointe));
  engine::SceneObject* qualite = Enfant(Slot(kBoutonPerf), 0);
  Ecrit(qualite, T(kTexteQualite));
  Ecrit(Enfant(Slot(kGyro), 0), T(kTexteGyro));
  Ecrit(Enfant(Slot(kTactile), 0), T(kTexteTactile));

  const Vec2 e = Ecran();
  const float W = e.x, H = e.y, L = W - 0.11f * H;
  Police(Slot(kTitre), TailleTitre(Cap(3), 0.04f * H), false);
  Police(Slot(kLibelleRetour), Cap(3), true);
  Police(Slot(kNomJeu), Cap(3), true);
  if (qualite) {
    engine::RectTransform& r = engine::RectTransform::Of(*qualite);
    // qualite is a child of this slot, so the slot cannot be null here.
    r.SetSizeDelta({engine::RectTransform::Of(*Slot(kBoutonPerf)).sizeDelta().x - 0.05f * H, 0.03f * H});
  }
  Police(qualite, Cap(4), true);
  Police(Enfant(Slot(kMode), 0), Cap(4), true);
  for (const int i : {kCigalesTitre, kVoixTitre, kVibrationsTitre, kTirTitre, kPointeTitre}) Police(Slot(i), Cap(4), true);

  if (engine::SceneObject* perf = Slot(kPerf)) {
    perf->transform().SetLocalScale({0, 0, 0});
    game::Place(perf, {L, 0.73f * H}, {0, 0.02f * H});
  }
  for (const int i : {kTactile, kGyro}) {
    Police(Enfant(Slot(i), 0), Cap(1), true);
    Montre(i, false);
  }
  for (int k = 1; k <= 3; ++k)
    if (engine::SceneObject* b = Enfant(Slot(kLangues), k)) b->SetActive(false);
  UpdateTexDrap(Traductions::Langue());
}

void UiMenu5::MAJReglages() {
  // Shown, not stored again: only the player's moves write the volumes.
  if (engine::Slider* s = Curseur(Slot(kCigales))) s->SetValueWithoutNotify(Progression::JaugeCigale);
  if (engine::Slider* s = Curseur(Slot(kVoix))) s->SetValueWithoutNotify(Progression::JaugeVoix);
  MetSprite(Slot(kVibrations), Progression::Vibrations ? CheckOn : CheckOff);
}

// A set with a gauge profile locks the sliders and imposes its values, the special set leaves them
// to the player, and any other number changes nothing on the page but is still stored.
void UiMenu5::SelectBoules(int jeu) {
  Log::Info("Select ", jeu);
  JeuxDeBoules::JaugesProfil j;
  if (JeuxDeBoules::JaugesDuProfil(jeu, j)) {
    // Comes first because it positions the previews, and the ring is then placed on one of them.
    AfficheSliders(false);
    // The names follow one another in the texts: set 3 reads 67 + 3 - 1 = 69.
    Ecrit(Slot(kNomJeu), Traductions::Texte(kTexteJeu1 + jeu - 1));
    game::Place(Slot(kAnneau), {0.075f * Ecran().y, 0.075f * Ecran().y}, Position(Slot(kApercu1 + jeu - 1)));
    // The profile gets the final values at once; the tween then moves the sliders, whose listeners
    // write their way to these same numbers.
    Progression::SetJaugePointe(j.pointe);
    Progression::SetJaugeTir(j.tir);
    TweenMenu(j.tir, j.pointe);
  } else if (jeu == JeuxDeBoules::kJeux) {
    AfficheSliders(true);
    Ecrit(Slot(kNomJeu), Traductions::Texte(kTexteSpecial));
    game::Place(Slot(kAnneau), {0.075f * Ecran().y, 0.075f * Ecran().y}, Position(Slot(kApercu1 + 4)));
    // The special set brings no values of its own: it takes the gauges as they are stored at this
    // moment.
    TweenMenu(Progression::JaugeTir, Progression::JaugePointe);
  } else {
    Log::Warning("ball set ", jeu, " has no preview: only the profile takes it");
  }
  boules = jeu;
  Progression::SetBoule(jeu);
}

void UiMenu5::AfficheSliders(bool special) {
  // Relies on the two titles and the two sliders lying between kTirTitre and kPointe in the enum.
  for (int i = kTirTitre; i <= kPointe; ++i) Montre(i, true);
  const Vec2 e = Ecran();
  const float W = e.x, H = e.y, L = W - 0.11f * H, dB = decalageBoules * H;
  // From under the control-mode button down to the vibration box.
  game::Place(Slot(kPanneauBoules), {L, 0.6f * H}, {0, -0.05f * H});
  float s = 0.075f * H;
  // On a narrow screen the previews move closer together: W = 900 and H = 2000 give 0.45, and the
  // step drops from 150 to 130 units.
  if (W / H < 0.5f) {
    Log::Warning(" ratio ", W / H, " dif ", 0.5f - W / H);
    s = 0.065f * H;
  }
  for (int k = 0; k < 5; ++k)
    game::Place(Slot(kApercu1 + k), {0.06f * H, 0.06f * H}, {(k - 2) * s, 0.295f * H + dB});
  // Centre of the first preview; -x9 is that of the fifth, because the row is centred on 0.
  const float x9 = -2 * s;

  engine::SceneObject* couleur = Slot(kCouleur);
  game::Place(couleur, {0.03f * H, 0.04f * H}, {-x9 - 0.03f * H, 0.365f * H + dB});
  Pivot(couleur, {1, 0.5f});
  Dimensionne(Poignee(couleur, 3), {0.04f * H, 0});
  game::Place(Enfant(couleur, 4), {0.04f * H, 0.04f * H}, {-0.05f * H, 0});
  game::Place(Enfant(couleur, 5), {0.04f * H, 0.04f * H}, {0.05f * H, 0});
  // Samples at the two ends of the colour slider: the first preview as it is, and again in the
  // grey used for the dark balls. Without previews they get no sprite.
  for (const int k : {4, 5}) MetSprite(Enfant(couleur, k), Apercus.empty() ? nullptr : Apercus[0]);
  Teinte(Enfant(couleur, 5), kGris);
  game::Place(Enfant(couleur, 0), {0.06f * W, 0.02f * H}, {0, 0});

  // The name starts at the row's left edge, x9 - 0.03 H. Its width is that same distance, so it
  // stops at the centre line.
  game::Place(Slot(kNomJeu), {-(x9 - 0.03f * H), 0.031f * H}, {x9 - 0.03f * H, 0.365f * H + dB});
  Police(Slot(kNomJeu), Cap(4), true);

  for (const int i : {kTir, kPointe}) {
    engine::SceneObject* zone = Enfant(Slot(i), 2);
    Dimensionne(zone, {0.5f * W, 0.04f * H});
    game::Place(Enfant(zone, 0), {0.04f * H, 0}, {0, 0});
  }
  game::Place(Slot(kTir), {0.5f * W, 0.04f * H}, {0, 0.13f * H + dB});
  game::Place(Slot(kPointe), {0.5f * W, 0.04f * H}, {0, 0.2f * H + dB});
  game::Place(Slot(kTirTitre), {0.5f * W, 0.03f * H}, {0, 0.165f * H + dB});
  game::Place(Slot(kPointeTitre), {0.5f * W, 0.03f * H}, {0, 0.235f * H + dB});

  // The handles' visibility records whether the gauges are locked.
  engine::SceneObject* tir = Poignee(Slot(kTir), 2);
  engine::SceneObject* pointe = Poignee(Slot(kPointe), 2);
  const bool tirVu = tir && tir->activeSelf(), pointeVu = pointe && pointe->activeSelf();
  // The special set wants both handles seen, the others want both hidden. If only one is seen,
  // both cases count as a change and the pair is brought back in step.
  const bool change = special ? !(tirVu && pointeVu) : (tirVu || pointeVu);
  if (!change) return;
  for (const int i : {kTir, kPointe})
    if (engine::Slider* c = Curseur(Slot(i))) c->SetInteractable(special);
  for (engine::SceneObject* p : {tir, pointe})
    if (p) p->SetActive(special);
}

void UiMenu5::TweenMenu(float tir, float pointe) {
  engine::Slider* t = Curseur(Slot(kTir));
  engine::Slider* p = Curseur(Slot(kPointe));
  if (!t || !p) return;
  // One tween at a time drives the sliders: a new target takes over from wherever they stand now.
  if (tween_) engine().tweens().Cancel(tween_);
  // Kept so that FinTween can jump to the end values. On completion tween_ returns to 0, which
  // tells FinTween that nothing is left to finish.
  cibleTween_ = {tir, pointe};
  tween_ = engine()
               .tweens()
               .Value(object(), Vec2{t->value(), p->value()}, cibleTween_, kDureeTween,
                      [this](Vec2 v) { myUpdate(v); })
               .SetEase(engine::Ease::InOutQuart)
               .OnComplete([this] { tween_ = 0; })
               .id();
}

void UiMenu5::FinTween() {
  if (!tween_) return;
  engine().tweens().Cancel(tween_);
  // Cancelling leaves the sliders midway, so the target is applied by hand afterwards.
  tween_ = 0;
  myUpdate(cibleTween_);
}

// x is the kTir gauge and y the kPointe gauge. SetValue notifies, so each step also reaches the
// profile through ChangeTir and ChangePointe.
void UiMenu5::myUpdate(Vec2 valeur) {
  if (engine::Slider* t = Curseur(Slot(kTir))) t->SetValue(valeur.x);
  if (engine::Slider* p = Curseur(Slot(kPointe))) p->SetValue(valeur.y);
}

void UiMenu5::ChangeTir() {
  if (engine::Slider* s = Curseur(Slot(kTir))) Progression::SetJaugeTir(s->value());
}

void UiMenu5::ChangePointe() {
  if (engine::Slider* s = Curseur(Slot(kPointe))) Progression::SetJaugePointe(s->value());
}

void UiMenu5::ChangeCigales() {
  if (engine::Slider* s = Curseur(Slot(kCigales))) Progression::SetJaugeCigale(s->value());
}

void UiMenu5::ChangeVoix() {
  if (engine::Slider* s = Curseur(Slot(kVoix))) Progression::SetJaugeVoix(s->value());
}

void UiMenu5::ClicSetReglages(int quoi) {
  ClicSon();
  // 2 is the vibration box; any other number only clicks and refreshes the display.
  if (quoi == 2) Progression::SetVibrations(!Progression::Vibrations);
  MAJReglages();
}

void UiMenu5::FirstSliderCouleurBoules() {
  // Notifies on purpose: the listener, RetourCouleurBoules, tints the previews to match the stored
  // colour.
  if (engine::Slider* s = Curseur(Slot(kCouleur))) s->SetValue(Progression::CouleurBoules != 0 ? 1.0f : 0.0f);
}

void UiMenu5::RetourCouleurBoules() {
  engine::Slider* s = Curseur(Slot(kCouleur));
  // A missing slider counts as white, which is stored as 0.
  const bool blanc = !s || s->value() == 0;
  Log::Info(blanc ? "Set couleurBoules blanc" : "Set couleurBoules noir");
  for (int i = kApercu1; i < kApercu1 + 5; ++i) Teinte(Slot(i), blanc ? kBlanc : kGris);
  Progression::SetCouleurBoules(blanc ? 0 : 1);
}

void UiMenu5::RetourLangues() {
  Log::Info("Retour langues");
  ModeLangue = !ModeLangue;
  for (int k = 1; k <= 3; ++k)
    if (engine::SceneObject* b = Enfant(Slot(kLangues), k)) b->SetActive(ModeLangue);
  // The unfolded flags need the row that the performance button stands on, so one gives way to the
  // other.
  Montre(kBoutonPerf, !ModeLangue);
}

void UiMenu5::ChangeLangue(engine::SceneObject* drapeau) {
  Log::Info("ChangeLangue ", drapeau ? drapeau->name() : std::string("(none)"));
  auto* image = De<engine::UiImage>(drapeau);
  // The sprite's name identifies the language, since the same button carries different flags over
  // time. An unknown name leaves langue at -1: nothing is stored, and the rest of the method still
  // refreshes the page.
  const std::string nom = image && image->sprite() ? image->sprite()->name : std::string();
  int langue = -1;
  for (int i = 0; i < 4; ++i)
    if (nom == ModelesLangue::kNoms[i]) langue = i;
  engine::SettingsStore* store = Store(engine());
  if (langue < 0) {
    Log::Error("Nom sprite incorrect");
  } else if (store) {
    store->SetInt("lang", langue);
  }
  // The new number is already in the store when the texts are loaded again from it.
  if (store) Traductions::SetTextes(*store, engine().activeScene().name);
  SetDrapeau(Traductions::Langue());
  UpdateTexDrap(Traductions::Langue());
  SetTextes();
  // SetTextes does not write the mode button's label, so it has to be translated separately.
  SetMode();
}

// Folds the flags and brings the performance button back. langue is only logged: the pictures are
// changed by UpdateTexDrap.
void UiMenu5::SetDrapeau(int langue) {
  Log::Info("Set drapeau => ", langue);
  ModeLangue = false;
  Montre(kBoutonPerf, true);
  for (int k = 1; k <= 3; ++k)
    if (engine::SceneObject* b = Enfant(Slot(kLangues), k)) b->SetActive(false);
  ClicSon();
}

void UiMenu5::UpdateTexDrap(int langue) {
  if (langue < 0 || langue > 3) return;
  // The current flag on the button; the first flag takes the place it leaves.
  std::array<int, 4> ordre{0, 1, 2, 3};
  ordre[0] = langue;
  // With langue 2 the order becomes 2, 1, 0, 3. With langue 0 both writes hit the first place and
  // the order stays 0, 1, 2, 3.
  ordre[static_cast<std::size_t>(langue)] = 0;
  engine::SceneObject* langues = Slot(kLangues);
  MetSprite(Enfant(langues, 0), drap[static_cast<std::size_t>(ordre[0])]);
  for (int k = 1; k <= 3; ++k)
    MetSprite(Enfant(Enfant(langues, k), 0), drap[static_cast<std::size_t>(ordre[static_cast<std::size_t>(k)])]);
}

void UiMenu5::RetourPerformances() {
  ModeLangue = false;
  // Set before CachePerf, which reads it to decide whether the colour slider shows.
  ModePerf = true;
  CachePerf(true);
  Log::Info("Retour Performances");
  if (auto* prefs = De<PrefsMenu>(Enfant(Slot(kPerf), 0))) prefs->Lance();
}

// Swaps the page and the performance panel: slots 7 to 30, given as plain numbers, go one way and
// the panel the other. A slot added or moved in that range changes what is hidden.
void UiMenu5::CachePerf(bool montre) {
  for (int i = 15; i <= 30; ++i) Montre(i, !montre);
  for (int i = 7; i <= 14; ++i) Montre(i, !montre);
  if (engine::SceneObject* perf = Slot(kPerf)) {
    const float s = montre ? 1.0f : 0.0f;
    // SetTextes leaves the panel at scale zero, so activating it would not be enough to make it
    // visible.
    perf->transform().SetLocalScale({s, s, s});
    perf->SetActive(montre);
  }
  Log::Info("CachePerf ", montre ? kVrai : kFaux);
  Montre(kCouleur, !ModePerf && !ModeLangue);
}

void UiMenu5::Clic(int val) {
  // While the performance panel is open, a press on back only closes it; the next one reaches the
  // base menu.
  if (ModePerf) {
    ModePerf = false;
    CachePerf(false);
    return;
  }
  UiMenu::Clic(val);
}

void UiMenu5::Cache(bool masque) {
  Log::Info("masque ", masque ? kVrai : kFaux);
  // On the way back the label is written again, in case the control mode changed while the page
  // was masked.
  if (!masque) SetMode();
  // Starts at 17: slots 15 and 16 keep their state here, while CachePerf switches them too.
  for (int i = 17; i <= 30; ++i) Montre(i, !masque);
  for (int i = 7; i <= 14; ++i) Montre(i, !masque);
}

void UiMenu5::SetMode() {
  Ecrit(Enfant(Slot(kMode), 0), Traductions::Texte(Progression::UseGyro ? kTexteModeGyro : kTexteModeTactile));
}

void UiMenu5::RetourMode(bool ouvre) {
  Log::Info("RetourMode ", ouvre ? kVrai : kFaux);
  for (int i = 7; i <= 30; ++i) Montre(i, !ouvre);
  Montre(kTactile, ouvre);
  Montre(kGyro, ouvre);
  // Back is hidden while the choice is open; picking one of the two modes closes it.
  Montre(kRetour, !ouvre);
  if (auto* demo = GetComponent<PlayMain>()) {
    if (ouvre) {
      demo->Affiche(0);
      demo->Affiche(1);
    } else {
      demo->Cache(true);
    }
  }
  if (ouvre) {
    // The ticks are read from the profile at each opening, so SelectTactile and SelectGyro do not
    // have to update them.
    MetSprite(Enfant(Slot(kTactile), 2), Progression::UseGyro ? CheckOff : CheckOn);
    MetSprite(Enfant(Slot(kGyro), 2), Progression::UseGyro ? CheckOn : CheckOff);
  }
  Montre(kCouleur, !ouvre);
}

void UiMenu5::SelectTactile() {
  // Stored first, because SetMode takes the button's label from this value.
  Progression::SetUseGyro(false);
  RetourMode(false);
  SetMode();
}

void UiMenu5::SelectGyro() {
  // Until the test has passed on this device, its outcome decides.
  if (!Progression::TestGyroOk) {
    if (auto* test = GetComponent<TestGyroMenu>()) test->AfficheTest(true);
    return;
  }
  Progression::SetUseGyro(true);
  RetourMode(false);
  SetMode();
}

}  // namespace game
