/*
 * Builds and drives the solo level board: boards of five levels up to level 25, then the expert
 * board with its decor and gravel controls. Two values hold the state, AfficheTableau for the
 * board shown and LevelSelect for the level chosen, normally 5 x board + position. Generate fills
 * the slots once, and Place lays them out and ends in SetTextes. Board changes and level buttons
 * then go through Select, which stores the level and ends in Affiche. Affiche redraws everything
 * that depends on the board and on Progression::Niveau, the highest level reached.
 */
#include "menu/ui_menu1.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text_mesh.h"
#include "menu/menu_principal.h"
#include "menu/modeles_menu.h"
#include "play/widgets.h"
#include "profile/persistent_objects.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"
#include "profile/traductions.h"

namespace game {

using engine::Log;
using engine::Vec2;

namespace {

constexpr int kTexteRetour = 32, kTexteExpert = 42, kTexteGraviers = 49, kTexteNiveau = 50, kTexteJouer = 54,
              kTextePerso = 98, kTexteClassique = 99;
// A 3D text's font size counts tenths of a pixel of line height.
constexpr float kTaillePolice3D = 0.1f;
constexpr engine::Color kOr{236 / 255.0f, 180 / 255.0f, 0, 1}, kGris{0.5f, 0.5f, 0.5f, 1};

SonsManageur* Sons() {
  return MenuPrincipal::Sons ? MenuPrincipal::Sons->GetComponent<SonsManageur>() : nullptr;
}

// Does nothing when the profile has no store.
void StockeDernier(int niveau) {
  if (engine::SettingsStore* s = Progression::Store()) s->SetInt("lastLevel", niveau);
}

// Tints whichever of the three component kinds the object carries, so callers can pass a label, an
// image or a 3D text alike.
void Couleur(engine::SceneObject* o, engine::Color c) {
  if (!o) return;
  if (auto* t = o->GetComponent<engine::Text>()) t->SetColor(c);
  if (auto* i = o->GetComponent<engine::UiImage>()) i->SetColor(c);
  if (auto* t = o->GetComponent<engine::UiTextMesh>()) t->SetColor(c);
}

// Converts 0 to 255 channels to the engine's 0 to 1 range: an alpha of 170 becomes 0.667.
engine::Color Octets(int r, int g, int b, int a) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace

// Levels 6 to 10 give board 1 and 21 to 25 give board 4. Subtracting 1 first keeps level 10 on
// board 1 instead of opening board 2. Zero and negative levels fall on board 0.
int UiMenu1::Tableau(int niveau) {
  if (niveau <= 5) return 0;
  if (niveau >= 26) return kExpert;
  return (niveau - 1) / 5;
}

// Follows Tableau up to level 25, then stays at 4: level 30 gives min(4, 29 / 5) = 4.
int UiMenu1::DecorDuNiveau(int niveau) { return niveau < 6 ? 0 : std::min(4, (niveau - 1) / 5); }

// The gravel repeats on each board with the position: level 7 gives 11 % 5 + 1 = 2 and level 10
// gives 14 % 5 + 1 = 5. Levels outside the career get 1.
int UiMenu1::GravierDuNiveau(int niveau) {
  return niveau >= 0 && niveau <= 25 ? (niveau + 4) % 5 + 1 : 1;
}

// The code holds one character per star, so "101" counts 2. Characters other than '1' add nothing.
int UiMenu1::Etoiles(const std::string& code) {
  return static_cast<int>(std::count(code.begin(), code.end(), '1'));
}

void UiMenu1::FindFade() { go_Fade = PersistentObjects::FindOrSpawn(engine(), "Fade"); }

// The board is set first because Select computes the level from it. The clamp keeps the later
// lookups by board within range.
void UiMenu1::Ouvre(int tableau, int position) {
  AfficheTableau = std::clamp(tableau, 0, kExpert);
  Select(position, false);
}

// The base call ends in the virtual Generate, so the widgets are already built when the profile is
// loaded and the terrain search starts. StartFin lays them out again with the results of both.
void UiMenu1::Construit() {
  UiMenu::Construit();  // marks the page built and finds "Main"; Generate waits for StartFin
  Progression::Load();
  ChercheTerrain();
}

void UiMenu1::StartFin() {
  // Built before the custom-decor check: lay out again for what it found.
  if (Uis.size() == kSlots) Place();
  // Returns at once when the slots are already filled, and otherwise does the first build.
  Generate();
  const int niveau = Progression::Niveau;
  // Level 12 gives board 2 and position 12 - 10 = 2, which Select turns back into level 12.
  AfficheTableau = Tableau(niveau);
  LevelSelect = niveau;
  Log::Info("==> Level select => ", LevelSelect);
  // Past the expert board's span the highest level itself opens, so the
  // career goes on at the level reached.
  Select(niveau > MenuPrincipal::kFinExpert ? niveau : niveau - 5 * AfficheTableau, false);
  if (niveau > 25) RetrouveProgression();
  afficheCustom = false;
  lastSetDecorSolo = Progression::Decor;
  // A stored decor of -1 is followed only if a terrain was found; without one the standard view
  // stays.
  if (Progression::Decor == -1 && TerrainTrouve) ToggleCustom();
}

void UiMenu1::Generate() {
  // The size of Uis marks a finished build, so repeated calls neither spawn widgets twice nor add
  // listeners twice.
  if (Uis.size() == kSlots) return;
  Uis.assign(kSlots, {});
  Spawn(kCadre, ModelesMenu::kFondReglages);
  // The three frame images are nested: slot 1 is a child of the frame and slot 2 a child of slot
  // 1, so this order is required.
  Garde(1, kCadre, 0);
  Garde(2, 1, 0);
  // Drawing order: the dark frame and band, the board picture, the gravel
  // bar over it, the expert picture, the decor column, then the controls.
  Spawn(kCadreNoir, ModelesMenu::kImageNoire);
  Spawn(kBande, ModelesMenu::kImageNoire);
  Spawn(kImage, ModelesMenu::kImage);
  Spawn(kBarre, ModelesMenu::kImageNoire);
  Spawn(kImageExpert, ModelesMenu::kImage);
  Spawn(kColonne, ModelesMenu::kImageNoire);
  // Spawns a widget and attaches its action. The object is returned even if it has no button
  // component, so the caller can go on adjusting it.
  auto bouton = [this](int i, const char* modele, auto action) {
    engine::SceneObject* o = Spawn(i, modele);
    if (auto* b = o ? o->GetComponent<engine::Button>() : nullptr) b->onClick().AddListener(action);
    return o;
  };
  bouton(kRetour, ModelesMenu::kButtonRetour, [this] { Clic(1); });
  Garde(kLibelleRetour, kRetour, 0);
  Spawn(kPseudo, ModelesMenu::kTexte);
  Spawn(kLigneNiveau, ModelesMenu::kTexte);
  bouton(kDroite, ModelesMenu::kButtonDroite, [this] { SwitchTableau(true); });
  bouton(kGauche, ModelesMenu::kButtonGauche, [this] { SwitchTableau(false); });
  // The listener keeps the position p by value, not a level, so the same five buttons serve every
  // career board. Select adds the board's offset when one is pressed.
  for (int p = 1; p <= 5; ++p) bouton(kNiveau1 + p - 1, ModelesMenu::kButtonNiveau, [this, p] { Select(p, true); });
  bouton(kJouer, ModelesMenu::kButtonRetour, [this] { Clic(2); });
  Garde(kLibelleJouer, kJouer, 0);
  // Only the Text component is switched off. Affiche switches the object, which does not bring the
  // words back.
  if (engine::SceneObject* titre = Spawn(kTitreExpert, ModelesMenu::kTexte))
    if (auto* t = titre->GetComponent<engine::Text>()) t->SetEnabled(false);
  if (engine::SceneObject* mark = Spawn(kSelecteur, ModelesMenu::kSelecteur))
    if (auto* i = mark->GetComponent<engine::UiImage>()) i->SetColor(Octets(176, 0, 0, 255));
  for (int d = 0; d < 5; ++d)
    bouton(kDecor1 + d, ModelesMenu::kDecors[d], [this, d] {
      SelectDecor(d);
      ClicSon();
    });
  Spawn(kLabelGrav, ModelesMenu::kTexte);
  if (engine::SceneObject* check = bouton(kCheck, ModelesMenu::kButtonRetour, [this] { ToggleGraviers(); })) {
    // The check box reuses the back button's template, so its label is removed and its image set
    // to white to show the check sprites untinted.
    if (engine::SceneObject* libelle = Enfant(check, 0)) engine().DestroyImmediate(*libelle);
    Couleur(check, {1, 1, 1, 1});
  }
  if (engine::SceneObject* label = Spawn(kLabelSlider, ModelesMenu::kTexte))
    if (auto* t = label->GetComponent<engine::Text>()) t->SetEnabled(false);
  // A value change from the player runs SlideGraviers. The code elsewhere in this class sets the
  // value with SetValueWithoutNotify, so a refresh does not count as the player's choice.
  if (engine::SceneObject* slider = Spawn(kSlider, ModelesMenu::kSlider))
    if (auto* s = slider->GetComponent<engine::Slider>()) s->onValueChanged().AddListener([this](float) { SlideGraviers(); });
  Spawn(kBandeGrav, ModelesMenu::kImageNoire);
  Spawn(kImageGrav, ModelesMenu::kImageNoire);
  if (engine::SceneObject* custom = bouton(kCustom, ModelesMenu::kButtonCustom, [this] { ToggleCustom(); }))
    custom->SetName("Custom");
  if (engine::Transform* parent = object().transform().parent())
    if (auto* scaler = parent->object().GetComponent<engine::CanvasScaler>())
      scaler->SetReferencePixelsPerUnit(0.08f * Ecran().y);
  // Comes after all the spawns, because Place positions widgets by slot and also writes the texts.
  Place();
}

void UiMenu1::Layout(int i, Vec2 taille, Vec2 position) const { game::Place(Slot(i), taille, position); }

// Can run again at any time: it derives every size from the current screen and creates nothing.
// StartFin relies on this once TerrainTrouve is known.
void UiMenu1::Place() {
  UiMenu::Place();
  const Vec2 e = Ecran();
  const float W = e.x, H = e.y;
  Layout(0, {W - 0.05f * H, 0.95f * H}, {});
  Layout(1, {W - 0.07f * H, 0.93f * H}, {});
  Layout(2, {W - 0.09f * H, 0.91f * H}, {});
  Layout(kRetour, {W - 0.32f * H, 0.07f * H}, {0, -0.39f * H});
  Layout(kLibelleRetour, {W - 0.34f * H, 0.06f * H}, {});
  Layout(kJouer, {W - 0.32f * H, 0.07f * H}, {0, -0.31f * H});
  Layout(kLibelleJouer, {W - 0.34f * H, 0.06f * H}, {});
  Layout(kPseudo, {W / 2 - 0.06f * H, 0.04f * H}, {0, 0.42f * H});
  Layout(kLigneNiveau, {W / 2 - 0.06f * H, 0.04f * H}, {0, 0.42f * H});
  // Both labels are placed at x = 0. With pivots at their right and left edges, the nickname
  // spreads left from the centre and the level line right.
  if (Slot(kPseudo)) engine::RectTransform::Of(*Slot(kPseudo)).SetPivot({1, 0.5f});
  if (Slot(kLigneNiveau)) engine::RectTransform::Of(*Slot(kLigneNiveau)).SetPivot({0, 0.5f});
  Layout(kDroite, {0.1f * H, 0.1f * H}, {W / 2 - 0.1f * H, -0.35f * H});
  Layout(kGauche, {0.1f * H, 0.1f * H}, {0.1f * H - W / 2, -0.35f * H});
  // Position 1 is the lowest button and 5 the highest, with 0.1125 H between centres. Buttons of
  // 0.11 H therefore clear each other at scale 1.
  static constexpr float kYs[5] = {-0.135f, -0.0225f, 0.09f, 0.2025f, 0.315f};
  static constexpr Vec2 kEtoiles[3] = {{-0.035f, 0.02f}, {0, 0.04f}, {0.035f, 0.02f}};
  for (int p = 1; p <= 5; ++p) {
    engine::SceneObject* b = Bouton(p);
    Layout(kNiveau1 + p - 1, {0.11f * H, 0.11f * H}, {0.12f * H - W / 2, kYs[p - 1] * H});
    for (int k = 0; k < 3; ++k)
      game::Place(Enfant(b, kEtoile1 + k), {0.035f * H, 0.035f * H}, {kEtoiles[k].x * H, kEtoiles[k].y * H});
  }
  // The picture shows the centre of its square texture at its own shape.
  auto image = [&](int i) {
    Layout(i, {W - 0.13f * H, 0.62f * H}, {0, 0.065f * H});
    if (auto* raw = Slot(i) ? Slot(i)->GetComponent<engine::RawImage>() : nullptr)
      Recadre(*raw, {W - 0.13f * H, 0.62f * H});
  };
  image(kImage);
  image(kImageExpert);
  Layout(kBande, {W - 0.11f * H, 0.05f * H}, {0, 0.42f * H});
  Layout(kCadreNoir, {W - 0.11f * H, 0.64f * H}, {0, 0.065f * H});
  Layout(kTitreExpert, {W / 2, 0.04f * H}, {0, 0.42f * H});
  Layout(kSelecteur, {0.085f * H, 0.085f * H}, {});
  static constexpr float kYDecors[5] = {-0.09f, 0.01f, 0.11f, 0.21f, 0.31f};
  for (int d = 0; d < 5; ++d) Layout(kDecor1 + d, {0.07f * H, 0.07f * H}, {0.12f * H - W / 2, kYDecors[d] * H});
  Layout(kColonne, {0.11f * H, 0.57f * H}, {0.12f * H - W / 2, 0.09f * H});
  Layout(kBarre, {W - 0.13f * H, 0.05f * H}, {0, -0.22f * H});
  for (int i : {kColonne, kBarre, kBandeGrav}) Couleur(Slot(i), Octets(0, 0, 0, 170));
  Layout(kLabelGrav, {0.12f * H, 0.035f * H}, {0.03f * H, -0.22f * H});
  if (auto* t = Slot(kLabelGrav) ? Slot(kLabelGrav)->GetComponent<engine::Text>() : nullptr)
    t->SetAlignment(engine::TextAnchor::MiddleLeft);
  Layout(kCheck, {0.05f * H, 0.05f * H}, {-0.06f * H, -0.22f * H});
  Layout(kLabelSlider, {W - 0.25f * H, 0.04f * H}, {0.09f * H - W / 4, -0.21f * H});
  Layout(kSlider, {0.15f * H, 0.04f * H}, {0, -0.22f * H});
  // The handle sits two levels down in the slider's template and gets a fixed width of 0.04 H.
  if (engine::SceneObject* slider = Slot(kSlider)) {
    if (engine::SceneObject* poignee = Enfant(Enfant(slider, 2), 0))
      engine::RectTransform::Of(*poignee).SetSizeDelta({0.04f * H, 0});
    if (auto* s = slider->GetComponent<engine::Slider>()) s->SetValueWithoutNotify(static_cast<float>(Progression::Grav));
  }
  Layout(kBandeGrav, {0.09f * H, 0.022f * H}, {0.12f * H - W / 2, -0.17f * H});
  Layout(kImageGrav, {0.07f * H, 0.012f * H}, {0.12f * H - W / 2, -0.17f * H});
  Couleur(Slot(kImageGrav), {1, 1, 1, 1});
  // The clamp keeps a stored gravel value outside 0 to 5 from indexing past the sprites.
  MetSprite(kImageGrav, points[static_cast<std::size_t>(std::clamp(Progression::Grav, 0, 5))]);
  Montre(kImageGrav, false);
  Echelle(Slot(kBande), 1);
  Echelle(Slot(kCadreNoir), 1);
  // The custom button sits at the picture's top right corner; without a
  // custom decor it has no size.
  engine::SceneObject* custom = Slot(kCustom);
  // With a pivot of {1, 1} the given point is the button's top right corner. Its height 0.375 H is
  // the picture's centre, 0.065 H, plus half its height, 0.31 H. Without a terrain the size is
  // zero rather than the object hidden, because Affiche activates this slot on every board.
  if (TerrainTrouve) {
    const Vec2 taille{0.12f * H, 0.15f * H};
    Layout(kCustom, taille, {0.5f * (W - 0.13f * H), 0.375f * H});
    if (custom) engine::RectTransform::Of(*custom).SetPivot({1, 1});
    game::Place(Enfant(custom, 0), taille, {});
    game::Place(Enfant(custom, 3), taille, {});
    game::Place(Enfant(custom, 1), {0.1f * H, 0.035f * H}, {0, 0.055f * H});
    game::Place(Enfant(custom, 2), {0.1f * H, 0.1f * H}, {0, -0.015f * H});
    if (auto* vue = Enfant(custom, 2) ? Enfant(custom, 2)->GetComponent<engine::RawImage>() : nullptr)
      vue->SetTexture(MatApercu);
    Log::Warning("Place terrain trouve");
  } else {
    Layout(kCustom, {}, {});
    for (int k = 0; k < 4; ++k) game::Place(Enfant(custom, k), {}, {});
    Log::Warning("Place PAS terrain trouve");
  }
  SetTextes();
}

void UiMenu1::SetTextes() {
  auto texte = [this](int i, const std::string& s) {
    if (auto* t = Slot(i) ? Slot(i)->GetComponent<engine::Text>() : nullptr) t->SetText(s);
  };
  texte(kPseudo, Progression::PlayerName);
  texte(kLigneNiveau, Traductions::Texte(kTexteNiveau) + " " + std::to_string(Progression::Niveau));
  texte(kLibelleRetour, Traductions::Texte(kTexteRetour));
  texte(kLibelleJouer, Traductions::Texte(kTexteJouer));
  texte(kTitreExpert, Traductions::Texte(kTexteExpert));
  texte(kLabelGrav, Traductions::Texte(kTexteGraviers));
  texte(kLabelSlider, Traductions::Texte(kTexteGraviers));
  // The label names the view a press would lead to: the classic one while the custom view is
  // shown, the custom one otherwise.
  if (engine::SceneObject* libelle = Enfant(Slot(kCustom), 1))
    if (auto* t = libelle->GetComponent<engine::Text>())
      t->SetText(Traductions::Texte(afficheCustom ? kTexteClassique : kTextePerso));
  const int d = TaillePolice(0.045f);
  const float H = Ecran().y;
  // The nickname and the level line are written on the top band.
  for (int i : {kPseudo, kLigneNiveau}) Police(Slot(i), TailleTitre(d, 0.05f * H), false);
  Police(Slot(kTitreExpert), d, false);
  // Falls back to the computed size while the shared font table has no value for this entry.
  const int cap = Progression::fs[1] > 0 ? Progression::fs[1] : d;
  Police(Slot(kLibelleRetour), cap, true);
  Police(Slot(kLibelleJouer), cap, true);
  Police(Slot(kLabelGrav), d, true);
  Police(Slot(kLabelSlider), d, true);
  Police(Enfant(Slot(kCustom), 1), d, true);
  for (int p = 1; p <= 5; ++p) {
    engine::SceneObject* b = Bouton(p);
    if (engine::SceneObject* n = Enfant(b, kNumero)) {
      game::Place(n, {0.11f * H, 0.11f * H}, {});
      // Only the depth changes; x and y are kept as Place set them.
      n->transform().SetLocalPosition({n->transform().localPosition().x, n->transform().localPosition().y, -10});
      if (auto* t = n->GetComponent<engine::UiTextMesh>()) {
        // At 1080 x 1920, TaillePolice(0.06) is 90, so the line height is 0.1 x 900 = 90 pixels.
        t->layout.lineHeight = kTaillePolice3D * static_cast<float>(10 * TaillePolice(0.06f));
        t->layout.anchor = engine::TextAnchor::MiddleCenter;
        t->layout.alignment = engine::TextAlignment::Center;
      }
    }
    game::Place(Enfant(b, kBarreGrav), {0.05f * H, 0.015f * H}, {0, -0.03f * H});
    game::Place(Enfant(b, kPoints), {0.04f * H, 0.006f * H}, {0, -0.03f * H});
    // Sprite p goes with position p, in step with GravierDuNiveau, which gives level 7, at
    // position 2, the value 2.
    if (auto* i = Enfant(b, kPoints) ? Enfant(b, kPoints)->GetComponent<engine::UiImage>() : nullptr)
      i->SetSprite(points[static_cast<std::size_t>(p)]);
  }
}

// val has two meanings. Up to 25 it is a position on the board shown, so 2 on board 1 selects
// level 7; above 25 it is the level itself. In both cases the level is stored, the buttons return
// to their resting scale and Affiche redraws the page.
void UiMenu1::Select(int val, bool son) {
  Log::Info("Select(int ", val, ", bool ", son ? "True" : "False", ") , Uis.Length: ", Uis.size());
  // Without widgets there is nothing to select. The page is built if that has not been done, and
  // the requested value is dropped.
  if (Uis.empty()) {
    // A start-up waiting for the preview makes its own selection.
    if (!construite()) Construit();
    return;
  }
  if (val > 25) {
    LevelSelect = val;
    Log::Info("Select ", LevelSelect);
    Progression::SetLevel(val);
    StockeDernier(val);
    Reduit("==============> BUG MENU1.1");
  } else {
    LevelSelect = 5 * AfficheTableau + val;
    // Shrinks all five buttons before the chosen one is enlarged below, so only one stands out.
    // The level stored next never exceeds the highest one reached: choosing 9 with level 7 reached
    // stores 7.
    Reduit("==============> BUG MENU1.3");
    // Never a level below the first, even from an empty or damaged profile.
    Progression::SetLevel(std::max(1, std::min(LevelSelect, Progression::Niveau)));
    StockeDernier(LevelSelect);
    if (son)
      if (SonsManageur* s = Sons()) s->PlayCarreau(1.5f);
    // Other positions have no button to enlarge and only leave a warning.
    if (val >= 1 && val <= 5) {
      if (engine::SceneObject* b = Bouton(val)) {
        Echelle(b, 1.1f);
      } else {
        Log::Warning("==============> BUG MENU1.4");
      }
    } else {
      Log::Warning("==============> BUG MENU1.2");
    }
  }
  MetSprite(kCheck, Progression::Grav != 0 ? CheckOn : CheckOff);
  // Applies to the career boards only; on the expert board the gravel comes from the slider.
  if (AfficheTableau < kExpert) SetGraviers();
  if (Slot(kCadreNoir)) Echelle(Slot(kCadreNoir), 1); else Log::Warning("==============> BUG MENU1.7");
  if (Slot(kBande)) Echelle(Slot(kBande), 1); else Log::Warning("==============> BUG MENU1.8");
  // Last, because Affiche reads the LevelSelect and Grav settled above and may still correct the
  // selection.
  Affiche();
}

void UiMenu1::Affiche() {
  const int b = AfficheTableau, niveau = Progression::Niveau;
  Log::Info("Affiche ", b, " Progression.Niveau ", niveau);
  if (b < kExpert) {
    Montre(kImage, true);
    // The stars are coloured later, at the end of the frame, by the routine this starts.
    SetEtoiles();
    for (int p = 1; p <= 5; ++p) {
      engine::SceneObject* bouton = Bouton(p);
      if (!bouton) continue;
      const int L = 5 * b + p;
      bouton->SetActive(true);
      // With level 7 reached, board 1 leaves 6 and 7 open and locks 8 to 10, which are shrunk,
      // faded and not pressable.
      const bool verrou = L > niveau;
      engine::SceneObject* numero = Enfant(bouton, kNumero);
      if (auto* t = numero ? numero->GetComponent<engine::UiTextMesh>() : nullptr) t->text = std::to_string(L);
      Pressable(kNiveau1 + p - 1, !verrou);
      if (verrou) Echelle(bouton, 0.8f);
      Couleur(numero, verrou ? Octets(255, 255, 255, 150) : Octets(255, 255, 255, 255));
      Couleur(Enfant(bouton, kPoints), verrou ? Octets(255, 255, 255, 80) : Octets(255, 255, 255, 205));
      Couleur(Enfant(bouton, kBarreGrav), Octets(30, 30, 30, 205));
    }
    AfficheUIGrav();
    // Brings a selection beyond the level reached back to it. On board 1 with level 7 reached, a
    // LevelSelect of 9 becomes 7, is stored again, and button 7 - 5 = 2 is enlarged.
    if (niveau >= 5 * b + 2 && niveau <= 5 * b + 5 && LevelSelect > niveau) {
      LevelSelect = niveau;
      Log::Info("Select OUT", LevelSelect);
      Progression::SetLevel(niveau);
      StockeDernier(niveau);
      Log::Info("INDEX ", niveau - 5 * b);
      Reduit("==============> BUG MENU1.5");
      Echelle(Bouton(niveau - 5 * b), 1.1f);
    }
    MetImage(kImage, afficheCustom ? MatApercu : Fonds[static_cast<std::size_t>(b)]);
    // Hides the whole slot range first; the single slots set afterwards win. The range ends with
    // kCustom, which the end of the method shows again for every board.
    for (int i = kTitreExpert; i <= kCustom; ++i) Montre(i, false);
    Montre(kLabelGrav, true);
    Montre(kCheck, true);
  } else {
    Log::Warning("Affiche5");
    if (auto* s = Slot(kSlider) ? Slot(kSlider)->GetComponent<engine::Slider>() : nullptr)
      s->SetValueWithoutNotify(static_cast<float>(Progression::Grav));
    MetSprite(kImageGrav, points[static_cast<std::size_t>(std::clamp(Progression::Grav, 0, 5))]);
    Montre(kImage, false);
    // Same order here: the range is shown, then individual slots are switched off or made to
    // depend on the level.
    for (int i = kTitreExpert; i <= kCustom; ++i) Montre(i, true);
    // The mark shows a choice only a player past the career can make.
    Montre(kSelecteur, niveau >= 26);
    for (int p = 1; p <= 5; ++p) Montre(kNiveau1 + p - 1, false);
    Montre(kLabelGrav, false);
    Montre(kCheck, false);
  }
  Montre(kDroite, b != kExpert);
  Montre(kGauche, b != 0);
  // A board can be played once its first level is reached: board 2 needs level 11, and board 0 is
  // always open. This also turns the play button back on after Clic has disabled it.
  Pressable(kJouer, b == 0 || niveau >= 5 * b + 1);
  if (niveau > 25)
    if (auto* s = Slot(kSlider) ? Slot(kSlider)->GetComponent<engine::Slider>() : nullptr)
      s->SetValueWithoutNotify(static_cast<float>(Progression::Grav));
  // The decor choice opens after the last career level, 25.
  for (int d = 0; d < 5; ++d) Pressable(kDecor1 + d, niveau > 25);
  Montre(kBarre, true);
  Montre(kCustom, true);
  const engine::Color corps = Progression::CouleurBoules == 1 ? Octets(110, 110, 110, 255) : Octets(217, 217, 217, 255);
  for (int p = 1; p <= 5; ++p)
    if (auto* i = Bouton(p) ? Bouton(p)->GetComponent<engine::UiImage>() : nullptr) i->SetColor(corps);
}

void UiMenu1::SetEtoiles() {
  Log::Info("SetEtoiles()");
  StartRoutine(WaitEtoiles());
}

// AfficheTableau is read after the wait, so the stars belong to the board shown at the end of the
// frame, even if it changed in between.
engine::Routine UiMenu1::WaitEtoiles() {
  co_await engine::EndOfFrame();
  for (int p = 1; p <= 5; ++p) {
    const int L = 5 * AfficheTableau + p;
    engine::SceneObject* b = Bouton(p);
    // Levels past 25 are skipped, as is a position without a button.
    if (L > 25 || !b) continue;
    b->SetActive(true);
    const int n = Etoiles(Progression::Etoiles[static_cast<std::size_t>(L)]);
    // Stars fill from the first: a count of 2 colours stars 1 and 2 gold and star 3 grey.
    for (int k = 1; k <= 3; ++k) Couleur(Enfant(b, kEtoile1 + k - 1), n >= k ? kOr : kGris);
  }
}

void UiMenu1::SwitchTableau(bool plus) {
  // Stops at both ends, so AfficheTableau stays between 0 and kExpert.
  if ((plus && AfficheTableau == kExpert) || (!plus && AfficheTableau == 0)) {
    Log::Info("bug tableau");
    return;
  }
  // The old board is kept to turn the level back into a position. Going up from board 1 with level
  // 7 selected, 7 - 5 = 2, and Select then yields 10 + 2 = 12 on board 2. AfficheTableau must
  // already have changed when Select runs.
  const int avant = AfficheTableau;
  AfficheTableau += plus ? 1 : -1;
  Select(LevelSelect - 5 * avant, false);
  Log::Info("=> Switch tableau : select ", LevelSelect, " Tableau ", AfficheTableau);
  if (AfficheTableau == kExpert) {
    Montre(kBandeGrav, true);
    if (auto* s = Slot(kSlider) ? Slot(kSlider)->GetComponent<engine::Slider>() : nullptr)
      s->SetValueWithoutNotify(static_cast<float>(Progression::Grav));
    MetSprite(kImageGrav, points[static_cast<std::size_t>(std::clamp(Progression::Grav, 0, 5))]);
    Montre(kImageGrav, Progression::Grav > 0);
    // Before level 26 the expert board can be looked at, but its decor buttons are off and decor 0
    // is selected.
    const bool expert = Progression::Niveau >= 26;
    for (int d = 0; d < 5; ++d) Pressable(kDecor1 + d, expert);
    if (!expert) SelectDecor(0);
  } else {
    Montre(kBandeGrav, false);
    Montre(kImageGrav, false);
  }
  Affiche();
  if (SonsManageur* s = Sons()) s->PlayClang();
}

void UiMenu1::Clic(int val) {
  // Disabled before the value is handed on, so a second tap cannot send the play request twice.
  if (val == 2) Pressable(kJouer, false);
  UiMenu::Clic(val);
}

void UiMenu1::Deselect() {
  for (int p = 1; p <= 5; ++p) Echelle(Bouton(p), 0.8f);
}

void UiMenu1::ClicSon() {
  if (SonsManageur* s = Sons()) s->PlayClick();
}

// An empty slot is ignored, so callers can switch slots without testing them.
void UiMenu1::Montre(int i, bool on) const {
  if (engine::SceneObject* o = Slot(i)) o->SetActive(on);
}

void UiMenu1::Pressable(int i, bool on) const {
  if (auto* b = Slot(i) ? Slot(i)->GetComponent<engine::Button>() : nullptr) b->SetInteractable(on);
}

void UiMenu1::Echelle(engine::SceneObject* o, float s) const {
  if (o) o->transform().SetLocalScale({s, s, s});
}

// 0.8 is the resting scale and 1.1 that of the selected button. The message passed in is logged
// once for each missing button and tells which caller met the gap.
void UiMenu1::Reduit(const char* bug) const {
  for (int p = 1; p <= 5; ++p) {
    if (engine::SceneObject* b = Bouton(p)) {
      Echelle(b, 0.8f);
    } else {
      Log::Warning(bug);
    }
  }
}

void UiMenu1::MetImage(int i, const Materiau& m) const {
  if (auto* raw = Slot(i) ? Slot(i)->GetComponent<engine::RawImage>() : nullptr) raw->SetTexture(m);
}

void UiMenu1::MetSprite(int i, const Sprite& s) const {
  if (auto* image = Slot(i) ? Slot(i)->GetComponent<engine::UiImage>() : nullptr) image->SetSprite(s);
}

}  // namespace game
