/*
 * Drives the editor's tool panels and checks that a change made on the screen reaches the stored
 * record and the preview scene. Outils opens the editor, starts a new decor and applies the preset
 * of background 1; a test then picks a tab with Etat and acts through sliders, the pointer or the
 * screen's own handlers. Results are read back from the record in DecorManager::Nouveau, from the
 * widgets of ui and from the terrain objects behind ui->ct. The record is static and is cleared by
 * the Editeur base, and a null ui has to stop a test before any helper runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "editeur_fixture.h"
#include "editor/pipette.h"
#include "engine/core/tween.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/vegetation_layers.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/ui_system.h"

namespace game {
namespace {

using engine::Color;

// The editor on a new decor over classic background 1, drawn in a tool state.
class Outils : public Editeur {
 public:
  explicit Outils(const Options& o = {}) : Editeur(o) {
    if (!ui) return;
    // Leaving the intro comes first, because the next line dereferences the record. The texture is
    // set before Preset, which picks its values by background.
    Nouveau();
    DecorManager::Nouveau->texture = 1;
    dm().Preset();
    te.RunSeconds(0.2);  // past the silent first tenth of a second
  }
  DecorManager& dm() { return *ui->dm; }
  Record& R() { return *DecorManager::Nouveau; }
  // Goes through the same handler as the tab buttons, then runs a frame so the new state is drawn.
  // The tests use 3 for adjusting, 4 for the ground, 5 for the borders, 6 for the light and 7 for
  // the gravel.
  void Etat(int bouton) {
    ui->RetourBouton(bouton);
    te.Step();
  }
  engine::Slider& S(const UIPhoto::Objet& o) { return *o->GetComponent<engine::Slider>(); }
  // Reads the list held by ct->cour, not the screen's own ui->_Terrains, so it still finds the
  // layers after a test has emptied an entry of the latter.
  engine::VegetationLayers& Vegetation(int type) {
    return *ui->ct->cour._Terrains[static_cast<std::size_t>(type)]->GetComponent<engine::VegetationLayers>();
  }
  engine::ColorPicker& Roue() { return *ui->Picker->GetComponent<engine::ColorPicker>(); }
  // A press and release at the centre of a widget, through the pointer.
  void Touche(const UIPhoto::Objet& o, float fraction = 0.5f) {
    // The fraction runs along the width only; the height is always the middle. On a widget at x =
    // 100 and 200 wide, 0.75 presses at x = 250. Press and release come before the same frame, so
    // there is no drag between them.
    const engine::Rect r = engine::RectTransform::Of(*o).worldRect();
    const engine::Vec2 p{r.x + r.width * fraction, r.y + r.height / 2};
    auto& events = engine::UiSystem::Of(te.engine()).events();
    events.PointerDown(engine::EventSystem::kMouse, p);
    events.PointerUp(engine::EventSystem::kMouse, p);
    te.Step();
  }
};

// Alpha is not compared. The tolerance is far below one 8-bit colour step, which is about 0.0039.
void ExpectNear(Color a, Color b) {
  EXPECT_NEAR(a.r, b.r, 1e-4f);
  EXPECT_NEAR(a.g, b.g, 1e-4f);
  EXPECT_NEAR(a.b, b.b, 1e-4f);
}

TEST(OutilsPhotoTest, ArrowsGoRoundAtBothEndsForTheGroundAndTheClassicBackgrounds) {
  Outils e;
  ASSERT_TRUE(e.ui);
  const int sols = static_cast<int>(e.ui->ct->sols.size());
  const int classiques = static_cast<int>(e.ui->ct->Classiques.size());
  ASSERT_GT(sols, 1);
  ASSERT_EQ(classiques, 5);
  e.Etat(4);  // the ground
  // The first two rows cross an end of the list, the other two stay inside it. With n grounds,
  // right from n - 1 gives 0 and left from 0 gives n - 1.
  const struct {
    int depart;
    bool droite;
    int attendu;
  } sol[] = {{sols - 1, true, 0}, {0, false, sols - 1}, {1, true, 2}, {2, false, 1}};
  for (const auto& c : sol) {
    e.ui->indexTexture = c.depart;
    c.droite ? e.ui->FlecheDroite() : e.ui->FlecheGauche();
    EXPECT_EQ(e.ui->indexTexture, c.attendu) << c.depart << " " << c.droite;
    EXPECT_EQ(e.R().texSol, c.attendu);
    EXPECT_EQ(e.ui->RawTexture->GetComponent<engine::RawImage>()->texture(),
              e.ui->ct->sols[static_cast<std::size_t>(c.attendu)]->mainTexture);
  }
  // Elsewhere they step the classic backgrounds and leave the ground index as it is.
  e.ui->afficheMessage = Etat::Capture;
  // The last ground case ended on 1, so the record's texSol is 1 as well. Both must still be 1
  // after each arrow below, which shows that only indexClassique moved.
  e.ui->indexTexture = 1;
  const struct {
    int depart;
    bool droite;
    int attendu;
  } fond[] = {{4, true, 0}, {0, false, 4}, {2, true, 3}};
  for (const auto& c : fond) {
    e.ui->indexClassique = c.depart;
    c.droite ? e.ui->FlecheDroite() : e.ui->FlecheGauche();
    EXPECT_EQ(e.ui->indexClassique, c.attendu);
    EXPECT_EQ(e.ui->indexTexture, 1);
    EXPECT_EQ(e.R().texSol, 1);
    EXPECT_EQ(e.ui->RawTexture->GetComponent<engine::RawImage>()->texture(),
              e.ui->ct->Classiques[static_cast<std::size_t>(c.attendu)]);
  }
}

TEST(OutilsPhotoTest, GravelTakesTheWholePartAndShowsThatManyPatches) {
  Outils e;
  ASSERT_TRUE(e.ui);
  e.Etat(7);
  LogCapture log;
  // A whole-number slider would round 2.7 before its handler saw it. With that off, the handler
  // itself has to cut it to 2, where rounding would give 3.
  e.S(e.ui->slGraviers).SetWholeNumbers(false);
  e.S(e.ui->slGraviers).SetValue(2.7f);
  EXPECT_EQ(e.R().graviers, 2);
  EXPECT_TRUE(log.Contains("Graviers: 2"));
  const engine::Transform& patches = e.ui->ct->GravX5->transform();
  // For a count of 2, children 0 and 1 are active and the rest are off.
  for (int i = 0; i < patches.childCount(); ++i) EXPECT_EQ(patches.GetChild(i)->object().activeSelf(), i < 2) << i;
  auto* bande = e.ui->ct->GravCote->GetComponent<engine::MeshRenderer>();
  ASSERT_TRUE(bande && bande->material);
  EXPECT_EQ(bande->material->mainTexture, e.ui->ct->gravTex[1]);
}

TEST(OutilsPhotoTest, QuarterTurnsCountUpAndPutTheRotationBackToZero) {
  Outils e;
  ASSERT_TRUE(e.ui);
  e.Etat(3);
  e.ui->QuartTours = 0;
  for (int i = 1; i <= 5; ++i) {
    // Set again on each pass because Retour90 has just put it back to 0; without this the later
    // passes could not show the reset. The count itself runs on to 5 and does not wrap after four
    // quarter turns.
    e.S(e.ui->sl2).SetValue(0.5f);
    EXPECT_FLOAT_EQ(e.R().rotation, 0.5f);
    e.ui->Retour90();
    EXPECT_EQ(e.ui->QuartTours, i);
    EXPECT_EQ(e.R().quartTours, i);
    EXPECT_EQ(e.S(e.ui->sl2).value(), 0);
    EXPECT_EQ(e.R().rotation, 0);
  }
}

TEST(OutilsPhotoTest, EverySliderStoresItsValueAndShowsItOnThePreviewAtOnce) {
  Outils e;
  ASSERT_TRUE(e.ui);
  e.R().typeBordures = 0;
  CreationTerrain& ct = *e.ui->ct;
  auto* soleil = ct.Soleil->GetComponent<engine::Light>();
  auto* probe = ct.Probe->GetComponent<engine::ReflectionProbe>();
  ASSERT_TRUE(soleil && probe);
  // One row per slider: the tab that shows it, the record field it writes through a member
  // pointer, and a reader for the preview. A null reader means that only the record is checked.
  // Layer 0 is 0.3 times the height tall, so its reader divides by 0.3: a height of 1.5 gives 0.45
  // and reads back as 1.5.
  const struct {
    int etat;
    const UIPhoto::Objet* slider;
    float Record::*champ;
    std::function<float()> apercu;  // what the preview shows of it
  } cas[] = {
      {3, &e.ui->sl1, &Record::taille, nullptr},
      {3, &e.ui->sl3, &Record::horizontal, nullptr},
      {3, &e.ui->sl4, &Record::vertical, nullptr},
      {4, &e.ui->SliderEchelle, &Record::echelle,
       [&] { return e.ui->RawTexture->GetComponent<engine::RawImage>()->uvRect().width; }},
      {5, &e.ui->slDensite, &Record::densite, [&] { return e.Vegetation(0).detailDensity; }},
      {5, &e.ui->slVent, &Record::vent, [&] { return e.Vegetation(0).waveStrength; }},
      {5, &e.ui->slHauteur, &Record::hauteur, [&] { return e.Vegetation(0).kind(0).maxHeight / 0.3f; }},
      {6, &e.ui->slIntensite, &Record::soleil, [&] { return soleil->intensity; }},
      {6, &e.ui->slReflets, &Record::reflets, [&] { return probe->intensity; }},
      {6, &e.ui->slOmbres, &Record::cutOmbres,
       [&] { return ct.PlaneOmbre->GetComponent<engine::MeshRenderer>()->material->alphaCutoff; }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE((*c.slider)->name());
    e.Etat(c.etat);
    ASSERT_TRUE(e.Montre(*c.slider));
    const engine::Slider& s = e.S(*c.slider);
    // A touch at three quarters of its length.
    e.Touche(*c.slider, 0.75f);
    // On a slider from 0 to 2 this expects 1.5, give or take 0.1. The pointer position only has to
    // land close; the record and the preview are then compared with the value the slider really
    // took.
    const float attendu = s.minValue() + 0.75f * (s.maxValue() - s.minValue());
    EXPECT_NEAR(s.value(), attendu, 0.05f * (s.maxValue() - s.minValue()));
    EXPECT_FLOAT_EQ(e.R().*c.champ, s.value());
    if (c.apercu) {
      EXPECT_NEAR(c.apercu(), s.value(), 1e-4f);
    }
  }
  // One wind value feeds three settings: the strength takes it whole, the speed half of it and the
  // amount 0.3 of it. A wind of 0.8 gives 0.8, 0.4 and 0.24.
  EXPECT_NEAR(e.Vegetation(0).waveSpeed, 0.5f * e.R().vent, 1e-5f);
  EXPECT_NEAR(e.Vegetation(0).waveAmount, 0.3f * e.R().vent, 1e-5f);
}

TEST(OutilsPhotoTest, TheSlidersHoldTheDefaultsAndEveryPresetUnclipped) {
  for (int fond = -1; fond <= 4; ++fond) {
    SCOPED_TRACE(fond);
    // Background -1 is the player's own photo, so only that pass stores a photo file.
    Outils e({nullptr, false, fond == -1});
    ASSERT_TRUE(e.ui);
    DecorManager::Nouveau->texture = fond;
    e.dm().Preset();
    // Copied before the screen is drawn again, so that a slider which clipped a value and wrote it
    // back would show up as a difference from this copy.
    const Record r = e.R();
    e.ui->AfficheMenuBordures();
    e.Etat(3);
    const struct {
      const UIPhoto::Objet* slider;
      float valeur;
    } cas[] = {{&e.ui->sl1, r.taille},          {&e.ui->sl2, r.rotation},     {&e.ui->sl3, r.horizontal},
               {&e.ui->sl4, r.vertical},        {&e.ui->slDensite, r.densite}, {&e.ui->slVent, r.vent},
               {&e.ui->slHauteur, r.hauteur},   {&e.ui->slIntensite, r.soleil}, {&e.ui->slReflets, r.reflets},
               {&e.ui->slOmbres, r.cutOmbres}};
    for (const auto& c : cas) EXPECT_FLOAT_EQ(e.S(*c.slider).value(), c.valeur) << (*c.slider)->name();
    Record attendu = r;
    if (fond == -1) attendu.quartTours = 0;  // the photo is fitted upright
    EXPECT_EQ(e.R(), attendu) << "drawing a state changed nothing of the preset";
    // The scale slider keeps its own value; the preset's must lie in its range.
    EXPECT_LE(e.S(e.ui->SliderEchelle).minValue(), r.echelle);
    EXPECT_GE(e.S(e.ui->SliderEchelle).maxValue(), r.echelle);
    // The gravel slider is read only after its own tab has been drawn, unlike the sliders above,
    // which are read while tab 3 is showing.
    e.Etat(7);
    EXPECT_EQ(e.S(e.ui->slGraviers).value(), static_cast<float>(r.graviers));
  }
}

TEST(OutilsPhotoTest, VegetationColourTakesItsDryShadeAndStaysWithTheTypeThroughAHeightChange) {
  Outils e;
  ASSERT_TRUE(e.ui);
  e.R().typeBordures = 0;
  e.Etat(5);
  // The colour goes in before the height on purpose: changing the height updates the layers'
  // sizes, and the colours already given to them must survive that.
  e.ui->SetColorVeget({0.1f, 1.0f, 0.5f, 1});
  e.S(e.ui->slHauteur).SetValue(1.5f);
  const std::vector<engine::VegetationKind> kinds = e.Vegetation(0).kinds();
  ASSERT_EQ(kinds.size(), 7u);
  for (const auto& k : kinds) {
    ExpectNear(k.healthyColor, {0.1f, 1.0f, 0.5f});
    // The dry shade is not a plain scaling of the healthy one. Green 1.0 becomes 216 and blue 0.5
    // becomes 108, but red 0.1 drops to 0, where the same factor would give about 22.
    EXPECT_EQ(std::lround(k.dryColor.r * 255), 0);
    EXPECT_EQ(std::lround(k.dryColor.g * 255), 216);
    EXPECT_EQ(std::lround(k.dryColor.b * 255), 108);
  }
  // The size table of the courts, by layer, as multiples of the height.
  EXPECT_NEAR(kinds[2].maxHeight, 0.2f * 1.5f, 1e-5f);
  EXPECT_NEAR(kinds[6].minWidth, 0.3f * 1.5f, 1e-5f);
}

TEST(OutilsPhotoTest, TheLinesTakeTheColourOnTheirMaterialsAndHaveNoDensityWindOrHeight) {
  Outils e;
  ASSERT_TRUE(e.ui);
  e.R().typeBordures = 4;
  e.Etat(5);
  for (const UIPhoto::Objet* o : {&e.ui->slDensite, &e.ui->slVent, &e.ui->slHauteur, &e.ui->TitreDensite,
                                  &e.ui->TitreVent, &e.ui->TitreHauteur})
    EXPECT_FALSE(e.Montre(*o)) << (*o)->name();
  EXPECT_TRUE(e.Montre(e.ui->ButCouleurVeget));
  // A copy of the layers of type 0, which is not the selected type, to show that a height set
  // while the lines are selected does not spill over to it.
  const std::vector<engine::VegetationKind> avant = e.Vegetation(0).kinds();
  LogCapture log;
  e.ui->SetColorVeget({0.3f, 0.2f, 0.9f, 1});
  // Called directly because the height slider is hidden for this type. Neither a log line nor a
  // changed layer may follow.
  e.ui->SetHauteur(1.8f);
  engine::SceneObject& lignes = *e.ui->ct->Terrains[4];
  ExpectNear(lignes.GetComponent<engine::MeshRenderer>()->material->color, {0.3f, 0.2f, 0.9f});
  // The lines are drawn by the object and two children, and the colour has to reach the material
  // of each of the three.
  for (int i = 0; i < 2; ++i)
    ExpectNear(lignes.transform().GetChild(i)->object().GetComponent<engine::MeshRenderer>()->material->color,
               {0.3f, 0.2f, 0.9f});
  EXPECT_FALSE(log.Contains("Set hauteur "));
  EXPECT_EQ(e.Vegetation(0).kinds()[0].maxHeight, avant[0].maxHeight);
}

TEST(OutilsPhotoTest, AMissingTerrainOrLayerListChangesNothing) {
  Outils e;
  ASSERT_TRUE(e.ui);
  e.R().typeBordures = 1;
  e.Etat(5);
  const float densite = e.R().densite;
  const auto avant = e.Vegetation(1).kinds();
  // No layer list chosen yet: the colour is refused with its warning.
  e.ui->_detailPrototypes = nullptr;
  LogCapture log;
  e.ui->SetColorVeget({0, 0, 1, 1});
  EXPECT_TRUE(log.Contains("=====> Bug Set Color => typeTerrain: 1 _detailPrototypes null"));
  ExpectNear(e.Vegetation(1).kinds()[0].healthyColor, avant[0].healthyColor);
  // No terrain for the type: density neither moves nor is stored, wind is stored only.
  engine::VegetationLayers& v = e.Vegetation(1);
  // Only the screen's entry is emptied. The layers behind v belong to the object found through
  // ct->cour, so v can still be read to prove that nothing touched them.
  e.ui->_Terrains[1].reset();
  // Picks a value well away from the current one, so that the slider really changes and its
  // handler is called: 0.6 goes to 0.1, and 0.5 goes to 0.9.
  e.S(e.ui->slDensite).SetValue(densite > 0.5f ? 0.1f : 0.9f);
  EXPECT_EQ(e.R().densite, densite);
  e.S(e.ui->slVent).SetValue(0.77f);
  EXPECT_FLOAT_EQ(e.R().vent, 0.77f);
  EXPECT_NE(v.waveStrength, 0.77f);
  e.ui->SetColorVeget({1, 0, 0, 1});
  e.ui->SetHauteur(2);
  ExpectNear(v.kinds()[0].healthyColor, avant[0].healthyColor);
  EXPECT_EQ(v.kinds()[0].maxHeight, avant[0].maxHeight);
}

TEST(OutilsPhotoTest, OpeningAPickerAppliesItsColourOnceAndBackRedrawsAllButTheVegetation) {
  Outils e;
  ASSERT_TRUE(e.ui);
  e.R().typeBordures = 0;
  e.R().CouleurSol = {0.2f, 0.3f, 0.4f, 1};
  // Each picker type belongs to one tab, and going back must return to that tab's state. Type 0 is
  // the vegetation, 1 the background, 3 the ground and 4 the gravel.
  const struct {
    int etat;  // the tab button of the colour's state
    int type;
    Etat retour;
  } cas[] = {{5, 0, Etat::Bordures}, {3, 1, Etat::Ajuste}, {6, 2, Etat::Lumiere}, {4, 3, Etat::Terrain},
             {7, 4, Etat::Test}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.type);
    e.Etat(c.etat);
    LogCapture log;
    e.ui->PlacePicker(c.type);
    EXPECT_TRUE(e.Montre(e.ui->Picker));
    EXPECT_TRUE(e.Montre(e.ui->ButRetourPicker));
    EXPECT_FALSE(e.Montre(e.ui->DropBordures));
    // Three frames but one log line: the opening colour is applied once, not again on each frame
    // the picker stays open.
    e.te.Step(3);
    EXPECT_EQ(log.Count("Update picked color type: " + std::to_string(c.type)), 1);
    // The click lasts half a second and may still be sounding from the tab button. Stopping it
    // first means that playing() below can only come from RetourPicker, which is silent for type
    // 0.
    e.Clic().Stop();
    e.ui->RetourPicker();
    EXPECT_EQ(e.ui->afficheMessage, c.retour);
    EXPECT_FALSE(e.Montre(e.ui->Picker));
    EXPECT_EQ(e.Clic().playing(), c.type != 0);
  }
  EXPECT_TRUE(e.Montre(e.ui->ButCouleurGraviers));
  // The player's colour for the ground reaches the record and the ground's material.
  e.Etat(4);
  e.ui->PlacePicker(3);
  // Lets the opening colour be applied first, so that the one set on the wheel next is a change
  // made with the picker already open.
  e.te.Step();
  e.Roue().SetColor({0.7f, 0.1f, 0.1f, 1});
  e.te.Step();
  ExpectNear(e.R().CouleurSol, {0.7f, 0.1f, 0.1f});
  ExpectNear(e.ui->ct->MatSol->color, {0.7f, 0.1f, 0.1f});
}

TEST(OutilsPhotoTest, TheEyedropperOpensWithThePickersColourAndHandsItsColourBack) {
  Outils e;
  ASSERT_TRUE(e.ui);
  Pipette& pipette = *e.ui->pipette;
  engine::SceneObject& objet = *e.ui->PrefabPipette;
  engine::SceneObject& nuancier = pipette.ImageApercu->object();
  e.R().CouleurFond = {0.9f, 0.9f, 0.9f, 1};
  e.R().CouleurGraviers = {0.1f, 0.1f, 0.2f, 1};
  const struct {
    int etat, type;
    Color couleur;
    float libelle;  // the swatch's label: black on a light colour
  } cas[] = {{3, 1, {0.9f, 0.9f, 0.9f}, 0}, {7, 4, {0.1f, 0.1f, 0.2f}, 1}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.type);
    e.Etat(c.etat);
    e.ui->PlacePicker(c.type);
    // The picker needs a frame to take up the record's colour before the eyedropper copies it to
    // its swatch.
    e.te.Step();
    e.ui->RetourAffichePipette();
    ExpectNear(nuancier.GetComponent<engine::UiImage>()->color(), c.couleur);
    // Red alone tells the two label colours apart: 0 is black, over the light 0.9 grey, and 1 is
    // white, over the dark blue.
    EXPECT_EQ(nuancier.transform().GetChild(0)->object().GetComponent<engine::Text>()->color().r, c.libelle);
    // The eyedropper waits for the menu to slide out: still closed after 0.2 s, open by 0.4 s. A
    // tweenLevel of 1 means the menu is away, 0 that it is back.
    e.te.RunSeconds(0.2);
    EXPECT_FALSE(objet.activeSelf()) << "not before the menu is away";
    e.te.RunSeconds(0.2);
    EXPECT_TRUE(objet.activeSelf());
    EXPECT_TRUE(pipette.run);
    EXPECT_FLOAT_EQ(e.ui->tweenLevel, 1);
    // The menu switch does nothing while it samples.
    e.ui->RetourBouton(0);
    e.te.RunSeconds(0.4);
    EXPECT_FLOAT_EQ(e.ui->tweenLevel, 1);
    e.ui->HideMenu = false;
    // Written straight into the eyedropper in place of a sampled pixel; RetourOk then passes it on
    // to the colour whose picker was open.
    pipette.Picked = {0.3f, 0.6f, 0.2f, 1};
    pipette.RetourOk();
    EXPECT_FALSE(objet.activeSelf());
    e.te.RunSeconds(0.4);
    EXPECT_FLOAT_EQ(e.ui->tweenLevel, 0);
    ExpectNear(c.type == 1 ? e.R().CouleurFond : e.R().CouleurGraviers, {0.3f, 0.6f, 0.2f});
  }
}

TEST(OutilsPhotoTest, TheTopViewHidesTheGravelColourAndTheZoomViewLeavesIt) {
  Outils e;
  ASSERT_TRUE(e.ui);
  for (bool plan : {true, false}) {
    SCOPED_TRACE(plan);
    e.Etat(7);
    plan ? e.ui->RetourVueDessus() : e.ui->RetourVueZoom();
    EXPECT_EQ(e.Montre(e.ui->ButCouleurGraviers), !plan);
    for (const UIPhoto::Objet* o : {&e.ui->RtTest, &e.ui->FondTest, &e.ui->BoutonFinTest}) EXPECT_TRUE(e.Montre(*o));
    for (const UIPhoto::Objet* o : {&e.ui->slGraviers, &e.ui->ButVuePlan, &e.ui->ButVueZoom, &e.ui->Cadre})
      EXPECT_FALSE(e.Montre(*o));
    // Just one of the two cameras runs while a view is open, and the large image shows that
    // camera's target. FinTestVue has to switch both off and bring the gravel controls back, which
    // also readies the second pass.
    EXPECT_EQ(e.ui->ct->cameraPlan->enabled(), plan);
    EXPECT_EQ(e.ui->ct->cameraVise->enabled(), !plan);
    EXPECT_EQ(e.ui->RtTest->GetComponent<engine::RawImage>()->texture(),
              (plan ? e.ui->ct->texPlan : e.ui->ct->texVise)->color());
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(*e.ui->RtTest).sizeDelta().x, kW - 0.04f * kH);
    e.ui->FinTestVue();
    EXPECT_FALSE(e.ui->ct->cameraPlan->enabled());
    EXPECT_FALSE(e.ui->ct->cameraVise->enabled());
    EXPECT_FALSE(e.Montre(e.ui->RtTest));
    EXPECT_TRUE(e.Montre(e.ui->slGraviers));
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(OutilsPhotoTest, APresetPutsTheRecordOnTheSixSlidersAndAppliesThem) {
  Outils e;
  ASSERT_TRUE(e.ui);
  e.R().typeBordures = 0;
  e.Etat(5);
  for (const UIPhoto::Objet* o : {&e.ui->slDensite, &e.ui->slVent, &e.ui->slIntensite, &e.ui->slReflets,
                                  &e.ui->slHauteur, &e.ui->slOmbres})
    e.S(*o).SetValueWithoutNotify(0.05f);
  e.Vegetation(0).detailDensity = 0.05f;
  // Background 2 rather than the 1 already applied by Outils, so that a fresh preset is loaded.
  DecorManager::Nouveau->texture = 2;
  e.dm().Preset();
  const Record& r = e.R();
  const struct {
    const UIPhoto::Objet* slider;
    float valeur;
  } cas[] = {{&e.ui->slDensite, r.densite}, {&e.ui->slVent, r.vent},       {&e.ui->slIntensite, r.soleil},
             {&e.ui->slReflets, r.reflets}, {&e.ui->slHauteur, r.hauteur}, {&e.ui->slOmbres, r.cutOmbres}};
  for (const auto& c : cas) EXPECT_FLOAT_EQ(e.S(*c.slider).value(), c.valeur) << (*c.slider)->name();
  // The sliders matching is not enough, since they could be set without effect. The density and
  // the sun are read from the scene to show that the values were applied as well.
  EXPECT_FLOAT_EQ(e.Vegetation(0).detailDensity, r.densite);
  EXPECT_FLOAT_EQ(e.ui->ct->Soleil->GetComponent<engine::Light>()->intensity, r.soleil);
}

}  // namespace
}  // namespace game
