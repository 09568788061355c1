/*
 * Checks that the device has a gyroscope, that it switches on and that its readings change, then
 * stores the verdict in Progression. RoutineTest settles the first two and either records a
 * failure or starts the timed wait through AfficheTest. During the wait UpdateTest receives the
 * readings and clears Test at the first one that differs. WaitMove reads that flag when the time
 * is up, so Test still true means nothing moved.
 */
#include "play/machine_test_gyro.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "play/gyro.h"
#include "profile/progression.h"

namespace game {

using engine::Log;

namespace {
constexpr float kLissage = 0.07f;  // times the physics step, per frame
constexpr float kCourse = 0.07f;   // screen heights either side
// Squared distance under which two readings are equal: readings 0.00001
// degree apart differ.
constexpr float kEgalite = 9.9999994e-11f;
}  // namespace

void MachineTestGyro::RoutineTest() {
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
  // Read back after the request, since asking for the sensor does not prove it is on.
  EnabledOk = gyro && gyro->enabled();
  SetCheck(ImageEnabled.get(), EnabledOk);
  if (DispoOk && EnabledOk) {
    AfficheTest();
    return;
  }
  MontreResultat(DispoOk ? Resultat::Eteint : Resultat::Indisponible);
  Progression::SetUseGyro(false);
  Progression::ResutTestGyro(false);
}

void MachineTestGyro::AfficheTest() {
  Log::Info("Affiche test");
  Progression::UseGyro = true;  // in memory only until the result
  DebutAttente();
  if (!ImageCible) return;
  ImageCible->SetActive(true);
  if (ImagePointeur) ImagePointeur->SetActive(true);
  Test = true;
  StartRoutine(WaitMove());
}

void MachineTestGyro::DebutAttente() { Gyro::Marche = true; }

engine::Routine MachineTestGyro::WaitMove() {
  // A marker meaning that no reading has come yet; UpdateTest replaces it with the first one.
  StartTest = kPasEchantillon;
  // Real seconds run on even when the game's time is scaled or paused.
  if (tempsReel)
    co_await engine::RealSeconds(dureeTest);
  else
    co_await engine::Seconds(dureeTest);
  Log::Info("Test = ", Test ? "True" : "False");
  const bool moved = !Test;
  Progression::SetUseGyro(moved);
  Progression::ResutTestGyro(moved);
  MontreResultat(moved ? Resultat::Valide : Resultat::Fixe);
}

void MachineTestGyro::UpdateTest(engine::Vec2 testPos) {
  if ((StartTest - kPasEchantillon).SqrLength() < kEgalite) {
    StartTest = testPos;
    return;
  }
  // Compared with the first reading, not the previous one, so a slow drift adds up until it
  // counts.
  if ((testPos - StartTest).SqrLength() >= kEgalite && Test) {
    Test = false;
    Log::Info("TEST OK");
  }
  if (!ImageCible || !ImagePointeur) return;
  const float H = engine().screen().size().y;
  const engine::Vec2 cible = engine::RectTransform::Of(*ImageCible).anchoredPosition();
  engine::RectTransform& pointeur = engine::RectTransform::Of(*ImagePointeur);
  // With a physics step of 0.02 s the pointer covers 0.0014 of the remaining distance per call.
  const float k = std::clamp(time().fixedDeltaTime * kLissage, 0.0f, 1.0f);
  engine::Vec2 p = Deplace(pointeur.anchoredPosition(), cible, testPos, k, H);
  // Sideways the range is centred on 0, vertically on the target: 70 units either way for a height
  // of 1000.
  p.x = std::clamp(p.x, -kCourse * H, kCourse * H);
  p.y = std::clamp(p.y, cible.y - kCourse * H, cible.y + kCourse * H);
  pointeur.SetAnchoredPosition(p);
}

engine::Vec2 MachineTestGyro::Deplace(engine::Vec2 pointeur, engine::Vec2 cible, engine::Vec2 lecture, float k,
                                      float H) const {
  // The axes cross over: the reading's y moves the pointer sideways and its x moves it up or down.
  const engine::Vec2 visee = cible + engine::Vec2{lecture.y * kGain * H, lecture.x * kGain * H};
  return pointeur + (visee - pointeur) * k;
}

}  // namespace game
