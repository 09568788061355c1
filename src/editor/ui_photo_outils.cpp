// The editor screen's tools: the sliders and the quarter turn, the border
// and light menus with the vegetation of the border types, the colour picker
// with its eyedropper, and the two test views. Each writes its value into the
// record being edited and shows it on the preview at once.
#include <cmath>

#include "editor/pipette.h"
#include "editor/ui_photo.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/material.h"
#include "engine/render/vegetation_layers.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "editor/teinte_libelle.h"
#include "field/couleur_decor.h"
#include "field/creation_terrain.h"
#include "field/decor_manager.h"
#include "field/tailles_vegetation.h"
#include "play/widgets.h"

namespace game {

using engine::Color;
using engine::Log;
using engine::Vec2;
using Etat = EcranEditeur::AfficheMessage;

namespace {

// Types 0 to 3 carry vegetation and this one does not, hence the tests against 3 further down.
constexpr int kLignes = 4;  // border type of the painted lines
constexpr float kTweenPipette = 0.3f;  // seconds

// Borrowed from the renderer, which holds it through a shared pointer: a colour set on it shows on
// whatever else shares that material.
engine::Material* Matiere(engine::SceneObject* o) {
  auto* r = o ? o->GetComponent<engine::MeshRenderer>() : nullptr;
  return r ? r->material.get() : nullptr;
}

engine::ColorPicker* Roue(const UIPhoto::Objet& picker) {
  return picker ? picker->GetComponent<engine::ColorPicker>() : nullptr;
}

// The part is looked up by name, so renaming it in the scene makes this return null.
engine::SceneObject* Partie(const UIPhoto::Objet& picker, const char* nom) {
  engine::Transform* t = picker ? picker->transform().Find(nom) : nullptr;
  return t ? &t->object() : nullptr;
}


}  // namespace

// A missing slider reads as 0, and the callers go on with that value.
float UIPhoto::ValeurSlider(const Objet& o) const {
  const auto* s = o ? o->GetComponent<engine::Slider>() : nullptr;
  return s ? s->value() : 0.0f;
}

// Common path of the simple sliders: one value is read once, then given to the record and to the
// preview, so both hold the same number. Either target may be absent, and a null log text keeps
// the call silent.
void UIPhoto::Regle(const Objet& slider, void (DecorManager::*record)(float), void (CreationTerrain::*apercu)(float),
                    const char* log) {
  const float v = ValeurSlider(slider);
  if (dm) ((*dm).*record)(v);
  if (ct) ((*ct).*apercu)(v);
  if (log) Log::Info(log, v);
}

void UIPhoto::RetourSiderTaille() { Regle(sl1, &DecorManager::SetTaille, &CreationTerrain::RegleTaille, "taille fond: "); }
void UIPhoto::RetourSiderRotation() {
  Regle(sl2, &DecorManager::SetRotation, &CreationTerrain::RegleRotation, "angle fond: ");
}
void UIPhoto::RetourSiderX() { Regle(sl3, &DecorManager::SetHorizontal, &CreationTerrain::RegleX, "x: "); }
void UIPhoto::RetourSiderY() { Regle(sl4, &DecorManager::SetVertical, &CreationTerrain::RegleY, "y: "); }
void UIPhoto::RetourSliderEchelle() {
  Regle(SliderEchelle, &DecorManager::SetEchelle, &CreationTerrain::ChangeEchelle, nullptr);
}

// Null when typeTerrain is out of range or its entry is empty, so callers test the result.
engine::SceneObject* UIPhoto::TerrainCourant() const {
  if (typeTerrain < 0 || typeTerrain >= static_cast<int>(_Terrains.size())) return nullptr;
  return _Terrains[static_cast<std::size_t>(typeTerrain)].get();
}

// The density reaches the record if the current border type has vegetation layers; otherwise
// nothing is stored.
void UIPhoto::RetourSliderDensite() {
  engine::SceneObject* terrain = typeTerrain <= 3 ? TerrainCourant() : nullptr;
  auto* couches = terrain ? terrain->GetComponent<engine::VegetationLayers>() : nullptr;
  if (!couches) return;
  const float v = ValeurSlider(slDensite);
  Log::Info("Densite ", v);
  couches->detailDensity = v;
  if (dm) dm->SetDensite(v);
}

void UIPhoto::RetourSliderVent() {
  const float v = ValeurSlider(slVent);
  // Unlike the density, the wind is recorded before the type is checked, so it is kept even for
  // painted lines.
  if (dm) dm->SetVent(v);
  Log::Info("Vent ", v);
  if (typeTerrain > 3) return;
  Log::Info("Vent 2", v);
  engine::SceneObject* terrain = TerrainCourant();
  if (auto* couches = terrain ? terrain->GetComponent<engine::VegetationLayers>() : nullptr) {
    couches->waveStrength = v;
    // Speed and amount follow from the one slider: a wind of 0.8 gives strength 0.8, speed 0.4 and
    // amount 0.24.
    couches->waveSpeed = 0.5f * v;
    couches->waveAmount = 0.3f * v;
  }
}

void UIPhoto::RetourHauteur() {
  const float v = ValeurSlider(slHauteur);
  // The record comes first because SetHauteur takes the height from there and uses its argument
  // just when no record exists.
  if (dm) dm->SetHauteur(v);
  SetHauteur(v);
}

void UIPhoto::RetourSliderIntensite() {
  Regle(slIntensite, &DecorManager::SetSoleil, &CreationTerrain::SetSoleil, nullptr);
}
void UIPhoto::RetourSliderRef() { Regle(slReflets, &DecorManager::SetReflets, &CreationTerrain::SetRef, nullptr); }
void UIPhoto::RetourSliderCutOmbres() {
  Regle(slOmbres, &DecorManager::SetCutOmbres, &CreationTerrain::SetCut, nullptr);
}

void UIPhoto::RetourSliderGraviers() {
  // The cast drops the fraction: 7.9 gives 7 pieces.
  const int n = static_cast<int>(ValeurSlider(slGraviers));
  if (dm) dm->SetGraviers(n);
  if (ct) ct->SetGraviers(n);
  Log::Info("Graviers: ", n);
}

// The slider goes back to 0 first, since the final call reads it to set the angle in the record
// and the preview. The count grows with each press and is not wrapped here.
void UIPhoto::Retour90() {
  QuartTours += 1;
  Slider(sl2, 0);
  if (dm) dm->SetQuart(QuartTours);
  // Rotation 0 with the new count of quarter turns.
  RetourSiderRotation();
}

void UIPhoto::SuitRecord() {
  if (!DecorManager::Nouveau) return;
  // The copy matters: the handlers below write into the record, and a value must not change before
  // it has reached its slider.
  const DecorManager::Boulodrome r = *DecorManager::Nouveau;
  Slider(slDensite, r.densite);
  Slider(slVent, r.vent);
  Slider(slIntensite, r.soleil);
  Slider(slReflets, r.reflets);
  Slider(slHauteur, r.hauteur);
  Slider(slOmbres, r.cutOmbres);
  // The handlers read their sliders, so they run after all six have been set.
  RetourSliderDensite();
  RetourSliderVent();
  RetourSliderIntensite();
  RetourSliderRef();
  RetourHauteur();
  RetourSliderCutOmbres();
}

// Returns the address of a member list, valid as long as this screen lives, or null for types
// without vegetation such as painted lines.
std::vector<engine::VegetationKind>* UIPhoto::Couches(int type) {
  switch (type) {
    case 0: return &_detailVeget;
    case 1: return &_detailPelouse;
    case 2: return &_detailRondins;
    case 3: return &_detailPlanches;
    default: return nullptr;
  }
}

// Takes working copies of the vegetation of types 0 to 3. Later edits are made on these copies and
// reach the terrain through SetKinds.
void UIPhoto::LitVegetation() {
  _Terrains = ct ? ct->cour._Terrains : std::vector<Objet>{};
  for (int type = 0; type <= 3; ++type) {
    std::vector<engine::VegetationKind>& couches = *Couches(type);
    // Emptied first, so a type without terrain or layers does not keep an old list. The vector
    // object itself stays, so _detailPrototypes may go on pointing to it.
    couches.clear();
    if (type >= static_cast<int>(_Terrains.size()) || !_Terrains[static_cast<std::size_t>(type)]) continue;
    if (auto* v = _Terrains[static_cast<std::size_t>(type)]->GetComponent<engine::VegetationLayers>())
      couches = v->kinds();
  }
}

void UIPhoto::AfficheMenuBordures() {
  const float H = Ecran().y;
  if (!DecorManager::Nouveau) return;
  const DecorManager::Boulodrome r = *DecorManager::Nouveau;
  // Set before the sliders move, because the density, wind and height handlers find their terrain
  // through it.
  typeTerrain = r.typeBordures;
  Montre(Picker, false);
  Montre(DropBordures);
  Montre(ButRetourPicker, false);
  Log::Info("Affiche ui bordures ", typeTerrain);
  if (ct) ct->SetTypeBordures(r.typeBordures);
  Panneau({0.4f * H, 0.5f * H}, 0.22f * H);
  for (const Objet* o : {&TitreHauteur, &slHauteur, &ButCouleurVeget, &TitreDensite, &TitreVent, &slDensite, &slVent})
    Montre(*o);
  Slider(slDensite, r.densite);
  Slider(slVent, r.vent);
  Slider(slHauteur, r.hauteur);
  // For painted lines Couches returns null and the previous list stays selected; SetColorVeget and
  // SetHauteur deal with that type before they look at the list.
  if (std::vector<engine::VegetationKind>* couches = Couches(typeTerrain)) _detailPrototypes = couches;
  // Painted lines have a colour but no density, wind or height, so those rows, shown just above,
  // are hidden again.
  if (typeTerrain == kLignes)
    for (const Objet* o : {&TitreDensite, &TitreVent, &TitreHauteur, &slDensite, &slVent, &slHauteur}) Montre(*o, false);
  Montre(ButPipette, false);
  Couleur(ButCouleurVeget, r.CouleurVeget);
}

void UIPhoto::CacheMenuBordures() {
  for (const Objet* o : {&ButCouleurVeget, &TitreDensite, &TitreVent, &slDensite, &slVent, &TitreHauteur, &slHauteur})
    Montre(*o, false);
}

// Painted lines are coloured through their materials, vegetation through its list of kinds. The
// record is left to the caller, as PickedColor does.
void UIPhoto::SetColorVeget(Color col) {
  Log::Warning("Set couleur veget");
  if (typeTerrain == kLignes) {
    if (!ct || ct->Terrains.size() <= kLignes || !ct->Terrains[kLignes]) return;
    engine::SceneObject& lignes = *ct->Terrains[kLignes];
    if (engine::Material* m = Matiere(&lignes)) m->color = col;
    // The parent and at most its first two children are coloured; further children keep their
    // colour.
    for (int i = 0; i < 2 && i < lignes.transform().childCount(); ++i)
      if (engine::Material* m = Matiere(&lignes.transform().GetChild(i)->object())) m->color = col;
    return;
  }
  engine::SceneObject* terrain = typeTerrain <= 3 ? TerrainCourant() : nullptr;
  if (!terrain) return;
  if (!_detailPrototypes) {
    Log::Warning("=====> Bug Set Color => typeTerrain: ", typeTerrain, " _detailPrototypes null");
    return;
  }
  if (_detailPrototypes->empty()) return;
  for (engine::VegetationKind& k : *_detailPrototypes) {
    // The dry shade is derived from the healthy one, so the two change together.
    k.healthyColor = col;
    k.dryColor = CouleurDecor::Seche(col);
  }
  // The list edited here is a copy, so the terrain changes once it is handed back.
  if (auto* v = terrain->GetComponent<engine::VegetationLayers>()) v->SetKinds(*_detailPrototypes);
}

void UIPhoto::SetHauteur(float val) {
  if (typeTerrain == kLignes) return;
  Log::Warning("Set hauteur ", val);
  engine::SceneObject* terrain = TerrainCourant();
  if (!terrain) return;
  // This can run before the border menu has chosen a list, for instance from SuitRecord, so the
  // list is looked up here if need be.
  if (!_detailPrototypes) {
    _detailPrototypes = Couches(typeTerrain);
    if (!_detailPrototypes) {
      Log::Warning("=====> Bug Set Hauteur => typeTerrain: ", typeTerrain, " _detailPrototypes null");
      return;
    }
  }
  auto* v = terrain->GetComponent<engine::VegetationLayers>();
  std::vector<engine::VegetationKind>* couches = Couches(typeTerrain);
  if (!v || !couches || _detailPrototypes->empty()) return;
  // Every caller has stored the height in the record first.
  const float h = DecorManager::Nouveau ? DecorManager::Nouveau->hauteur : val;
  TaillesVegetation::Applique(typeTerrain, h, *couches);
  v->SetKinds(*couches);
}

void UIPhoto::AfficheMenuLumiere() {
  Montre(Picker, false);
  Montre(DropOmbres);
  Montre(ButRetourPicker, false);
  for (const Objet* o :
       {&ButCouleurLumiere, &TitreIntensite, &TitreReflets, &slIntensite, &slReflets, &slOmbres, &TitreOmbres})
    Montre(*o);
  // Gives the preview the record's shadow type again when the menu comes back.
  if (ct && DecorManager::Nouveau) ct->SetOmbre(DecorManager::Nouveau->typeOmbres);
}

void UIPhoto::CacheMenuLumiere() {
  for (const Objet* o :
       {&slIntensite, &slReflets, &TitreIntensite, &TitreReflets, &ButCouleurLumiere, &slOmbres, &TitreOmbres})
    Montre(*o, false);
}

// The type says which colour is edited: 0 vegetation, 1 backdrop, 2 light, 3 ground, 4 gravel.
// PickedColor and RetourPicker use the same numbering, so a new type has to be added to all three.
void UIPhoto::PlacePicker(int type) {
  const float H = Ecran().y;
  // Stored before the wheel receives its colour: if that change is reported to PickedColor, it
  // must reach the new target and not the previous one.
  TypePicker = type;
  Log::Info("===> PlacePicker type ", type);
  // The controls of all the menus that open the picker are hidden together, so it does not matter
  // which one was open.
  for (const Objet* o :
       {&DropBordures, &DropOmbres, &TitreDensite, &TitreVent, &TitreHauteur, &slHauteur, &slDensite, &slVent,
        &ButCouleurVeget, &ButCouleurFond, &ButCouleurLumiere, &ButCouleurSol, &ButCouleurGraviers, &slGraviers,
        &TitreGraviers, &ButVuePlan, &ButVueZoom, &Text, &Text2, &Text4, &Text5, &sl1, &sl2, &sl3, &sl4, &ButIcon,
        &TitreTexture, &RawTexture, &fleche_droite, &fleche_gauche, &SliderEchelle, &slIntensite, &slReflets,
        &TitreIntensite, &TitreReflets, &slOmbres, &TitreOmbres})
    Montre(*o, false);
  Montre(ButRetourPicker);
  game::Place(ButRetourPicker, {0.24f * H, 0.05f * H}, {0.03f * H, -0.13f * H});
  Montre(ButPipette);
  game::Place(ButPipette, {0.05f * H, 0.05f * H}, {-0.125f * H, -0.13f * H});
  game::Place(Enfant(ButPipette, 0), {0.045f * H, 0.045f * H}, {0, 0});
  // The picker spans the width of its area; the hue bar hangs from its right edge.
  game::Place(Picker, {0.3f * H, 0.3f * H}, {0, 0});
  game::Place(Partie(Picker, "PickMain"), {0.3f * H, 0.15f * H}, {0, 0.08f * H});
  game::Place(Partie(Picker, "PickSlider"), {0.05f * H, 0.3f * H}, {-0.15f * H, -0.02f * H});
  Panneau({0.4f * H, 0.4f * H}, 0.25f * H);
  if (type >= 0 && type <= 4 && DecorManager::Nouveau) {
    const DecorManager::Boulodrome& r = *DecorManager::Nouveau;
    // The order follows the type numbers: type 2 picks CouleurLumiere. The range test above keeps
    // the index within the five entries.
    const Color couleurs[] = {r.CouleurVeget, r.CouleurFond, r.CouleurLumiere, r.CouleurSol, r.CouleurGraviers};
    if (engine::ColorPicker* roue = Roue(Picker)) roue->SetColor(couleurs[type]);
  }
  Montre(Picker);
}

// Applies the colour to the preview and stores it in the record, for the target PlacePicker
// remembered. An unknown type changes nothing.
void UIPhoto::PickedColor(Color col) {
  Log::Info("Update picked color type: ", TypePicker);
  switch (TypePicker) {
    case 0:
      SetColorVeget(col);
      if (dm) dm->SetColVeget(col);
      break;
    case 1:
      Log::Info("Couleur fond");
      if (ct) ct->ColorFond(col);
      if (dm) dm->SetColFond(col);
      break;
    case 2:
      Log::Info("Couleur lumiere");
      if (ct) ct->ColorSoleil(col);
      if (dm) dm->SetColLum(col);
      break;
    case 3:
      Log::Info("Couleur sol");
      if (ct) ct->ColorSol(col);
      if (dm) dm->SetColSol(col);
      break;
    case 4:
      Log::Info("Couleur grav");
      if (ct) ct->ColorGraviers(col);
      if (dm) dm->SetColGrav(col);
      break;
    default: break;
  }
}

void UIPhoto::RetourPicker() {
  // The vegetation's menu comes back as it was, without a redraw or a click.
  static constexpr Etat kEtats[] = {Etat::Ajuste, Etat::Lumiere, Etat::Terrain, Etat::Test};
  if (TypePicker == 0) {
    AfficheMenuBordures();
  } else if (TypePicker >= 1 && TypePicker <= 4) {
    // Shifted by one because type 0 is handled above: type 3 reads kEtats[2], the ground state.
    // Redrawing that state brings back the controls the picker had hidden.
    afficheMessage = kEtats[TypePicker - 1];
    Afficheur();
  }
}

// Starts moving the menu away and meanwhile gives the eyedropper's swatch the wheel's present
// colour, with a readable label. CompletePip takes over when the movement ends.
void UIPhoto::RetourAffichePipette() {
  TweenMenuPip();
  const engine::ColorPicker* roue = Roue(Picker);
  engine::UiImage* nuancier = pipette ? pipette->ImageApercu.get() : nullptr;
  if (!roue || !nuancier) return;
  nuancier->SetColor(roue->color());
  engine::SceneObject* libelle = Enfant(&nuancier->object(), 0);
  if (auto* t = libelle ? libelle->GetComponent<engine::Text>() : nullptr) t->SetColor(TeinteLibelle::Sur(roue->color()));
}

void UIPhoto::TweenMenuPip() {
  Log::Info("Tween menu pipette from: ", tweenLevel, " to: ", 1);
  // Starting from the current tweenLevel avoids a jump if the menu is already partly moved. Both
  // callbacks capture this, so the screen must outlive the tween.
  engine().tweens()
      .Value(object(), tweenLevel, 1.0f, kTweenPipette, [this](float res) { myUpdatePip(res); })
      .SetEase(engine::Ease::Linear)
      .OnComplete([this] { CompletePip(); });
}

void UIPhoto::myUpdatePip(float res) { myUpdate(res); }

void UIPhoto::CompletePip() {
  Montre(PrefabPipette);
  if (pipette) {
    pipette->Lance();
  } else {
    Log::Warning("Pas de pipette");
    // Without an eyedropper no pick would come to bring the menu back, so it returns at once.
    TweenMenu(false);
  }
}

// Ends a pick: the colour goes to the wheel, not directly to the record, and the menu slides back.
void UIPhoto::PipFin(Color col) {
  if (engine::ColorPicker* roue = Roue(Picker)) roue->SetColor(col);
  TweenMenu(false);
}

void UIPhoto::VuesTest(bool plan) {
  // Just the image is switched off; the Fond object itself stays active.
  if (auto* image = Fond ? Fond->GetComponent<engine::UiImage>() : nullptr) image->SetEnabled(false);
  for (const Objet* o : {&Cadre, &slGraviers, &TitreGraviers, &ButVuePlan, &ButVueZoom}) Montre(*o, false);
  // The zoom view leaves the gravel colour button as it is, while the plan view hides it.
  if (plan) Montre(ButCouleurGraviers, false);
  for (const Objet* o : {&FondTest, &RtTest, &BoutonFinTest}) Montre(*o);
  PlaceTest();
  if (ct) ct->AfficheVue(plan, true);
}

void UIPhoto::RetourVueDessus() {
  Log::Info("RetourVueDessus");
  VuesTest(true);
}

void UIPhoto::RetourVueZoom() {
  Log::Info("RetourVueZoom");
  VuesTest(false);
}

void UIPhoto::PlaceTest() {
  const Vec2 e = Ecran();
  const float W = e.x, H = e.y;
  // Both share a centre, and the picture is 0.02 H smaller each way, leaving a border of 0.01 H.
  // For W = 2000 and H = 1000 that is 1980 by 760 around 1960 by 740.
  game::Place(FondTest, {W - 0.02f * H, 0.76f * H}, {0, -0.16f * H});
  game::Place(RtTest, {W - 0.04f * H, 0.74f * H}, {0, -0.16f * H});
  game::Place(BoutonFinTest, {0.08f * H, 0.08f * H}, {0.5f * W - 0.06f * H, 0.17f * H});
  Remplit(RtTest);
}

// Turns the test view off, then redraws the Test state, which brings back the controls VuesTest
// had hidden.
void UIPhoto::FinTestVue() {
  if (ct) ct->AfficheVue(false, false);
  Log::Info("FinTestVue");
  afficheMessage = Etat::Test;
  Afficheur();
}

}  // namespace game
