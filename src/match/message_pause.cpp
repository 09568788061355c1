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
#include "match/message.h"
#include "match/principal.h"
#include "play/gyro.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"
#include "profile/traductions.h"

namespace game {

using engine::Log;

namespace {
constexpr float kGain = 1.5f;        // screen heights per degree of reading
constexpr float kLissage = 0.07f;    // times the physics step, per frame
constexpr float kCourse = 0.07f;     // screen heights either side
constexpr float kEgalite = 1e-10f;   // squared distance under which two readings are equal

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

void Message::SwitchPause() {
  Click();
  if (!Pause) {
    Pause = true;
    engine().time().timeScale = 0;
    Retrouve();
    CameraPlanActive(CamPlan, false);
    const int boutons[3] = {8, 9, 11};
    for (std::size_t i = 0; i < 3; ++i) {
      engine::SceneObject* w = Widget(boutons[i]);
      engine::Text* label = Label(boutons[i]);
      LabelsPause[i] = w && w->activeSelf() && label ? label->text() : std::string();
    }
    CachePause.clear();
    if (Can)
      for (int i = 0; i < Can->transform().childCount(); ++i) {
        engine::SceneObject& child = Can->transform().GetChild(i)->object();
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
  if (CacheAffichage == 17)
    Affiche("Stabilite");
  else if (CacheAffichage >= 1 && CacheAffichage <= 10)
    Affiche(kTypes[CacheAffichage]);
  else
    Affiche("");
  CachePause.clear();
}

void Message::Retrouve() {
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

void Message::RoutineTest() {
  DispoOk = EnabledOk = false;
  Log::Info("----------------");
  engine::Input* input = engine().GetSystem<engine::Input>();
  engine::Gyroscope* gyro = input && input->gyro().supported() ? &input->gyro() : nullptr;
  if (gyro) {
    DispoOk = true;
    SetCheck(ImageDisponible.get(), true);
  }
  Log::Info("input gyro ", gyro && gyro->enabled() ? "True" : "False");
  if (gyro) gyro->SetEnabled(true);
  EnabledOk = gyro && gyro->enabled();
  SetCheck(ImageEnabled.get(), EnabledOk);
  if (DispoOk && EnabledOk) {
    AfficheTest();
    return;
  }
  Affiche(DispoOk ? "TestEteind" : "TestIndisponible");
  Progression::SetUseGyro(false);
  Progression::ResutTestGyro(false);
}

void Message::AfficheTest() {
  Log::Info("Affiche test");
  Progression::UseGyro = true;  // in memory only until the result
  Gyro::Marche = true;
  if (!ImageCible) return;
  ImageCible->SetActive(true);
  if (ImagePointeur) ImagePointeur->SetActive(true);
  Test = true;
  StartRoutine(WaitMove());
}

engine::Routine Message::WaitMove() {
  StartTest = kPasEchantillon;
  co_await engine::RealSeconds(kDureeTest);
  Log::Info("Test = ", Test ? "True" : "False");
  const bool moved = !Test;
  Progression::SetUseGyro(moved);
  Progression::ResutTestGyro(moved);
  Affiche(moved ? "TestValide" : "TestFixe");
}

void Message::UpdateTest(engine::Vec2 testPos) {
  if ((StartTest - kPasEchantillon).SqrLength() < kEgalite) {
    StartTest = testPos;
    return;
  }
  if ((testPos - StartTest).SqrLength() >= kEgalite) Test = false;
  if (!ImageCible || !ImagePointeur) return;
  const float H = engine::UiSystem::Of(engine()).screenSize().y;
  const engine::Vec2 cible = engine::RectTransform::Of(*ImageCible).anchoredPosition();
  const engine::Vec2 visee = cible + engine::Vec2{testPos.y * kGain * H, testPos.x * kGain * H};
  engine::RectTransform& pointeur = engine::RectTransform::Of(*ImagePointeur);
  const float k = std::clamp(time().fixedDeltaTime * kLissage, 0.0f, 1.0f);
  engine::Vec2 p = pointeur.anchoredPosition();
  p = p + (visee - p) * k;
  p.x = std::clamp(p.x, -kCourse * H, kCourse * H);
  p.y = std::clamp(p.y, cible.y - kCourse * H, cible.y + kCourse * H);
  pointeur.SetAnchoredPosition(p);
}

}  // namespace game
