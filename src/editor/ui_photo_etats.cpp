// What each state of the editor screen shows and applies to the preview,
// and the layout the screen takes at start and for each state.
#include <filesystem>
#include <functional>

#include "editor/teinte_libelle.h"
#include "editor/ui_photo.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/quat.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "field/capture.h"
#include "field/creation_terrain.h"
#include "field/decor_manager.h"
#include "play/widgets.h"
#include "profile/traductions.h"

namespace game {

using engine::Log;
using engine::Vec2;
using Etat = EcranEditeur::AfficheMessage;

namespace {

// It doubles as an index into ct->Terrains, so the code tests for more than four entries before
// using it.
constexpr int kLignes = 4;  // border type of the painted lines

// Borrowed pointer into DecorManager::Nouveau, null while no record is being edited. The states
// from Ajuste onwards lay out their panel first and then stop if it is null.
const DecorManager::Boulodrome* Record() { return DecorManager::Nouveau ? &*DecorManager::Nouveau : nullptr; }

// Depth first: the object itself comes before its children, and the walk goes on below an object
// whether or not it carries a text.
void PourChaqueTexte(engine::SceneObject& o, const std::function<void(engine::SceneObject&)>& f) {
  if (o.GetComponent<engine::Text>()) f(o);
  for (engine::Transform* enfant : o.transform().children()) PourChaqueTexte(enfant->object(), f);
}

// An empty handle or an object without a Button is passed over silently, so callers need no test
// of their own.
void Interactif(const UIPhoto::Objet& o, bool on) {
  if (auto* b = o ? o->GetComponent<engine::Button>() : nullptr) b->SetInteractable(on);
}

}  // namespace

// Sizes are mostly fractions of the screen height, so plates and buttons keep their shape at any
// aspect ratio. The width counts for the frame, the strip and the text size.
void UIPhoto::Place() {
  const Vec2 e = Ecran();
  const float W = e.x, H = e.y;
  // The game:: prefix is required: inside this class the plain name Place finds the member
  // function, which hides the free one.
  game::Place(Fond, {0.4f * H, 0.4f * H}, {0, 0});
  game::Place(But1, {0.2f * H, 0.05f * H}, {0, -0.08f * H});
  game::Place(But2, {0.2f * H, 0.05f * H}, {0, -0.15f * H});
  game::Place(Text, {0.2f * H, 0.2f * H}, {0, 0.07f * H});
  game::Place(Cadre, {0.5f * W, 0.4f * H}, {0, 0});

  // The strip: each step centres one tab under the frame, and its scroll
  // range runs from the first step to the last.
  game::Place(Scroll, {W, 0.17f * H}, {0, 0.085f * H - 0.5f * H});
  // Seven plates and six gaps, plus a screen width less one plate. With W = 2000 and H = 1000 that
  // is 1050 + 60 + 2000 - 150 = 2960, which exceeds the visible 2000 by 960: six steps of 0.16 H.
  // Changing the plate size, the gap or the number of tabs means changing this sum too.
  const float largeur = 7 * 0.15f * H + 6 * 0.01f * H + W - 0.15f * H;
  if (Content) {
    engine::RectTransform& c = engine::RectTransform::Of(*Content);
    // The pivot is a fraction of the width, so dividing by largeur keeps it 0.09 H from the left
    // edge however wide the strip becomes.
    c.SetPivot({0.09f * H / largeur, 0.5f});
    c.SetSizeDelta({largeur, 0.15f * H});
    c.SetAnchoredPosition({Step(0, W, H), -0.01f * H});
  }
  for (int i = 0; i < kTabs; ++i) {
    const Objet& tab = Tabs[static_cast<std::size_t>(i)];
    // The two 0.075 H terms cancel out, leaving tab 0 at 0.5 W and each next one a plate and a gap
    // (0.16 H) further. With W = 2000 and H = 1000 the tabs stand at 1000, 1160, 1320 and so on.
    game::Place(tab, {0.15f * H, 0.15f * H}, {0.5f * W - 0.075f * H + 0.075f * H + static_cast<float>(i) * 0.16f * H, 0});
    // A little narrower than its plate: a long label shrinks instead of
    // touching the rounded corners.
    game::Place(Enfant(tab, 0), {0.9f * 0.15f * H, 0.05f * H}, {0, -0.05f * H});
    // Tab 0 takes label 20 and tab 3 label 23, so the labels have to stay consecutive and in tab
    // order.
    Libelle(tab, 20 + i);
  }
  // It is 0.01 H larger than a plate, which leaves a rim of 0.005 H on each side of a tab centred
  // in it.
  game::Place(CadreScoll, {0.16f * H, 0.16f * H}, {0, 0});
  game::Place(SwitchMenu, {0.1f * H, 0.05f * H}, {0, 0.11f * H});
  game::Place(IconeSwitch, {0.08f * H, 0.04f * H}, {0, 0});

  // Every slider's handle: 0.04 H wide, as high as sl4's.
  if (engine::SceneObject* modele = Enfant(Enfant(sl4, 2), 0)) {
    // Read before the loop, which also resizes sl4 itself: its own height is written back
    // unchanged. If sl4 has no handle, no slider is resized.
    const float haut = engine::RectTransform::Of(*modele).sizeDelta().y;
    for (const Objet* sl : {&sl1, &sl2, &sl3, &sl4, &SliderEchelle, &slDensite, &slVent, &slHauteur, &slIntensite,
                            &slReflets, &slOmbres, &slGraviers})
      if (engine::SceneObject* poignee = Enfant(Enfant(*sl, 2), 0))
        engine::RectTransform::Of(*poignee).SetSizeDelta({0.04f * H, haut});
  }
  Libelle(ButRetourPicker, 27);
  // The text follows the mean of width and height: for 2000 by 1000, 1500 * 0.035 = 52.5, cut to
  // 52.
  const int taille = static_cast<int>((H + W) / 2 * 0.035f);
  PourChaqueTexte(object(), [taille](engine::SceneObject& o) { Police(&o, taille, true); });
  // Without a record the four sliders keep the values they already have.
  if (const auto* n = Record()) {
    Slider(sl1, n->taille);
    Slider(sl2, n->rotation);
    Slider(sl3, n->horizontal);
    Slider(sl4, n->vertical);
  }
}

// Both take the same size, but the height offset y goes to Fond alone, while Cadre stays at zero
// offset.
void UIPhoto::Panneau(Vec2 taille, float y) const {
  game::Place(Fond, taille, {0, y});
  game::Place(Cadre, taille, {0, 0});
}

// The branches mostly show elements and hide just a few, so what the previous state displayed must
// already be hidden when this runs.
void UIPhoto::AfficheEtat() {
  switch (afficheMessage) {
    case Etat::Debut:
      Montre(Fond);
      AfficheDebut();
      if (ct) Montre(ct->PlaneOmbre, false);
      break;
    case Etat::Capture: AfficheCapture(); break;
    case Etat::Capture2: AfficheCapture2(); break;
    case Etat::Ajuste: AfficheAjuste(); break;
    case Etat::Terrain: AfficheTerrain(); break;
    case Etat::Bordures: AfficheBordures(); break;
    case Etat::Lumiere: AfficheLumiere(); break;
    case Etat::Test: AfficheTest(); break;
    case Etat::Sauve: AfficheSauve(); break;
    // This state has no panel to lay out, so the screen stays as it is.
    case Etat::Pipette: break;
  }
}

// Shared start of the two capture states. It shows the buttons without placing or naming them, so
// the caller has to do that afterwards.
void UIPhoto::CommunCapture() {
  Camera(true);
  for (const Objet* o : {&Fond, &Cadre, &But1, &But2}) Montre(*o);
  if (ct) {
    Montre(ct->Fond, false);
    Montre(ct->PlaneOmbre, false);
    // Index 4 exists once the list holds at least five entries, hence the strict comparison.
    if (ct->Terrains.size() > kLignes) Montre(ct->Terrains[kLignes]);
  }
}

void UIPhoto::AfficheCapture() {
  const float H = Ecran().y;
  CommunCapture();
  Panneau({0.4f * H, 0.17f * H}, 0.15f * H);
  game::Place(But1, {0.3f * H, 0.05f * H}, {0, 0.035f * H});
  game::Place(But2, {0.3f * H, 0.05f * H}, {0, -0.035f * H});
  Libelle(But1, 0);
  Libelle(But2, 1);
  // AfficheTerrain stretches the UV rectangle of this same image by the ground's scale. Without
  // the reset, that tiling would carry over to the picture shown here.
  if (auto* image = RawTexture ? RawTexture->GetComponent<engine::RawImage>() : nullptr)
    image->SetUvRect({0, 0, 1, 1});
  // The answer is asked once and then decides both the state of But1 and the message, so the two
  // agree. But2 does not depend on it.
  const bool permis = Permission();
  Interactif(But1, permis);
  if (!permis) {
    // Above the buttons, where the camera's picture would be.
    game::Place(FondPermission, {0.4f * H, 0.2f * H}, {0, 0.2f * H});
    Montre(FondVideo, false);
    Montre(FondPermission);
    Montre(TextPermission);
    Libelle(TextPermission, 39);
  }
}

// Turns the capture panel into a chooser among ct->Classiques without changing afficheMessage; the
// ChoixClassique flag tells the two uses apart. But1 is kept and renamed, while But2 gives way to
// the arrows.
void UIPhoto::AfficheChoixClassique() {
  const float H = Ecran().y;
  Montre(FondPermission, false);
  Montre(TextPermission, false);
  ChoixClassique = true;
  Montre(But2, false);
  for (const Objet* o : {&RawTexture, &fleche_droite, &fleche_gauche}) Montre(*o);
  Panneau({0.4f * H, 0.5f * H}, 0.2f * H);
  game::Place(RawTexture, {0.3f * H, 0.3f * H}, {0, 0.05f * H});
  game::Place(fleche_gauche, {0.1f * H, 0.1f * H}, {-0.14f * H, 0.05f * H});
  game::Place(fleche_droite, {0.1f * H, 0.1f * H}, {0.14f * H, 0.05f * H});
  game::Place(But1, {0.3f * H, 0.05f * H}, {0, -0.18f * H});
  MontreClassique();
  Libelle(But1, 19);
  // AfficheCapture may have disabled this button for want of camera permission, which picking a
  // ready-made picture does not need.
  Interactif(But1, true);
}

// Settles which picture the following states work with: the photo on disk if the record asks for
// it and it loads, otherwise the classic one at indexClassique. The result goes into ct->PhotoFond
// as well as onto the panel.
void UIPhoto::AfficheCapture2() {
  const float H = Ecran().y;
  Log::Info("AfficheMessage.Capture2");
  CommunCapture();
  for (const Objet* o : {&Text, &ButQuit2, &DernierePhoto}) Montre(*o);
  Panneau({0.3f * H, 0.6f * H}, 0.17f * H);
  game::Place(Text, {0.28f * H, 0.07f * H}, {0, 0.25f * H});
  game::Place(But1, {0.2f * H, 0.05f * H}, {0, -0.12f * H});
  game::Place(But2, {0.2f * H, 0.05f * H}, {0, -0.185f * H});
  game::Place(ButQuit2, {0.2f * H, 0.05f * H}, {0, -0.25f * H});
  auto* image = DernierePhoto ? DernierePhoto->GetComponent<engine::RawImage>() : nullptr;
  // With an error code, exists() reports a file system error as false instead of throwing, so the
  // code falls back to a classic picture.
  std::error_code ec;
  const DecorManager::Boulodrome* n = Record();
  std::shared_ptr<engine::Texture> photo;
  // A texture of -1 stands for the captured photo; other values go to the classic branch. Photo()
  // can still return null for an existing file, which is why the result is tested again below.
  if (n && n->texture == -1 && !Capture::path.empty() && std::filesystem::exists(Capture::path, ec))
    photo = Photo();
  // The preview, the capture object and the panel share one texture through the shared pointer.
  // The panel's height is its width times Capture::ratio: a ratio of 1.5 gives 0.25 H by 0.375 H.
  if (photo) {
    if (ct) ct->PhotoFond = photo;
    if (cap) cap->DernierePhoto = photo;
    if (image) image->SetTexture(photo);
    // Stored upright, not as a phone's sensor sees it: shown unturned.
    game::Place(DernierePhoto, {0.25f * H, 0.25f * H * Capture::ratio}, {0, 0.07f * H});
  } else {
    // A record whose texture is not -1 comes through here too, so this line in the log does not by
    // itself mean that a photo failed to load.
    Log::Warning("!!!+++++++++++++++Pb Photo...");
    std::shared_ptr<engine::Texture> classique =
        ct && indexClassique >= 0 && indexClassique < static_cast<int>(ct->Classiques.size())
            ? ct->Classiques[static_cast<std::size_t>(indexClassique)]
            : nullptr;
    // An index out of range gives null, and that null is assigned as well, so no earlier photo
    // lingers in PhotoFond.
    if (ct) ct->PhotoFond = classique;
    if (image) image->SetTexture(classique);
    game::Place(DernierePhoto, {0.25f * H, 0.25f * H}, {0, 0.07f * H});
  }
  if (!DecorManager::PresetOK && dm) dm->Preset();
  Libelle(Text, 38);
  Libelle(But1, 2);
  Interactif(But1, true);
  Libelle(But2, 3);
  Libelle(ButQuit2, 27);
}

void UIPhoto::AfficheAjuste() {
  const float H = Ecran().y;
  // Comes before the record is read further down, so the sliders show whatever Preset has put
  // there. It is skipped while Modification is set.
  if (!DecorManager::PresetOK && !Modification && dm) dm->Preset();
  if (ct) Montre(ct->PlaneOmbre, false);
  Log::Info("AfficheMessage.Ajuste");
  Camera(false);
  if (ct) {
    ct->PhotoSurFond();
    Montre(ct->Fond);
    ct->AppliquePhoto();
    if (ct->Terrains.size() > kLignes) Montre(ct->Terrains[kLignes]);
  }
  for (const Objet* o : {&Fond, &Cadre, &Text, &Text2, &Text4, &Text5, &sl1, &sl2, &sl3, &sl4, &ButIcon, &ButCouleurFond})
    Montre(*o);
  Panneau({0.4f * H, 0.5f * H}, 0.22f * H);
  const Objet* titres[] = {&Text, &Text2, &Text4, &Text5};
  const Objet* sliders[] = {&sl1, &sl2, &sl3, &sl4};
  // Title heights, 0.09 H apart, with each slider 0.04 H below its title. The second row has its
  // title at 0.105 H, its slider at 0.065 H and label 5.
  constexpr float kRangs[] = {0.195f, 0.105f, 0.015f, -0.075f};
  for (int i = 0; i < 4; ++i) {
    game::Place(*titres[i], {0.3f * H, 0.035f * H}, {0, kRangs[i] * H});
    game::Place(*sliders[i], {0.3f * H, 0.04f * H}, {0, (kRangs[i] - 0.04f) * H});
    Libelle(*titres[i], 4 + i);
  }
  game::Place(ButCouleurFond, {0.24f * H, 0.05f * H}, {0.03f * H, -0.19f * H});
  game::Place(ButIcon, {0.05f * H, 0.05f * H}, {-0.125f * H, -0.19f * H});
  Libelle(ButCouleurFond, 8);
  const DecorManager::Boulodrome* n = Record();
  if (!n) return;
  // A copy, because Slider() uses the notifying SetValue: a handler may write to the record while
  // the panel is being drawn, and the remaining lines still need the values found on entry.
  const DecorManager::Boulodrome r = *n;
  Slider(sl1, r.taille);
  Slider(sl2, r.rotation);
  Slider(sl3, r.horizontal);
  Slider(sl4, r.vertical);
  Couleur(ButCouleurFond, r.CouleurFond);
  if (!ct) return;
  // The preview takes its values from the record rather than from the sliders, so it is right even
  // if a slider is missing.
  ct->RegleTaille(r.taille);
  ct->RegleRotation(r.rotation);
  ct->RegleX(r.horizontal);
  ct->RegleY(r.vertical);
  Eclaire(r);
}

// The part of the preview common to several states: backdrop colour, sun colour and strength, and
// reflections. AfficheTest does not call it; it sets the two colours itself and leaves strength
// and reflections as they stand.
void UIPhoto::Eclaire(const DecorManager::Boulodrome& r) {
  if (!ct) return;
  ct->ColorFond(r.CouleurFond);
  ct->ColorSoleil(r.CouleurLumiere);
  ct->SetSoleil(r.soleil);
  ct->SetRef(r.reflets);
}

void UIPhoto::AfficheTerrain() {
  const float H = Ecran().y;
  if (!DecorManager::PresetOK && !Modification && dm) dm->Preset();
  Log::Info("AfficheMessage.Terrain");
  Camera(false);
  for (const Objet* o :
       {&Fond, &Cadre, &ButCouleurSol, &TitreTexture, &RawTexture, &fleche_droite, &fleche_gauche, &SliderEchelle})
    Montre(*o);
  Panneau({0.4f * H, 0.5f * H}, 0.22f * H);
  game::Place(RawTexture, {0.3f * H, 0.25f * H}, {0, 0.09f * H});
  game::Place(fleche_gauche, {0.1f * H, 0.1f * H}, {-0.14f * H, 0.09f * H});
  game::Place(fleche_droite, {0.1f * H, 0.1f * H}, {0.14f * H, 0.09f * H});
  game::Place(TitreTexture, {0.25f * H, 0.035f * H}, {0, -0.075f * H});
  game::Place(SliderEchelle, {0.3f * H, 0.04f * H}, {0, -0.115f * H});
  game::Place(ButCouleurSol, {0.3f * H, 0.05f * H}, {0, -0.19f * H});
  Libelle(ButCouleurSol, 8);
  Libelle(TitreTexture, 9);
  const DecorManager::Boulodrome* n = Record();
  if (!n) return;
  const DecorManager::Boulodrome r = *n;
  // The ground without its border; the later states pass true to show both.
  MontreSols(r.typeBordures, false);
  indexTexture = r.texSol;
  const std::vector<std::shared_ptr<engine::Texture>> apercus = ApercusSols();
  if (auto* image = RawTexture ? RawTexture->GetComponent<engine::RawImage>() : nullptr) {
    // A texture number outside the list leaves the previous picture in place, though the scale
    // below is still applied.
    if (r.texSol >= 0 && r.texSol < static_cast<int>(apercus.size()))
      image->SetTexture(apercus[static_cast<std::size_t>(r.texSol)]);
    // A scale of 3 makes the rectangle span three texture widths and heights, so a repeating
    // texture appears as 3 by 3 tiles.
    image->SetUvRect({0, 0, r.echelle, r.echelle});
  }
  Log::Info("Tex sol ", r.texSol);
  Couleur(ButCouleurSol, r.CouleurSol);
  if (ct) {
    ct->SetGOSol();
    ct->SetOmbre(r.typeOmbres);
    ct->SetSol(r.texSol);
    ct->ColorSol(r.CouleurSol);
    Eclaire(r);
    ct->ChangeEchelle(r.echelle);
    // Placed after SetOmbre so that the plane ends up hidden in this state whatever the record's
    // shadow type.
    Montre(ct->PlaneOmbre, false);
  }
}

// Applies ground, border and light to the preview for the border, light and save states. It leaves
// gravel alone and does not decide whether the shadow plane is visible: its callers do that
// afterwards.
void UIPhoto::ApercuBordures(const DecorManager::Boulodrome& r) {
  if (!ct) return;
  ct->SetGOSol();
  ct->SetSol(r.texSol);
  ct->SetOmbre(r.typeOmbres);
  ct->SetTypeBordures(r.typeBordures);
  ct->ColorSol(r.CouleurSol);
  Eclaire(r);
  ct->ChangeEchelle(r.echelle);
}

void UIPhoto::AfficheBordures() {
  const float H = Ecran().y;
  // Has to come first: it sets typeTerrain, the current vegetation list and the slider values,
  // which the calls at the end of this method rely on.
  AfficheMenuBordures();
  Montre(Fond);
  Montre(Cadre);
  game::Place(DropBordures, {0.3f * H, 0.05f * H}, {0, 0.19f * H});
  Rangs({{&TitreDensite, &slDensite, 0.12f, 10}, {&TitreHauteur, &slHauteur, 0.03f, 4}, {&TitreVent, &slVent, -0.06f, 11}});
  game::Place(ButCouleurVeget, {0.3f * H, 0.05f * H}, {0, -0.19f * H});
  Libelle(ButCouleurVeget, 8);
  const DecorManager::Boulodrome* n = Record();
  if (!n) return;
  const DecorManager::Boulodrome r = *n;
  MontreSols(r.typeBordures, true);
  Dropdown(DropBordures, r.typeBordures);
  // These two read the sliders back, which AfficheMenuBordures has just set from the record, and
  // so bring the vegetation in line with it.
  RetourSliderDensite();
  RetourSliderVent();
  ApercuBordures(r);
  // Colour and height edit the same vegetation list and hand it back whole, so the second call
  // keeps what the first one changed.
  SetColorVeget(r.CouleurVeget);
  SetHauteur(r.hauteur);
  if (ct) Montre(ct->PlaneOmbre, false);
}

void UIPhoto::AfficheLumiere() {
  const float H = Ecran().y;
  Log::Info("AfficheMessage.Lumiere");
  Camera(false);
  for (const Objet* o : {&Fond, &Cadre, &Boules, &ButCouleurLumiere, &TitreIntensite, &TitreReflets, &slIntensite,
                         &slReflets, &DropOmbres, &slOmbres, &TitreOmbres})
    Montre(*o);
  Panneau({0.4f * H, 0.5f * H}, 0.22f * H);
  game::Place(DropOmbres, {0.3f * H, 0.05f * H}, {0, 0.19f * H});
  Rangs({{&TitreReflets, &slReflets, 0.12f, 13}, {&TitreIntensite, &slIntensite, 0.03f, 12},
         {&TitreOmbres, &slOmbres, -0.06f, 10}});
  game::Place(ButCouleurLumiere, {0.3f * H, 0.05f * H}, {0, -0.19f * H});
  Libelle(ButCouleurLumiere, 8);
  const DecorManager::Boulodrome* n = Record();
  if (!n) return;
  const DecorManager::Boulodrome r = *n;
  MontreSols(r.typeBordures, true);
  ApercuBordures(r);
  Slider(slIntensite, r.soleil);
  Slider(slReflets, r.reflets);
  Slider(slOmbres, r.cutOmbres);
  Dropdown(DropOmbres, r.typeOmbres);
  Couleur(ButCouleurLumiere, r.CouleurLumiere);
  // Comes after ApercuBordures, which passes on the shadow type but leaves the plane's visibility
  // to this call.
  Ombre(r);
}

void UIPhoto::AfficheTest() {
  const float H = Ecran().y;
  Log::Info("AfficheMessage.Test");
  Camera(false);
  Montre(Boules);
  for (const Objet* o : {&Fond, &Cadre, &ButCouleurGraviers, &slGraviers, &TitreGraviers, &ButVuePlan, &ButVueZoom})
    Montre(*o);
  Panneau({0.4f * H, 0.4f * H}, 0.27f * H);
  game::Place(ButVueZoom, {0.3f * H, 0.05f * H}, {0, 0.14f * H});
  game::Place(ButVuePlan, {0.3f * H, 0.05f * H}, {0, 0.06f * H});
  game::Place(TitreGraviers, {0.3f * H, 0.035f * H}, {0, -0.02f * H});
  game::Place(slGraviers, {0.3f * H, 0.04f * H}, {0, -0.06f * H});
  game::Place(ButCouleurGraviers, {0.3f * H, 0.05f * H}, {0, -0.14f * H});
  Libelle(ButCouleurGraviers, 8);
  Libelle(TitreGraviers, 16);
  Libelle(ButVuePlan, 14);
  Libelle(ButVueZoom, 15);
  const DecorManager::Boulodrome* n = Record();
  if (!n) return;
  const DecorManager::Boulodrome r = *n;
  MontreSols(r.typeBordures, true);
  if (ct) {
    ct->SetGOSol();
    ct->SetSol(r.texSol);
    ct->SetOmbre(r.typeOmbres);
    ct->SetTypeBordures(r.typeBordures);
    ct->ColorSol(r.CouleurSol);
    ct->ColorFond(r.CouleurFond);
    ct->ColorSoleil(r.CouleurLumiere);
    ct->ChangeEchelle(r.echelle);
    ct->SetGraviers(r.graviers);
    Montre(ct->GravCote);
    Montre(ct->GravX5);
  }
  Slider(slGraviers, static_cast<float>(r.graviers));
  Couleur(ButCouleurGraviers, r.CouleurGraviers);
  if (ct) ct->ColorGraviers(r.CouleurGraviers);
  // Written back after the slider has moved, so the record ends with the count it had on entry,
  // whatever a slider handler stored meanwhile.
  if (dm) dm->SetGraviers(r.graviers);
  Ombre(r);
}

void UIPhoto::AfficheSauve() {
  const float H = Ecran().y;
  Log::Info("AfficheMessage.Sauve");
  Camera(false);
  for (const Objet* o : {&Fond, &Cadre, &Boules, &ButSave, &ButQuit}) Montre(*o);
  Panneau({0.4f * H, 0.3f * H}, 0.32f * H);
  game::Place(ButQuit, {0.3f * H, 0.09f * H}, {0, 0.06f * H});
  game::Place(ButSave, {0.3f * H, 0.09f * H}, {0, -0.06f * H});
  Libelle(ButSave, 17);
  Libelle(ButQuit, 18);
  const DecorManager::Boulodrome* n = Record();
  if (!n) return;
  const DecorManager::Boulodrome r = *n;
  MontreSols(r.typeBordures, true);
  ApercuBordures(r);
  if (ct) {
    ct->ColorGraviers(r.CouleurGraviers);
    ct->SetGraviers(r.graviers);
    Montre(ct->GravCote);
    Montre(ct->GravX5);
  }
  Ombre(r);
}

// Each y is the title's height as a fraction of H, and the slider sits 0.04 H lower: 0.12 puts the
// title at 0.12 H and the slider at 0.08 H. The title and slider pointers must not be null.
void UIPhoto::Rangs(std::initializer_list<Rang> rangs) const {
  const float H = Ecran().y;
  for (const Rang& r : rangs) {
    game::Place(*r.titre, {0.3f * H, 0.035f * H}, {0, r.y * H});
    game::Place(*r.slider, {0.3f * H, 0.04f * H}, {0, (r.y - 0.04f) * H});
    Libelle(*r.titre, r.texte);
  }
}

// The border type serves as index into both lists, each checked against its own length. Negative
// types are refused before the cast to unsigned. This shows one type without hiding the others.
void UIPhoto::MontreSols(int type, bool bordures) const {
  if (!ct || type < 0) return;
  const auto i = static_cast<std::size_t>(type);
  if (i < ct->Sols.size()) Montre(ct->Sols[i]);
  if (bordures && i < ct->Terrains.size()) Montre(ct->Terrains[i]);
}

// Type 0 hides the shadow plane; 1 and above show it.
void UIPhoto::Ombre(const DecorManager::Boulodrome& r) const {
  if (ct) Montre(ct->PlaneOmbre, r.typeOmbres >= 1);
}

// Alpha is forced to 1 so that the button stays opaque whatever the record's colour holds, and the
// label's colour is worked out from the same background.
void UIPhoto::Couleur(const Objet& bouton, engine::Color c) const {
  if (!bouton) return;
  if (auto* image = bouton->GetComponent<engine::UiImage>()) image->SetColor({c.r, c.g, c.b, 1});
  if (auto* t = Enfant(bouton, 0) ? Enfant(bouton, 0)->GetComponent<engine::Text>() : nullptr)
    t->SetColor(TeinteLibelle::Sur(c));
}

// Unlike Dropdown(), this notifies listeners, so moving a slider while drawing can trigger its
// handler.
void UIPhoto::Slider(const Objet& o, float valeur) const {
  if (auto* s = o ? o->GetComponent<engine::Slider>() : nullptr) s->SetValue(valeur);
}

void UIPhoto::Dropdown(const Objet& o, int valeur) const {
  // Drawing shows the record's choice; only the player's choice applies one.
  if (auto* d = o ? o->GetComponent<engine::Dropdown>() : nullptr) d->SetValueWithoutNotify(valeur);
}

// Missing materials are kept as null entries, so that position i here still matches ct->sols[i]
// and the record's texSol.
std::vector<std::shared_ptr<engine::Texture>> UIPhoto::ApercusSols() const {
  std::vector<std::shared_ptr<engine::Texture>> apercus;
  if (ct)
    for (const auto& m : ct->sols) apercus.push_back(m ? m->mainTexture : nullptr);
  return apercus;
}

// With an index out of range the image keeps the texture it had.
void UIPhoto::MontreClassique() const {
  auto* image = RawTexture ? RawTexture->GetComponent<engine::RawImage>() : nullptr;
  if (!image || !ct || indexClassique < 0 || indexClassique >= static_cast<int>(ct->Classiques.size())) return;
  image->SetTexture(ct->Classiques[static_cast<std::size_t>(indexClassique)]);
}

}  // namespace game
