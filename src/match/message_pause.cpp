// Message: the pause menu, its settings, the control-mode choice and the
// gyroscope test.
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "match/camera_cible.h"
#include "match/choix_boules.h"
#include "match/message.h"
#include "match/principal.h"
#include "play/gyro.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"
#include "profile/traductions.h"

namespace game {

using engine::Log;

namespace {

// The slider must be the row's first child, as it is built for widgets 37 and 38. A missing row,
// an empty one or a first child without a slider gives null, so callers test the result.
engine::Slider* SliderDe(engine::SceneObject* row) {
  if (!row || row->transform().childCount() == 0) return nullptr;
  return row->transform().GetChild(0)->object().GetComponent<engine::Slider>();
}

void CameraPlanActive(const engine::Ref<engine::SceneObject>& plan, bool on) {
  if (!plan) return;
  if (auto* camera = plan->GetComponent<engine::Camera>()) camera->SetEnabled(on);
}
}  // namespace

void Message::SetCheck(engine::SceneObject* image, bool on) {
  if (!image) return;
  if (auto* i = image->GetComponent<engine::UiImage>()) i->SetSprite(on ? CheckOn : CheckOff);
}

// One button serves both ways, on the value of Pause. Going in saves the texts of buttons 8, 9 and
// 11, the active children of Can and the message number before Affiche("pause") replaces the
// display. Coming back restores the texts and children first, then reopens the saved message by
// name.
void Message::SwitchPause() {
  Click();
  if (!Pause) {
    Pause = true;
    if (auto* choix = GetComponent<ChoixBoules>()) choix->Ferme();
    engine().time().timeScale = 0;
    Retrouve();
    CameraPlanActive(CamPlan, false);
    const int boutons[3] = {8, 9, 11};
    for (std::size_t i = 0; i < 3; ++i) {
      engine::SceneObject* w = Widget(boutons[i]);
      engine::Text* label = Label(boutons[i]);
      // An empty string marks a button that was hidden or had no label; the way back skips it and
      // leaves its text alone.
      LabelsPause[i] = w && w->activeSelf() && label ? label->text() : std::string();
    }
    CachePause.clear();
    if (Can)
      for (int i = 0; i < Can->transform().childCount(); ++i) {
        engine::SceneObject& child = Can->transform().GetChild(i)->object();
        // Children already off are not recorded, so coming back does not switch on what was hidden
        // before the pause.
        if (!child.activeSelf()) continue;
        CachePause.emplace_back(&child);
        child.SetActive(false);
      }
    CacheAffichage = Affichage;
    Log::Info("Switch Pause => CacheAffichage: ", CacheAffichage);
    Affiche("pause");
    return;
  }
  Log::Info("REtour Pause => CacheAffichage: ", CacheAffichage);
  Pause = false;
  engine().time().timeScale = 1;
  CameraPlanActive(CamPlan, true);
  const int boutons[3] = {8, 9, 11};
  for (std::size_t i = 0; i < 3; ++i)
    if (!LabelsPause[i].empty()) SetLabel(boutons[i], LabelsPause[i]);
  for (const auto& o : CachePause)
    if (o) o->SetActive(true);
  static constexpr const char* kTypes[] = {"",       "pause",   "Quitter", "TOS",       "TOSres", "TentativesBouchon",
                                           "TOSchange", "Stabilite", "Defaite", "Rejouer", "Continuer"};
  // Message 17 reopens as "Stabilite", like 7. Numbers 1 to 10 index kTypes, so 9 gives "Rejouer";
  // the range test keeps the index inside the table, and 0 or another number shows the empty type.
  if (CacheAffichage == 17)
    Affiche("Stabilite");
  else if (CacheAffichage >= 1 && CacheAffichage <= 10)
    Affiche(kTypes[CacheAffichage]);
  else
    Affiche("");
  CachePause.clear();
}

void Message::Retrouve() {
  // Set without notifying, or showing the stored value would run RetourCigales, which writes the
  // setting back and calls for the volume.
  if (engine::Slider* s = SliderDe(Widget(37))) s->SetValueWithoutNotify(Progression::JaugeCigale);
  if (engine::Slider* s = SliderDe(Widget(38))) s->SetValueWithoutNotify(Progression::JaugeVoix);
  SetCheck(Widget(7), Progression::Vibrations);
}

void Message::RetourVibrations() {
  Click();
  Progression::SetVibrations(!Progression::Vibrations);
  Retrouve();
}

void Message::RetourCigales() {
  if (engine::Slider* s = SliderDe(Widget(37))) Progression::SetJaugeCigale(s->value());
  if (SonsManageur* sons = Principal::SonsActifs()) sons->VolumeCigales();
}

void Message::RetourVoix() {
  if (engine::Slider* s = SliderDe(Widget(38))) Progression::SetJaugeVoix(s->value());
  if (SonsManageur* sons = Principal::SonsActifs()) sons->VolumeVoix();
}

void Message::RetourBoutonMode() {
  Click();
  Affiche("Mode");
}

void Message::RetourTactile() {
  Click();
  Progression::SetUseGyro(false);
  Affiche("pause");
}

void Message::RetourGyro() {
  Log::Info("RetourToggleGyro");
  Click();
  // With the test already passed the gyroscope is adopted at once. Otherwise the mode label takes
  // text 48, the one the touch option carries, and the test opens.
  if (Progression::TestGyroOk) {
    Progression::SetUseGyro(true);
    GyroVersCamera(Progression::UseGyro);
    Affiche("pause");
    return;
  }
  SetTexte(16, Traductions::Texte(48));
  RetourTestGyro();
  GyroVersCamera(false);
}

void Message::RetourTestGyro() {
  Click();
  Log::Info("RetourTestGyro");
  TestGyro = true;
  Gyro::Marche = true;
  Log::Info("Gyro ", Gyro::TestGyro.x, ", ", Gyro::TestGyro.y);
  Affiche("Test");
}

void Message::MontreResultat(Resultat r) {
  // Indexed by the numeric value of Resultat: the names must keep the order of its values, and a
  // new value needs its own entry.
  static constexpr const char* kEcrans[] = {"TestIndisponible", "TestEteind", "TestFixe", "TestValide"};
  Affiche(kEcrans[static_cast<int>(r)]);
}

}  // namespace game
