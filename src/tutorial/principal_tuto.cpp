// PrincipalTuto: creation, start routine, the bodies of the exercises, the
// rest wait and judgement of a throw, the ball track and the way out.
#include "tutorial/principal_tuto.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "field/build_scene_tuto.h"
#include "play/marque_sol.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "profile/persistent_objects.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"
#include "profile/traductions.h"
#include "tutorial/messages_tuto.h"

namespace game {

using engine::Log;
using engine::SceneObject;

namespace {

constexpr engine::Vec3 kCible{0.25f, 0.15f, 5.9f};  // x mirrored at random
constexpr engine::Vec3 kPosCoch{0, 0.15f, 5.9f};

// A body without a Rigidbody counts as still moving, so SleepTuto would go on waiting for it.
bool AuRepos(const SceneObject& o) {
  const engine::Rigidbody* rb = o.GetComponent<engine::Rigidbody>();
  return rb && rb->IsSleeping();
}

void Camera(const engine::Ref<SceneObject>& o, bool on) {
  if (engine::Camera* c = o ? o->GetComponent<engine::Camera>() : nullptr) c->SetEnabled(on);
}

}  // namespace

SonsManageur* PrincipalTuto::SonsActifs() { return Sons ? Sons->GetComponent<SonsManageur>() : nullptr; }

void PrincipalTuto::Awake() {
  engine::Time& time = engine().time();
  if (time.targetFrameRate != kFrameRate) time.targetFrameRate = kFrameRate;
  longFlecheJ1 = 2.9f;
  resistanceJ1 = 1.6f;
  RebondJ1 = 0.92f;
  if (can && can->activeSelf()) can->SetActive(false);
}

void PrincipalTuto::Start() { StartRoutine(Demarrage()); }

// Finds the cameras and the persistent objects and sets the texts, then builds the court after a
// frame's end. The canvas, the overhead camera and the first dialog wait for the fade, so the
// dialog does not open under it.
engine::Routine PrincipalTuto::Demarrage() {
  mainCam = engine().Find("Main Camera");
  camPlan = engine().Find("CameraPlan");
  DropPoint = {0, 1, -1.83f};
  BlancPointe = true;
  Fin = false;
  Lancer = false;
  Sons = PersistentObjects::FindOrSpawn(engine(), "Sons");
  go_Fade = PersistentObjects::FindOrSpawn(engine(), "Fade");
  if (DeviceServices* device = DeviceServices::Of(engine()))
    Traductions::SetTextes(device->store(), engine().activeScene().name);
  co_await engine::EndOfFrame();
  if (BuildSceneTuto* terrain = GetComponent<BuildSceneTuto>()) terrain->Build();
  // Set again after the wait: the flag is shared, and the button redrawn next takes its mode from
  // it.
  BlancPointe = true;
  VoisinsTuto::Appelle(voisins.RegleTirePointe);
  co_await engine::Until([] { return !Fader::Fading; });
  if (can) can->SetActive(true);
  Camera(camPlan, true);
  if (MessagesTuto* messages = GetComponent<MessagesTuto>()) messages->Affiche("Debut");
}

void PrincipalTuto::Drop() {
  // Spawned copies bear the template's name plus "(Clone)". The old ball goes at once, before the
  // new one takes the same name.
  if (SceneObject* ancienne = engine().Find(std::string(kBlanche) + "(Clone)")) engine().DestroyImmediate(*ancienne);
  SceneObject* boule = engine().Spawn(kBlanche, DropPoint, {});
  Bblanche = boule;
  bec = boule;
  VoisinsTuto::Appelle(voisins.AfficheTirePointe);
}

void PrincipalTuto::DropTarget() {
  SceneObject* boule = engine().Spawn(kNoire);
  Bnoire = boule;
  if (!boule) return;
  // A draw of 1 puts the ball at x = -0.25, any other at 0.25; height and depth stay the same.
  const bool gauche = engine::Random::Range(0, 2) == 1;
  boule->transform().SetPosition({gauche ? -kCible.x : kCible.x, kCible.y, kCible.z});
  if (Etape == 14) VoisinsTuto::Appelle(voisins.AjouteDetecteur, *boule);
}

void PrincipalTuto::DropCoch() {
  if (SceneObject* ancien = engine().Find(std::string(kCoch) + "(Clone)")) engine().DestroyImmediate(*ancien);
  Bouchon = engine().Spawn(kCoch, kPosCoch, {});
}

void PrincipalTuto::LanceSleep() {
  Log::Info("LanceSleep()");
  if ((TireMove || PointeMove) && Bnoire) posDepart = Bnoire->transform().position();
  Mouv = true;
  StartRoutine(SleepTuto());
}

// Bodies that left play were removed by their own behaviour and no longer count.
engine::Routine PrincipalTuto::SleepTuto() {
  // After each physics step n counts the bodies still in play and s those asleep. With the jack
  // gone and two balls left, n is 2 and the wait ends when s reaches 2; with no body left it ends
  // too.
  for (;;) {
    co_await engine::NextPhysicsStep();
    int n = 0, s = 0;
    for (const engine::Ref<SceneObject>* corps : {&Bouchon, &Bblanche, &Bnoire}) {
      if (!*corps) continue;
      ++n;
      if (AuRepos(**corps)) ++s;
    }
    if (n == 0 || s == n) break;
  }
  Mouv = false;
  SleepFin();
}

// The removal waits for the end of the frame: the judgement reads the target
// ball where it came to rest, and the step entered now still finds the bodies.
void PrincipalTuto::SleepFin() {
  Lancer = false;
  for (const engine::Ref<SceneObject>* corps : {&Bouchon, &Bblanche, &Bnoire})
    if (*corps) engine().Destroy(**corps);
  if (TireMove || PointeMove) {
    // The limit is on the squared length, so 1e-10 means a shift of 0.00001 from the place
    // LanceSleep noted. A target that is gone counts as moved. An unmoved one leaves Valid as it
    // was, so a success set earlier stands.
    if (!Bnoire || (Bnoire->transform().position() - posDepart).SqrLength() >= 1e-10f) Valid = true;
  }
  // Valid goes by value: RegleEtape clears the flag first, yet still steps forward on true and
  // back on false.
  RegleEtape(Valid);
}

void PrincipalTuto::Quit() {
  // A second press would start a second scene change.
  if (Fin) return;
  Fin = true;
  if (can) can->SetActive(false);
  if (camPlan)
    if (engine::Camera* c = camPlan->GetComponent<engine::Camera>(); c && c->enabled()) c->SetEnabled(false);
  engine().time().timeScale = 1;
  if (Progression::Niveau <= 0) Progression::SetNiveau(1);
  if (Fader* fader = go_Fade ? go_Fade->GetComponent<Fader>() : nullptr) {
    fader->ChangeScene(kMenu);
  } else {
    Log::Warning("no scene changer: scene ", kMenu, " loads at once");
    engine().LoadScene(kMenu);
  }
}

// Only the track surface's layer is searched: the court lies above it.
void PrincipalTuto::Trace(engine::Vec3 p) {
  // The ray starts 0.5 below p and reaches `distance` further down: with p.y at 0.15 and a
  // distance of 1 it covers heights -0.35 to -1.35.
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(engine(), {p.x, p.y - 0.5f, p.z}, {0, -1, 0}, hit, distance, 1u << kCoucheTraces,
                                true))
    return;
  if (!hit.collider || hit.object().name() != "ColliderTrace") return;
  // The track is painted only when the whole chain from renderer to collider is there. The numbers
  // 1 to 4 in the log tell the first link missing; an empty tex2 is passed over without a log
  // line.
  if (!rend) {
    Log::Info("1");
  } else if (!rend->material) {
    Log::Info("2");
  } else if (!rend->material->mainTexture) {
    Log::Info("3");
  } else if (!colli) {
    Log::Info("4");
  } else if (tex2) {
    int x = 0, y = 0;
    MarqueSol::PixelDe(*tex2, hit.textureCoord, x, y);
    MarqueSol::Peins(*tex2, x, y, {1, 1, 1, 1});
  }
}

void PrincipalTuto::AfficheAlerte() {
  // A hint already on screen is left alone, so repeated calls do not stack pop-ups.
  if (!VoisinsTuto::Lit(voisins.AlerteMontree)) VoisinsTuto::Appelle(voisins.MontreAlerte);
}

}  // namespace game
