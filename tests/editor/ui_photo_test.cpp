/*
 * Drives the decor editor's screen through its own handlers and reads back the state, widgets,
 * log, store and files that result. A session runs from the intro to the camera or the classic
 * backgrounds, then to a question about the chosen image, the tool tabs, and a save or quit that
 * loads the menu scene. The screen edits one record held in static members of DecorManager, so the
 * tests build an Editeur first and change that record afterwards. Frames advance only when a test
 * asks for them, which lets it look at the moment before and after a delayed effect.
 */
#include "editor/ui_photo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "editeur_fixture.h"
#include "engine/ui/canvas.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Steps fall as the tab number rises: tab 0 sits at 0.09 kH - 0.5 kW and each next one 0.16 kH
// lower. Moving the strip to a smaller x therefore selects a higher tab.
TEST(UIPhotoTest, StepsCentreEachTabAndTheNearestStepWinsTheLowerOnATie) {
  std::array<float, UIPhoto::kTabs> steps{};
  for (int i = 0; i < UIPhoto::kTabs; ++i) steps[static_cast<std::size_t>(i)] = UIPhoto::Step(i, kW, kH);
  EXPECT_FLOAT_EQ(steps[0], 0.09f * kH - 0.5f * kW);
  EXPECT_FLOAT_EQ(steps[0] - steps[1], 0.16f * kH);
  const float pas = 0.16f * kH;
  // The cases cover both ends, where an x beyond the first or last step stays on tab 0 or 6, and
  // the midpoint between two steps. Exactly half a step below tab 0 still gives 0; one unit
  // further gives 1.
  const struct {
    float x;
    int tab;
  } cas[] = {{steps[0] + 500, 0}, {steps[0], 0},          {steps[0] - pas / 2, 0}, {steps[0] - pas / 2 - 1, 1},
             {steps[3] + 1, 3},   {steps[2] - pas / 2, 2}, {steps[6], 6},           {steps[6] - 900, 6}};
  for (const auto& c : cas) EXPECT_EQ(UIPhoto::Nearest(steps, c.x), c.tab) << c.x;
}

TEST(UIPhotoTest, StartsSilentOnTheIntroAndEveryLaterDrawingClicks) {
  // The default fixture has no stored preview to offer, so the intro shows only its start button
  // and the tab strip stays hidden.
  Editeur e;
  ASSERT_TRUE(e.ui);
  EXPECT_EQ(e.ui->afficheMessage, Etat::Debut);
  EXPECT_FALSE(e.Clic().playing());
  EXPECT_TRUE(e.Montre(e.ui->IntroCommencer));
  EXPECT_EQ(e.Libelle(e.ui->IntroCommencer), "Nouveau");
  EXPECT_FALSE(e.Montre(e.ui->Scroll));
  // Within the scene's first tenth of a second a drawing is still silent.
  e.ui->Afficheur();
  EXPECT_FALSE(e.Clic().playing());
  // Lets the silent opening tenth of a second run out, so the drawings below are allowed to click.
  e.te.RunSeconds(0.1);
  for (int fois = 0; fois < 2; ++fois) {
    // Stopping the channel first means that playing() can be true afterwards only because this
    // drawing started it again.
    e.Clic().Stop();
    e.ui->Afficheur();
    EXPECT_TRUE(e.Clic().playing()) << "drawing " << fois;
  }
}

TEST(UIPhotoTest, IntroOffersTheStoredDecorOnlyWithItsPreview) {
  // Edits the stored record before the editor opens. The two flags that follow it in the fixture's
  // argument say whether a preview and a photo exist on disk.
  auto classique = [](Record& r) { r.texture = 2; };
  for (bool apercu : {false, true}) {
    SCOPED_TRACE(apercu);
    LogCapture log;
    Editeur e({classique, apercu, false});
    ASSERT_TRUE(e.ui);
    EXPECT_EQ(e.Montre(e.ui->BoutonModifier), apercu);
    EXPECT_EQ(e.Montre(e.ui->ImageExistant), apercu);
    // The frame grows from 0.3 to 0.7 of the screen height when it has a preview to hold.
    EXPECT_EQ(engine::RectTransform::Of(*e.ui->Cadre).sizeDelta().y, (apercu ? 0.7f : 0.3f) * kH);
    EXPECT_TRUE(e.Montre(e.ui->BoutonRetour));
    EXPECT_EQ(log.Contains("Apercu chargé !"), apercu);
    EXPECT_EQ(log.Contains("Pas trouvé "), !apercu);
  }
}

TEST(UIPhotoTest, PhotoOnDiskMakesThePhotoTheBackgroundAndModifyRestoresTheStoredRecord) {
  Editeur e({[](Record& r) {
               r.texture = 2;
               r.graviers = 4;
             },
             true, true});
  ASSERT_TRUE(e.ui);
  ASSERT_TRUE(DecorManager::RetrouveOK);
  // Texture -1 stands for the player's own photo, while 0 and above pick a classic background.
  // Finding the photo on disk sets -1 on the working record, although the stored one says 2.
  EXPECT_EQ(DecorManager::Nouveau->texture, -1);
  LogCapture log;
  // Modify drops that working record for the stored one, so texture 2 comes back and the editor
  // goes past the intro straight to the camera state.
  e.ui->RetourModif();
  EXPECT_TRUE(log.Contains("REtrouve OK => Nouveau = Ancien"));
  EXPECT_EQ(DecorManager::Nouveau, DecorManager::Ancien);
  EXPECT_EQ(DecorManager::Nouveau->texture, 2);
  EXPECT_TRUE(e.ui->Modification);
  EXPECT_EQ(e.ui->afficheMessage, Etat::Capture);
  EXPECT_TRUE(e.Montre(e.ui->Scroll));
  EXPECT_FALSE(e.Montre(e.ui->IntroCommencer));
}

TEST(UIPhotoTest, WithoutCameraTheCaptureShowsTheNoticeAndDisablesThePhotoButton) {
  Editeur e;
  ASSERT_TRUE(e.ui);
  e.Nouveau();
  ASSERT_EQ(e.ui->afficheMessage, Etat::Capture);
  EXPECT_TRUE(e.Montre(e.ui->TextPermission));
  EXPECT_EQ(e.Libelle(e.ui->TextPermission), Traductions::Texte(39));
  EXPECT_FALSE(e.ui->But1->GetComponent<engine::Button>()->interactable());
  EXPECT_FALSE(e.Montre(e.ui->FondVideo));
  EXPECT_EQ(e.Libelle(e.ui->But2), "Photos classiques");
  // The classic backgrounds stay open: the chooser's button is enabled.
  e.ui->RetourBoutonMessage(2);
  EXPECT_TRUE(e.ui->ChoixClassique);
  EXPECT_FALSE(e.Montre(e.ui->TextPermission));
  EXPECT_TRUE(e.ui->But1->GetComponent<engine::Button>()->interactable());
  EXPECT_EQ(e.Libelle(e.ui->But1), "Selectionner");
}

TEST(UIPhotoTest, WithAWebcamThePhotoButtonTakesThePhotoAndAsksToUseIt) {
  // The fake camera delivers a picture with four distinct quarters, so a photo stored flipped or
  // turned would fail the upright check further down.
  Editeur e({}, std::make_unique<testing_support::FausseWebcam>(testing_support::Quarters(64, 48)));
  ASSERT_TRUE(e.ui);
  e.Nouveau();
  e.te.Step(3);
  ASSERT_EQ(e.ui->afficheMessage, Etat::Capture);
  EXPECT_FALSE(e.Montre(e.ui->TextPermission));
  EXPECT_TRUE(e.ui->But1->GetComponent<engine::Button>()->interactable());
  EXPECT_TRUE(e.Montre(e.ui->cap->FondVideo));  // the live picture on the feed's backdrop
  e.ui->RetourBoutonMessage(1);
  // The state, the record and the file are read only after five more frames, not straight after
  // the button.
  e.te.Step(5);
  EXPECT_EQ(DecorManager::Nouveau->texture, -1);
  EXPECT_EQ(e.ui->afficheMessage, Etat::Capture2);
  std::optional<engine::Image> photo = engine::PngFile::Read(e.device.appData().DataFolder() / "photo.png");
  ASSERT_TRUE(photo);
  EXPECT_TRUE(testing_support::IsUprightQuarters(*photo));
  // Moving on to the tools turns the camera off.
  e.ui->RetourBoutonMessage(1);
  EXPECT_EQ(e.ui->afficheMessage, Etat::Ajuste);
  // A camera left running here would go on through all the tool tabs.
  EXPECT_FALSE(e.ui->cap->webCamTexture->isPlaying());
}

TEST(UIPhotoTest, WithPicturesThePhotoButtonOpensThePickerAndOnlyAPickChangesTheBackground) {
  testing_support::TempDir images;
  ASSERT_TRUE(testing_support::WritePng(images.path() / "a.png", testing_support::Quarters(64, 48)));
  Editeur e({}, std::make_unique<engine::PicturesSource>(images.path()));
  ASSERT_TRUE(e.ui);
  e.Nouveau();
  ASSERT_EQ(e.ui->afficheMessage, Etat::Capture);
  const int avant = DecorManager::Nouveau->texture;
  // The background must not be the photo yet, or the -1 expected after the pick would prove
  // nothing.
  ASSERT_NE(avant, -1);
  ChoixImage& choix = *e.ui->cap->choix;
  e.ui->RetourBoutonMessage(1);
  ASSERT_TRUE(choix.ouvert());
  EXPECT_EQ(DecorManager::Nouveau->texture, avant);
  // Cancelling has to leave no trace: same texture, same state and no photo.png. The second
  // opening below then shows that the picker can be used again after a cancel.
  choix.annulation()->onClick().Invoke();
  e.te.Step(3);
  EXPECT_FALSE(choix.ouvert());
  EXPECT_EQ(DecorManager::Nouveau->texture, avant);
  EXPECT_EQ(e.ui->afficheMessage, Etat::Capture);
  const fs::path photo = e.device.appData().DataFolder() / "photo.png";
  EXPECT_FALSE(fs::exists(photo));

  e.ui->RetourBoutonMessage(1);
  // Thumbnails arrive over several frames, so the list is read only once the picker reports itself
  // complete. The folder holds one picture, hence one thumbnail.
  ASSERT_TRUE(e.te.RunUntil([&] { return choix.complet(); }, 60));
  ASSERT_EQ(choix.vignettes().size(), 1u);
  engine::Ref<engine::Button> vignette = choix.vignettes()[0].bouton;
  vignette->onClick().Invoke();
  e.te.Step(5);
  EXPECT_EQ(DecorManager::Nouveau->texture, -1);
  EXPECT_EQ(e.ui->afficheMessage, Etat::Capture2);
  ASSERT_TRUE(fs::exists(photo));
  // The confirmation view must show the very texture the capture holds, not merely some picture.
  EXPECT_EQ(e.ui->DernierePhoto->GetComponent<engine::RawImage>()->texture(), e.ui->cap->DernierePhoto);
}

TEST(UIPhotoTest, YesAfterAClassicBackgroundAppliesThatBackgroundsPreset) {
  Editeur e;
  ASSERT_TRUE(e.ui);
  e.Nouveau();
  e.ui->RetourBoutonMessage(2);
  // Three steps to the right reach index 3, and selecting there makes texture 3 the background.
  for (int i = 0; i < 3; ++i) e.ui->FlecheDroite();
  EXPECT_EQ(e.ui->indexClassique, 3);
  e.ui->RetourBoutonMessage(1);
  ASSERT_EQ(e.ui->afficheMessage, Etat::Capture2);
  EXPECT_FALSE(e.ui->ChoixClassique);
  EXPECT_EQ(DecorManager::Nouveau->texture, 3);
  EXPECT_EQ(e.Libelle(e.ui->Text), "Utiliser cette image ?");
  // The player spoils a field; "Oui" brings the background's own preset back.
  DecorManager::Nouveau->soleil = 0.01f;
  // With PresetOK true the record's values are kept as they stand, so the flag is cleared to let
  // the answer apply the preset again.
  DecorManager::PresetOK = false;
  e.ui->RetourBoutonMessage(1);
  EXPECT_EQ(e.ui->afficheMessage, Etat::Ajuste);
  EXPECT_EQ(DecorManager::Nouveau->texture, 3);
  EXPECT_TRUE(DecorManager::PresetOK);
  // The expected record comes from a second DecorManager rather than from copied numbers, so this
  // test keeps holding when a preset is retuned.
  engine::SceneObject& autre = e.te->CreateObject("preset");
  autre.SetActive(false);
  DecorManager& dm = autre.AddComponent<DecorManager>();
  // The result has to be copied out first: Preset() works on the static record, which the next
  // lines overwrite with the defaults and texture 3.
  const Record vu = *DecorManager::Nouveau;
  Record attendu = dm.Defauts();
  attendu.texture = 3;
  DecorManager::Nouveau = attendu;
  dm.Preset();
  EXPECT_EQ(vu, *DecorManager::Nouveau);
  // "Non" and the back button lead back to the camera.
  e.ui->afficheMessage = Etat::Capture2;
  for (int val : {2, 3}) {
    // The first answer already moves to the camera, so each pass goes back to the question before
    // it presses the next button.
    e.ui->afficheMessage = Etat::Capture2;
    e.ui->RetourBoutonMessage(val);
    EXPECT_EQ(e.ui->afficheMessage, Etat::Capture) << val;
  }
}

TEST(UIPhotoTest, TabButtonsLeadToTheirStatesAndToTheCameraWhileThePhotoIsMissing) {
  // Indexed by button value minus one: button 5, for example, gives Bordures.
  const Etat kAttendu[] = {Etat::Capture2, Etat::Capture, Etat::Ajuste, Etat::Terrain,
                           Etat::Bordures, Etat::Lumiere, Etat::Test,   Etat::Sauve};
  for (bool photo : {true, false}) {
    SCOPED_TRACE(photo ? "photo on disk" : "photo missing");
    Editeur e({{}, false, photo});
    ASSERT_TRUE(e.ui);
    e.Nouveau();
    // Only a photo background depends on the file. With a classic texture the tool buttons would
    // open their tabs whether or not photo.png exists.
    DecorManager::Nouveau->texture = -1;
    for (int val = 1; val <= 8; ++val) {
      e.ui->RetourBouton(val);
      // Without the photo, buttons 3 to 8 all end at the camera; 1 and 2 keep their own states.
      // Button 5 gives Bordures with the photo on disk and Capture without it.
      const Etat attendu = !photo && val >= 3 ? Etat::Capture : kAttendu[val - 1];
      EXPECT_EQ(e.ui->afficheMessage, attendu) << "value " << val;
      // Eight buttons share seven tabs, because Capture2 and Capture both sit on tab 0. The strip
      // must follow the state really reached, not the button pressed.
      EXPECT_EQ(e.ContentX(), e.ui->scrollSteps[static_cast<std::size_t>(UIPhoto::Tab(attendu))]) << val;
    }
    // The strip is never redirected: dragged onto tab 2 it opens the ground.
    e.ui->RetourBouton(2);
    // Button 2 has just put the strip on tab 0, so this drag changes the nearest tab; a drag that
    // stayed near the same tab would open nothing.
    e.Glisse(e.ui->scrollSteps[2]);
    EXPECT_EQ(e.ui->afficheMessage, Etat::Terrain);
    e.Glisse(e.ui->scrollSteps[0]);
    EXPECT_EQ(e.ui->afficheMessage, photo ? Etat::Capture2 : Etat::Capture);
  }
}

TEST(UIPhotoTest, EachToolStateShowsTheRecordOnItsSlidersAndColourButton) {
  Editeur e;
  ASSERT_TRUE(e.ui);
  e.Nouveau();
  // A classic background keeps the tool buttons from being sent back to the camera, since no photo
  // exists here.
  DecorManager::Nouveau->texture = 1;
  DecorManager::PresetOK = true;  // the values below stay as set
  Record& r = *DecorManager::Nouveau;
  r.taille = 1.7f, r.rotation = -0.4f, r.horizontal = 0.3f, r.vertical = -0.2f;
  r.densite = 0.6f, r.vent = 0.45f, r.hauteur = 1.3f, r.soleil = 1.9f, r.reflets = 0.35f, r.cutOmbres = 0.7f;
  r.graviers = 4;
  r.typeBordures = 0;  // a border with vegetation: the lines have no density, wind or height
  r.CouleurGraviers = {0.9f, 0.9f, 0.8f, 1};
  r.CouleurLumiere = {0.1f, 0.2f, 0.3f, 1};
  auto valeur = [](const UIPhoto::Objet& o) { return o->GetComponent<engine::Slider>()->value(); };
  // Pairs each tool button with the sliders its state shows. The values differ from one another
  // within a state, so two sliders wired to each other's field would be noticed.
  const struct {
    int bouton;
    std::vector<std::pair<const UIPhoto::Objet*, float>> sliders;
  } cas[] = {
      {3, {{&e.ui->sl1, 1.7f}, {&e.ui->sl2, -0.4f}, {&e.ui->sl3, 0.3f}, {&e.ui->sl4, -0.2f}}},
      {5, {{&e.ui->slDensite, 0.6f}, {&e.ui->slVent, 0.45f}, {&e.ui->slHauteur, 1.3f}}},
      {6, {{&e.ui->slIntensite, 1.9f}, {&e.ui->slReflets, 0.35f}, {&e.ui->slOmbres, 0.7f}}},
      {7, {{&e.ui->slGraviers, 4}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.bouton);
    e.ui->RetourBouton(c.bouton);
    for (const auto& [slider, attendu] : c.sliders) {
      EXPECT_TRUE(e.Montre(*slider));
      EXPECT_FLOAT_EQ(valeur(*slider), attendu);
    }
  }
  // Light on a dark fill, dark on a light one.
  auto libelle = [&](const UIPhoto::Objet& o) {
    return o->transform().GetChild(0)->object().GetComponent<engine::Text>()->color();
  };
  // Button 7 came last in the loop, so the gravel colour button has just been drawn. Its fill of
  // 0.9, 0.9, 0.8 is light and gives a label with red 0; the light's fill of 0.1, 0.2, 0.3 gives
  // red 1.
  EXPECT_EQ(libelle(e.ui->ButCouleurGraviers).r, 0);
  e.ui->RetourBouton(6);
  EXPECT_EQ(libelle(e.ui->ButCouleurLumiere).r, 1);
  EXPECT_FLOAT_EQ(e.ui->ButCouleurLumiere->GetComponent<engine::UiImage>()->color().b, 0.3f);
}

TEST(UIPhotoTest, StripRedrawsOnlyWhenItsNearestTabChanges) {
  Editeur e;
  ASSERT_TRUE(e.ui);
  e.Nouveau();
  e.ui->RetourBouton(4);
  ASSERT_EQ(e.ui->afficheMessage, Etat::Terrain);
  const float pas = 0.16f * kH;
  const float ici = e.ui->scrollSteps[2];
  LogCapture log;
  // Both drags stay under half a step from tab 2, so they must cause no drawing. The "Content x: "
  // log entry is what reveals one.
  e.Glisse(ici - 0.3f * pas);
  e.Glisse(ici + 0.45f * pas);
  EXPECT_EQ(log.Count("Content x: "), 0);
  EXPECT_EQ(e.ui->afficheMessage, Etat::Terrain);
  // The last position is recorded even when nothing is redrawn.
  EXPECT_FLOAT_EQ(e.ui->lastScroll, ici + 0.45f * pas);
  // Halfway to the next tab still picks the lower one.
  e.Glisse(ici - 0.5f * pas);
  EXPECT_EQ(e.ui->afficheMessage, Etat::Terrain);
  // At 0.6 of a step the next tab is nearer. The drawing then snaps the strip the remaining 0.4
  // onto tab 3, and that move must not count as another change: one log entry in all.
  e.Glisse(ici - 0.6f * pas);
  EXPECT_EQ(e.ui->afficheMessage, Etat::Bordures);
  EXPECT_TRUE(log.Contains("scroll : 3"));
  EXPECT_EQ(log.Count("Content x: "), 1);
  EXPECT_FLOAT_EQ(e.ContentX(), e.ui->scrollSteps[3]);
}

TEST(UIPhotoTest, SaveTabStaysOnSaveWithinTheStripsReach) {
  Editeur e;
  ASSERT_TRUE(e.ui);
  e.Nouveau();
  DecorManager::Nouveau->texture = 0;
  e.ui->RetourBouton(8);
  ASSERT_EQ(e.ui->afficheMessage, Etat::Sauve);
  // A full second gives the scroll view time to pull the strip back if the last step lay outside
  // its limits. Such a pull would bring a lower tab nearest and leave the save state.
  e.te.RunSeconds(1);
  EXPECT_EQ(e.ui->afficheMessage, Etat::Sauve);
  EXPECT_NEAR(e.ContentX(), e.ui->scrollSteps[6], 0.5f);
  EXPECT_EQ(e.Libelle(e.ui->ButQuit), "Quitter sans\n enregistrer");
  // The first tab too sits within the strip's reach.
  e.ui->RetourBouton(3);
  e.te.RunSeconds(1);
  EXPECT_NEAR(e.ContentX(), e.ui->scrollSteps[1], 0.5f);
  e.ui->RetourBouton(2);
  e.te.RunSeconds(1);
  EXPECT_NEAR(e.ContentX(), e.ui->scrollSteps[0], 0.5f);
  EXPECT_EQ(e.ui->afficheMessage, Etat::Capture);
}

TEST(UIPhotoTest, MenuSwitchSlidesTheStripDownAndFadesThePanelInAThirdOfASecond) {
  Editeur e;
  ASSERT_TRUE(e.ui);
  e.Nouveau();
  auto y = [&] { return engine::RectTransform::Of(*e.ui->Scroll).anchoredPosition().y; };
  auto alpha = [&] { return e.ui->Fond->GetComponent<engine::CanvasGroup>()->alpha(); };
  auto icone = [&] { return e.ui->IconeSwitch->GetComponent<engine::UiImage>()->sprite(); };
  // The strip rests at -0.415 kH and hides at -0.585 kH, a slide of 0.17 kH.
  EXPECT_FLOAT_EQ(y(), 0.085f * kH - 0.5f * kH);
  // Button 0 toggles the menu without changing the state. The arrow icon changes at once, while
  // position and opacity follow over the next frames.
  e.ui->RetourBouton(0);
  EXPECT_TRUE(e.ui->HideMenu);
  EXPECT_EQ(icone(), e.ui->flecheOff);
  // After 0.15 s the third of a second is nearly half over; the wide bounds leave room for frame
  // steps. The total of 0.4 s below lies past the end, where the level must be exactly 1.
  e.te.RunSeconds(0.15);
  EXPECT_GT(e.ui->tweenLevel, 0.2f);
  EXPECT_LT(e.ui->tweenLevel, 0.8f);
  e.te.RunSeconds(0.25);
  EXPECT_FLOAT_EQ(e.ui->tweenLevel, 1);
  EXPECT_FLOAT_EQ(alpha(), 0);
  EXPECT_FLOAT_EQ(y(), 0.085f * kH - 0.5f * kH - 0.17f * kH);
  e.ui->RetourBouton(0);
  EXPECT_EQ(icone(), e.ui->flecheOn);
  e.te.RunSeconds(0.4);
  EXPECT_FLOAT_EQ(alpha(), 1);
  EXPECT_FLOAT_EQ(y(), 0.085f * kH - 0.5f * kH);
}

// Writes a short clip of blank images, 50 by 72, whose ratio of 1.44 is the one the player's
// height is checked against. If the writer does not open, the path is returned all the same.
std::string Clip(const testing_support::TempDir& dir, int images) {
  const std::string path = (dir.path() / "aide.webm").string();
  auto writer = engine::VideoWriter::Open(path, 50, 72, 15);
  for (int i = 0; writer && i < images; ++i) writer->Add(engine::Image(50, 72));
  if (writer) writer->Finish();
  return path;
}

TEST(UIPhotoTest, VideoHelpPlaysToItsEndOrClosesEarlyAndNotifiesOncePerPlay) {
  Editeur e;
  ASSERT_TRUE(e.ui);
  e.ui->VideoPlay->GetComponent<engine::VideoPlayer>()->url = Clip(e.folder, 6);
  // Capturing starts after the editor has drawn its intro, so the counts below hold only the
  // drawings made when a video closes.
  LogCapture log;
  for (int fois = 0; fois < 2; ++fois) {
    SCOPED_TRACE(fois);
    e.ui->RetourVideo();
    EXPECT_TRUE(e.Montre(e.ui->VideoPlay));
    EXPECT_TRUE(e.Montre(e.ui->VideoFin));
    EXPECT_FALSE(e.Montre(e.ui->IntroCommencer));
    const engine::Vec2 taille = engine::RectTransform::Of(*e.ui->VideoPlay).sizeDelta();
    EXPECT_FLOAT_EQ(taille.y, 1.44f * taille.x);
    EXPECT_LE(taille.y, kH) << "the clip fits the screen";
    ASSERT_TRUE(e.te.RunUntil([&] { return !e.Montre(e.ui->VideoPlay); }, 30));
    EXPECT_EQ(e.ui->afficheMessage, Etat::Debut);
    EXPECT_TRUE(e.Montre(e.ui->IntroCommencer));
  }
  // The extra second would expose a late or repeated end notification: two plays must leave
  // exactly two drawings.
  e.te.RunSeconds(1);
  EXPECT_FALSE(log.Contains("!!!! Bug video"));
  EXPECT_EQ(log.Count("Content x: "), 2);
  // Closed early: the intro at once, and no end of clip later.
  e.ui->RetourVideo();
  e.te.Step(2);
  e.ui->RetourVideoFin();
  EXPECT_TRUE(e.Montre(e.ui->IntroCommencer));
  // The clip would have ended within this second. Since it was closed by hand, the count stays at
  // the three drawings already made.
  e.te.RunSeconds(1);
  EXPECT_EQ(log.Count("Content x: "), 3);
  EXPECT_FALSE(log.Contains("!!!! Bug video"));
  // A late notification with the video already hidden changes nothing.
  e.ui->CheckOver(*e.ui->vp);
  EXPECT_TRUE(log.Contains("!!!! Bug video"));
  EXPECT_EQ(log.Count("Content x: "), 3);
}

TEST(UIPhotoTest, MissingClipEndsAtOnceBackOnTheIntro) {
  Editeur e;
  ASSERT_TRUE(e.ui);
  // Nothing exists at this path. The player has to treat that as the end of the clip, or the intro
  // would stay hidden behind a video that never ends.
  e.ui->VideoPlay->GetComponent<engine::VideoPlayer>()->url = (e.folder.path() / "none.webm").string();
  e.ui->RetourVideo();
  e.te.Step(2);
  EXPECT_FALSE(e.Montre(e.ui->VideoPlay));
  EXPECT_TRUE(e.Montre(e.ui->IntroCommencer));
}

TEST(UIPhotoTest, BackAndQuitWithoutSavingReturnToTheMenuStoringNothing) {
  for (bool depuisIntro : {true, false}) {
    SCOPED_TRACE(depuisIntro ? "intro" : "save tab");
    Editeur e;
    ASSERT_TRUE(e.ui);
    const float soleil = DecorManager::Nouveau->soleil;
    if (depuisIntro) {
      e.ui->RetourBoutonRetour();
    } else {
      e.Nouveau();
      // A classic background is chosen so that button 8 can open the save tab with no photo on
      // disk.
      e.ui->RetourBoutonMessage(2);
      e.ui->RetourBoutonMessage(1);
      // Changes the record in memory only; after quitting, the store must still hold the value
      // read at the start.
      DecorManager::Nouveau->soleil = 2.2f;
      e.ui->RetourBouton(8);
      e.ui->ButQuit->GetComponent<engine::Button>()->onClick().Invoke();
    }
    ASSERT_TRUE(e.te.RunUntil([&] { return e.te->activeScene().number == UIPhoto::kMenu; }, 100));
    EXPECT_FLOAT_EQ(e.device.store().GetFloat("soleil"), soleil);
    EXPECT_FALSE(std::filesystem::exists(e.device.appData().DataFolder() / "apercu.png"));
  }
}

TEST(UIPhotoTest, SaveStoresTheKeysAFrameLaterAndLeavesForTheMenuKeepingAPreviewItCouldNotReplace) {
  Editeur e({[](Record& r) { r.texture = 2; }, true, false});
  ASSERT_TRUE(e.ui);
  const fs::path apercu = e.device.appData().DataFolder() / "apercu.png";
  // The old preview's bytes are kept so that the end of the test can tell an untouched file from a
  // rewritten one.
  const std::string ancien = testing_support::ReadAll(apercu);
  e.ui->RetourModif();
  e.ui->RetourBouton(8);
  e.te.Step();
  // Gives the save a value that the store does not hold yet, which makes the moment of writing
  // visible.
  e.ui->dm->SetQuart(3);
  LogCapture log;
  e.ui->ButSave->GetComponent<engine::Button>()->onClick().Invoke();
  // The click hides the interface at once but writes nothing. The keys reach the store in the
  // following frame, and the preview capture has not begun even then.
  EXPECT_FALSE(e.ui->GetComponent<engine::Canvas>()->enabled());
  EXPECT_FALSE(e.Montre(e.ui->Boules));
  EXPECT_NE(e.device.store().GetInt("quart"), 3);
  e.te.Step();
  EXPECT_EQ(e.device.store().GetInt("quart"), 3);
  EXPECT_TRUE(log.Contains("-------->quart 3"));
  EXPECT_FALSE(log.Contains("--Capture apercu--"));
  int frames = 0;
  ASSERT_TRUE(e.te.RunUntil([&] {
    ++frames;
    return e.te->activeScene().number == UIPhoto::kMenu;
  }, 150));
  // Leaving must not hang on a preview that never arrives: the menu has to be active within 90
  // frames.
  EXPECT_LE(frames, 90);
  // A windowless engine draws no frame to keep: the old preview stays.
  EXPECT_TRUE(log.Contains("Supprime ancien apercu"));
  EXPECT_TRUE(log.Contains("could not be written"));
  EXPECT_EQ(testing_support::ReadAll(apercu), ancien);
  EXPECT_FALSE(log.Contains("WaitUntil apercu..."));
}

}  // namespace
}  // namespace game
