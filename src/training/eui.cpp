/*
 * Runs the training screen: shows and hides its panels, turns button presses into calls on the
 * controller `elo`, and keeps the player's settings in Progression. Start reports absent children,
 * loads the profile, lays the panels out and then selects shooting. From the menu, Clic starts a
 * trial or changes the page; during play the pause functions swap the game's panels for the pause
 * menu and back. The gyroscope choice lives in the profile, from which CameraDuProfil copies it to
 * the aiming camera and SetMode writes the button's label.
 */
#include "training/eui.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "play/alerte_pop.h"
#include "play/play_main.h"
#include "play/widgets.h"
#include "profile/device_services.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"
#include "profile/traductions.h"
#include "training/e_cam_cible.h"
#include "training/e_logic.h"
#include "training/test_gyro_entrainement.h"

namespace game {

using engine::Log;
using engine::SceneObject;

namespace {

const char* Vrai(bool b) { return b ? "True" : "False"; }

}  // namespace

// Compares the object's own flag, not its visibility under hidden parents, and calls SetActive
// only on a change. A null object is passed over.
void EUI::Montre(SceneObject* o, bool montre) {
  if (o && o->activeSelf() != montre) o->SetActive(montre);
}

SceneObject* EUI::Partie(int ecran) const { return game::Enfant(can, ecran); }
// Goes through the `menu` reference, not Partie(kMenu): both must lead to the same object, since
// the panel is shown through one and filled through the other.
SceneObject* EUI::DuMenu(int i) const { return game::Enfant(menu, i); }
SceneObject* EUI::DuChoix(int i) const { return game::Enfant(game::Enfant(Partie(kPause), kChoix), i); }

SonsManageur* EUI::Sons() const { return elo && elo->Sons ? elo->Sons->GetComponent<SonsManageur>() : nullptr; }

void EUI::Clique() const {
  if (SonsManageur* sons = Sons()) sons->PlayClick();
}

void EUI::Start() {
  Verifie();
  Demarre();
}

// A screen put together without one of its parts still opens: each missing
// part is named once and every call passes over it.
void EUI::Verifie() const {
  struct Attendu {
    const char* nom;
    SceneObject* parent;
    int enfants;
  };
  // Without a canvas all the panels below are missing too; one message replaces a line for each of
  // their children.
  if (!can) {
    Log::Error("EUI: no screen canvas");
    return;
  }
  const Attendu attendus[] = {{"screen", can.get(), kEnfants},
                              {"training menu", Partie(kMenu), kEnfantsMenu},
                              {"score board", Partie(kCompteur), kEnfantsCompteur},
                              {"results panel", Partie(kResultats), kEnfantsResultats},
                              {"pause menu", Partie(kPause), kEnfantsPause},
                              {"control choice panel", game::Enfant(Partie(kPause), kChoix), kEnfantsChoix},
                              {"new-record panel", Partie(kRecord), kEnfantsRecord}};
  for (const Attendu& a : attendus) {
    // An absent parent counts as having no children. A results panel with 6 of its 8 children logs
    // indices 6 and 7; a missing one logs 0 to 7.
    const int n = a.parent ? a.parent->transform().childCount() : 0;
    for (int i = n; i < a.enfants; ++i) Log::Error("EUI: ", a.nom, " has no child ", i);
  }
}

// The order matters: the profile is loaded before the check box, slider, label and camera read it,
// the texts are set before Place writes them, and Place comes before SwitchTirPointe, which reads
// the inner panel's width and resizes the tabs.
void EUI::Demarre() {
  // A test left running when the scene was last left is over.
  TestGyro = false;
  MachineTestGyro::Test = false;
  Progression::Load();
  if (DeviceServices* device = DeviceServices::Of(engine()))
    Traductions::SetTextes(device->store(), engine().activeScene().name);
  AfficheRegle = false;
  Place();
  const float H = engine().screen().size().y;
  if (engine::CanvasScaler* scaler = can ? can->GetComponent<engine::CanvasScaler>() : nullptr)
    scaler->SetReferencePixelsPerUnit(0.08f * H);
  SceneObject* pause = Partie(kPause);
  if (SceneObject* box = game::Enfant(pause, kVibration))
    if (auto* image = box->GetComponent<engine::UiImage>()) image->SetSprite(Progression::Vibrations ? checkOn : checkOff);
  // Showing the stored level is not a change made by the player, so the slider's listeners are not
  // told.
  if (SceneObject* cigales = game::Enfant(pause, kCigales))
    if (auto* slider = cigales->GetComponent<engine::Slider>()) slider->SetValueWithoutNotify(Progression::JaugeCigale);
  SetMode();
  CameraDuProfil();
  SwitchTirPointe(true);
}

// The aiming camera aims by tilting when the profile says so.
void EUI::CameraDuProfil() {
  if (ECamCible* camera = CamCible ? CamCible->GetComponent<ECamCible>() : nullptr) camera->useGyro = Progression::UseGyro;
}

// A cap of 0 leaves the font size alone, as SetMode does for a label whose size PlacePause has
// already set.
void EUI::TexteDe(SceneObject* o, int index, int cap) {
  engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
  if (!t) return;
  t->SetText(Traductions::Texte(index));
  if (cap > 0) Police(o, cap, true);
}

void EUI::SwitchTirPointe(bool tir) {
  // This shared flag also decides which rules CalculeScore applies, so switching tabs changes the
  // scoring as well as the look.
  ELogic::Tir = tir;
  Log::Info("SwitchTirePointe tir:", Vrai(tir));
  const engine::Vec2 e = engine().screen().size();
  SceneObject* interieur = DuMenu(kInterieur);
  const float P = interieur ? engine::RectTransform::Of(*interieur).sizeDelta().x : 0, H = e.y;
  // With P and H both 1000 the chosen tab is 500 by 70 and the other 490 by 60.
  const engine::Vec2 plein{P / 2, 0.07f * H}, reduit{P / 2 - 0.01f * H, 0.06f * H};
  for (const int b : {kTir, kPointe}) {
    SceneObject* bouton = DuMenu(b);
    if (!bouton) continue;
    // True for the shooting tab when shooting and for the pointing tab when pointing, so exactly
    // one of the two is chosen.
    const bool choisi = (b == kTir) == tir;
    engine::RectTransform::Of(*bouton).SetSizeDelta(choisi ? plein : reduit);
    if (SceneObject* label = game::Enfant(bouton, 0)) engine::RectTransform::Of(*label).SetSizeDelta(choisi ? plein : reduit);
    if (auto* image = bouton->GetComponent<engine::UiImage>()) image->SetSprite(choisi ? ongletChoisi : ongletAutre);
  }
  const auto& icones = tir ? EpreuvesTir : EpreuvesPointe;
  // Stops at the five trials: the sixth button, kTout, carries a text in place of a picture.
  for (int i = 0; i < 5; ++i)
    if (SceneObject* icone = game::Enfant(DuMenu(kEpreuve1 + i), 0))
      if (auto* image = icone->GetComponent<engine::UiImage>()) image->SetSprite(icones[static_cast<std::size_t>(i)]);
}

// Values 0 to 5 go to the controller as they are, 6 opens the rules, 7 goes back, 8 selects
// shooting and 9 pointing. Other values just log and click.
void EUI::Clic(int valeur) {
  Log::Info("clic ", valeur);
  Clique();
  if (valeur >= 0 && valeur <= 5) {
    Montre(Partie(kMenu), false);
    if (elo) elo->Lance(valeur);
  } else if (valeur == 6) {
    if (AfficheRegle) {
      Log::Info("??");
      return;
    }
    AfficheRegles(true);
  } else if (valeur == 7) {
    // With the rules open, back closes them; it takes another press to leave the scene.
    if (AfficheRegle) {
      AfficheRegles(false);
      return;
    }
    Log::Info("Load => 2 ");
    engine::Time& time = engine().time();
    // A series left through the pause menu can leave time stopped, so it is set running again
    // before the scene is left.
    if (time.timeScale != 1) time.timeScale = 1;
    if (elo) elo->FadeLoad(2);
  } else if (valeur == 8 || valeur == 9) {
    SwitchTirPointe(valeur == 8);
  }
}

void EUI::AfficheRegles(bool affiche) {
  Log::Info("affiche regles", Vrai(affiche));
  AfficheRegle = affiche;
  const float H = engine().screen().size().y;
  SceneObject* interieur = DuMenu(kInterieur);
  // The width is read back from the panel, so PlaceMenu must have sized it before the first call.
  const float P = interieur ? engine::RectTransform::Of(*interieur).sizeDelta().x : 0;
  for (int i = 0; i < kEnfantsMenu; ++i) {
    if (i == kPageRegles) continue;
    // The backdrop, frame, inner panel, title bar and title (0 to kTitre) stay in both states, as
    // does the back button; the rest gives way to the rules.
    Montre(DuMenu(i), !affiche || i <= kTitre || i == kRetour);
  }
  Montre(DuMenu(kPageRegles), affiche);
  // With H at 1000 the inner panel grows from 410 to 720 high and its centre drops from 60 to 30,
  // making room for the page.
  game::Place(interieur, {P, (affiche ? 0.72f : 0.41f) * H}, {0, (affiche ? 0.03f : 0.06f) * H});
}

void EUI::AfficheMenu(bool affiche) {
  if (!affiche) {
    Montre(Partie(kMenu), false);
    return;
  }
  // Starts after kJeu, whose state is left alone; RetourQuitter hides that one itself beforehand.
  for (int i = kCompteur; i < kEnfants; ++i) Montre(Partie(i), false);
  Montre(Partie(kMenu), true);
  // The loop has hidden the frame, but the overhead camera would stay enabled without this call.
  AfficheCamPlan(false);
}

void EUI::AfficheCamPlan(bool affiche) {
  Montre(Partie(kCadrePlan), affiche);
  if (elo && elo->CameraPlan)
    if (auto* cam = elo->CameraPlan->GetComponent<engine::Camera>()) cam->SetEnabled(affiche);
}

void EUI::AfficheCompteur(bool affiche) {
  Montre(Partie(kCompteur), affiche);
  Montre(Partie(kBoutonPause), affiche);
}

void EUI::AffichePause(bool affiche) {
  Log::Info("affiche pause", Vrai(affiche));
  CameraDuProfil();
  SceneObject* pause = Partie(kPause);
  if (affiche) {
    Montre(Partie(kJeu), false);
    Montre(Partie(kBoutonPause), false);
    Montre(pause, true);
    AfficheCompteur(false);
    AfficheCamPlan(false);
    if (PlayMain* demo = GetComponent<PlayMain>()) demo->Cache(true);
    // Shown one by one because RetourMode(true) hides them; this is also how choosing a control
    // leads back to the pause menu.
    for (int i = 0; i <= kTuto; ++i) Montre(game::Enfant(pause, i), true);
    Montre(game::Enfant(pause, kChoix), false);
    return;
  }
  AfficheCamPlan(true);
  AfficheCompteur(true);
  Montre(Partie(kJeu), true);
  Montre(pause, false);
}

void EUI::RetourContinuer() {
  Clique();
  if (elo) elo->SwitchPause();
}

// Out of the series to the training menu; time stays stopped until a trial
// starts or the scene is left.
void EUI::RetourQuitter() {
  Clique();
  InitScore();
  if (elo) elo->Quitter();
  for (int i = 0; i < kEnfants; ++i) Montre(Partie(i), false);
  AfficheMenu(true);
}

void EUI::BoutonTuto() {
  Log::Info("RetourBoutonTuto");
  // Resets the scores and closes the panels first. Time is still stopped after it, hence the
  // restart before the load.
  RetourQuitter();
  engine::Time& time = engine().time();
  if (time.timeScale != 1) time.timeScale = 1;
  if (elo) elo->FadeLoad(5);
}

void EUI::RetourSliderCigales(float valeur) {
  Progression::SetJaugeCigale(valeur);
  if (SonsManageur* sons = Sons())
    sons->VolumeCigales();
  else
    Log::Warning("SliderCigales ??");
}

void EUI::RetourVibration() {
  Progression::SetVibrations(!Progression::Vibrations);
  if (SceneObject* box = game::Enfant(Partie(kPause), kVibration))
    if (auto* image = box->GetComponent<engine::UiImage>()) image->SetSprite(Progression::Vibrations ? checkOn : checkOff);
  Clique();
}

void EUI::RetourBoutonTactile() {
  Log::Info("RetourBoutonTactile");
  RetourMode(true);
}

void EUI::CacheChoix() {
  for (int i = 0; i < kEnfantsChoix; ++i) Montre(DuChoix(i), false);
}

void EUI::RetourMode(bool affiche) {
  Log::Info("RetourMode");
  PlayMain* demo = GetComponent<PlayMain>();
  if (affiche) {
    // The two conditions are opposites, so one box is ticked and the other cleared.
    for (const auto& [bouton, coche] : {std::pair{BoutonTactile.get(), !Progression::UseGyro},
                                        std::pair{BoutonGyro.get(), Progression::UseGyro}})
      if (auto* image = game::Enfant(bouton, 2) ? game::Enfant(bouton, 2)->GetComponent<engine::UiImage>() : nullptr)
        image->SetSprite(coche ? checkOn : checkOff);
    PlaceTest();
    SceneObject* pause = Partie(kPause);
    for (int i = 0; i <= kTuto; ++i) Montre(game::Enfant(pause, i), false);
    Montre(game::Enfant(pause, kChoix), true);
    // Everything is hidden first, then the backdrop, the frame and the two buttons return; the
    // gyroscope test's lines stay hidden.
    CacheChoix();
    for (const int i : {kFondGyro, kCadreGyro, kBoutonTactile, kBoutonGyro}) Montre(DuChoix(i), true);
    if (demo) {
      demo->Affiche(0);
      demo->Affiche(1);
    }
  } else {
    Montre(BoutonTactile.get(), false);
    Montre(BoutonGyro.get(), false);
    if (demo) demo->Cache(true);
  }
  CameraDuProfil();
}

// The profile is written first because AffichePause copies it to the camera; SetMode then renews
// the button's label.
void EUI::SelectTactile() {
  Progression::SetUseGyro(false);
  AffichePause(true);
  SetMode();
}

void EUI::SelectGyro() {
  // Until the test has been passed, this opens the test and leaves the profile's control mode
  // unchanged.
  if (!Progression::TestGyroOk) {
    if (auto* test = GetComponent<TestGyroEntrainement>()) test->AfficheTest(true);
    return;
  }
  Progression::SetUseGyro(true);
  AffichePause(true);
  SetMode();
}

void EUI::SetMode() {
  TexteDe(game::Enfant(game::Enfant(Partie(kPause), kControle), 0), Progression::UseGyro ? kTxtGyroscope : kTxtTactile);
}

void EUI::MontreAlerte() {
  Log::Info("Montre alerte , gyro ", Vrai(Progression::UseGyro));
  // The pop-up hangs on the aiming canvas in gyroscope mode and on the screen canvas in touch
  // mode.
  SceneObject* parent = Progression::UseGyro ? canVise.get() : can.get();
  SceneObject* pop = AlertePrefab.empty() ? nullptr : engine().Spawn(AlertePrefab, parent);
  // Stored before the null check, so a failed spawn leaves AlerteAffichee answering false.
  AlerteInstance = pop;
  if (!pop) return;
  if (auto* alerte = pop->GetComponent<AlertePop>()) alerte->Affiche(!Progression::UseGyro);
}

void EUI::DestroyAlerte() {
  if (!AlerteInstance) return;
  if (auto* alerte = AlerteInstance->GetComponent<AlertePop>())
    alerte->DestroyDirect();
  else
    engine().DestroyImmediate(*AlerteInstance);
  // Cleared at once so that AlerteAffichee turns false and a second call does nothing.
  AlerteInstance = nullptr;
}

}  // namespace game
