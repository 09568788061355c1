// AfficheMessage: the pause menu's settings, each stored at once and heard
// at once, and the control choice (state 11) between touch and tilt.
#include "engine/core/log.h"
#include "engine/ui/slider.h"
#include "multiplayer_play/affiche_message.h"
#include "multiplayer_play/m_cam_cible.h"
#include "play/play_main.h"
#include "play/widgets.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"
#include "profile/traductions.h"

namespace game {

using engine::Log;
using T = AfficheMessage::Types;

namespace {

// Links the pause menu's controls and the touch or tilt choice to the stored settings. Retrouve()
// loads the stored values into the widgets; the Retour methods go the other way, storing first and
// then applying. Choosing a control stores it, closes the choice through RetourMode(false), which
// returns to the pause state, and rewrites the button's label with SetMode(). The child indices
// must match the rows of the pause layout.
constexpr int kCurseurCigales = 3, kCurseurVoix = 5, kBoiteVibrations = 7, kBoutonMode = 8;
// The same two texts label the choice buttons in PlaceReglages().
constexpr int kTexteTactile = 40, kTexteGyro = 41;

engine::Slider* Curseur(engine::SceneObject* o) { return o ? o->GetComponent<engine::Slider>() : nullptr; }

void Active(engine::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

engine::SceneObject* AfficheMessage::DeLaPause(int enfant) const { return Enfant(W(PauseBase), enfant); }

// Set without notifying, so loading the sliders does not fire their change callbacks.
void AfficheMessage::Retrouve() {
  if (engine::Slider* s = Curseur(DeLaPause(kCurseurCigales))) s->SetValueWithoutNotify(Progression::JaugeCigale);
  if (engine::Slider* s = Curseur(DeLaPause(kCurseurVoix))) s->SetValueWithoutNotify(Progression::JaugeVoix);
  SetCheck(DeLaPause(kBoiteVibrations), Progression::Vibrations);
}

void AfficheMessage::RetourSliderCigales() {
  // Stored before VolumeCigales(), which takes no argument and so can't be given the new value.
  if (engine::Slider* s = Curseur(DeLaPause(kCurseurCigales))) Progression::SetJaugeCigale(s->value());
  if (SonsManageur* sons = MultiManager::SonsActifs()) sons->VolumeCigales();
}

void AfficheMessage::RetourSliderVoix() {
  if (engine::Slider* s = Curseur(DeLaPause(kCurseurVoix))) Progression::SetJaugeVoix(s->value());
  if (SonsManageur* sons = MultiManager::SonsActifs()) sons->VolumeVoix();
}

void AfficheMessage::RetourVibrations() {
  // Flips the stored value, not the box; the box is then redrawn from what was stored.
  Progression::SetVibrations(!Progression::Vibrations);
  SetCheck(DeLaPause(kBoiteVibrations), Progression::Vibrations);
}

// Replaces the label that Place() gave this button, text 12, with the name of the current control.
void AfficheMessage::SetMode() {
  if (engine::SceneObject* label = Enfant(DeLaPause(kBoutonMode), 0))
    if (auto* t = label->GetComponent<engine::Text>())
      t->SetText(Traductions::Texte(Progression::UseGyro ? kTexteGyro : kTexteTactile));
}

void AfficheMessage::AfficheChoixGyroTactile() {
  Affichage = static_cast<int>(T::ChoixGyroTactile);
  Afficheur();
}

// True opens the choice with both demonstrations, false closes it and goes back to the pause menu.
// Either way the camera gets the stored control.
void AfficheMessage::RetourMode(bool affiche) {
  Log::Info("RetourMode");
  PlayMain* demo = GetComponent<PlayMain>();
  if (affiche) {
    Active(ButTactile.get(), true);
    Active(ButGyro.get(), true);
    if (demo) {
      demo->Affiche(0);
      demo->Affiche(1);
    }
    SetCheck(Enfant(ButTactile, 2), !Progression::UseGyro);
    SetCheck(Enfant(ButGyro, 2), Progression::UseGyro);
  } else {
    Active(ButTactile.get(), false);
    Active(ButGyro.get(), false);
    if (demo) demo->Cache(true);
    Affichage = static_cast<int>(T::Pause);
    Afficheur();
  }
  if (MCamCible* camera = CamCible ? CamCible->GetComponent<MCamCible>() : nullptr)
    camera->useGyro = Progression::UseGyro;
  else
    Log::Info("MCamCible useGyro: absent, passe");
}

void AfficheMessage::SelectTactile() {
  // Must come before RetourMode(), which copies UseGyro to the camera.
  Progression::SetUseGyro(false);
  RetourMode(false);
  SetMode();
}

void AfficheMessage::SelectGyro() {
  // Tilt is not stored until a test has passed; the test opens instead and returns to the pause
  // menu by itself when it ends.
  if (!Progression::TestGyroOk) {
    AfficheTest(true);
    return;
  }
  Progression::SetUseGyro(true);
  RetourMode(false);
  SetMode();
}

}  // namespace game
