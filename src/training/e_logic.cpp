#include "training/e_logic.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "play/marque_sol.h"
#include "play/swooo.h"
#include "profile/fader.h"
#include "profile/persistent_objects.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"
#include "training/ecran_entrainement.h"
#include "training/notation.h"

namespace game {

using engine::Log;
using engine::SceneObject;
using engine::Vec3;

namespace {
constexpr int kFrameRate = 30;
constexpr float kTailleCamPlan = 0.18f, kMargeCamPlan = 0.02f;  // of the screen height
}  // namespace

const char* ELogic::Nom(Etat e) {
  switch (e) {
    case Etat::Pause: return "Pause";
    case Etat::Avant: return "Avant";
    case Etat::Vise: return "Vise";
    case Etat::Air: return "Air";
    case Etat::Fin: return "Fin";
    case Etat::Resultats: return "Resultats";
  }
  return "";
}

const char* ELogic::Nom(Mode m) {
  switch (m) {
    case Mode::Epreuve1: return "Epreuve1";
    case Mode::Epreuve2: return "Epreuve2";
    case Mode::Epreuve3: return "Epreuve3";
    case Mode::Epreuve4: return "Epreuve4";
    case Mode::Epreuve5: return "Epreuve5";
    case Mode::Tout: return "Tout";
  }
  return "";
}

void ELogic::Awake() {
  engine::Time& time = engine().time();
  if (time.targetFrameRate != kFrameRate) time.targetFrameRate = kFrameRate;
  // Every visit starts with a clean track.
  if (tex && tex2) tex2->SetPixels(0, 0, tex->pixels());
}

void ELogic::Start() {
  go_Fader = PersistentObjects::FindOrSpawn(engine(), "Fade");
  if (!Sons) {
    Log::Info("Sons null");
    Sons = PersistentObjects::FindOrSpawn(engine(), "Sons");
  }
  ParametresJeu(Progression::Boule, Progression::JaugePointe, Progression::JaugeTir);
  if (CameraPlan)
    if (auto* cam = CameraPlan->GetComponent<engine::Camera>()) {
      const float h = engine().screen().size().y;
      cam->SetPixelRect({kMargeCamPlan * h, kMargeCamPlan * h, kTailleCamPlan * h, kTailleCamPlan * h});
    }
  if (SonsManageur* sons = SonsActifs()) sons->PlayCigales();
}

SonsManageur* ELogic::SonsActifs() const { return Sons ? Sons->GetComponent<SonsManageur>() : nullptr; }

void ELogic::Update() {
  if (etat == Etat::Air) {
    bool fini = !Bec;
    if (!fini) {
      const Vec3 p = Bec->transform().position();
      if (p != lache_) bouge_ = true;
      // A very short throw ends too once it has moved and everything rests.
      fini = (p.z > 0 || bouge_) && ToutRepose();
    }
    if (fini) {
      AfficheFin();
      ChangeEtat(Etat::Fin);
    }
  } else if (etat == Etat::Fin) {
    if (engine().time().timeSinceLevelLoad <= LimitTimerFin) return;
    if (indexDistances < kCibles - 1) {
      ++indexDistances;
      ChangeEtat(Etat::Avant);
    } else if (mode != Mode::Tout) {
      Lance(static_cast<int>(mode));
    } else if (indexToutesEpreuves > kEpreuves - 2) {
      ChangeEtat(Etat::Resultats);
    } else {
      if (eui) eui->InitScore();
      indexDistances = 0;
      ++indexToutesEpreuves;
      ChangeEtat(Etat::Avant);
    }
  }
}

bool ELogic::ToutRepose() const {
  for (const char* tag : {"blanche", "noire"})
    for (SceneObject* o : engine().FindAllWithTag(tag)) {
      const auto* rb = o->GetComponent<engine::Rigidbody>();
      if (rb && !rb->IsSleeping()) return false;
    }
  return true;
}

void ELogic::Lance(int type) {
  indexToutesEpreuves = 0;
  ClearScore();
  if (eui) {
    eui->AfficheMenu(false);
    eui->AffichePause(false);
  }
  if (type >= 0 && type <= static_cast<int>(Mode::Tout)) mode = static_cast<Mode>(type);
  indexDistances = 0;
  engine::Time& time = engine().time();
  if (time.timeScale != 1) time.timeScale = 1;
  Log::Info("Lance, type ", type, " , mode ", Nom(mode));
  ChangeEtat(Etat::Avant);
}

void ELogic::ClearScore() {
  Log::Info("Clear score");
  resultScore.clear();
  resultPrecision.clear();
  if (eui) eui->InitScore();
}

void ELogic::Clear() {
  // Out of play at once, so that the next layout never meets them.
  for (const char* tag : {"blanche", "noire"})
    for (SceneObject* o : engine().FindAllWithTag(tag)) {
      o->SetActive(false);
      engine().Destroy(*o);
    }
}

void ELogic::Drop() {
  for (auto& cible : cibles)
    if (cible) cible->SetActive(false);
  if (indexDistances >= 0 && indexDistances < kCibles && cibles[indexDistances])
    cibles[indexDistances]->SetActive(true);
  Bec = Pose("EBlanche", kPointDepart, Eboule::Type::BEC);
  DropEpreuve(EpreuveEnCours());
}

int ELogic::EpreuveEnCours() const { return mode == Mode::Tout ? indexToutesEpreuves : static_cast<int>(mode); }

void ELogic::ChangeEtat(Etat e) {
  Log::Warning(" ----- ChangeEtat ", Nom(e));
  etat = e;
  switch (e) {
    case Etat::Pause:
    case Etat::Vise: break;
    case Etat::Avant:
      Clear();
      Drop();
      if (Swoosh) Swoosh->Clean();
      Swooo::trace = false;
      ScorePourcent = 0;
      Score = 0;
      HitSol = {};
      Touched.clear();
      scoreFait_ = false;
      Lancer = false;
      if (eui) eui->AfficheCompteur(true);
      break;
    case Etat::Air:
      if (eui) eui->AfficheCompteur(true);
      if (Tir) SetShoot();
      if (!reprise_) {
        if (Bec) lache_ = Bec->transform().position();
        bouge_ = false;
      }
      break;
    case Etat::Fin:
      if (Tir && !scoreFait_) CalculeScore();
      break;
    case Etat::Resultats: Resultats(); break;
  }
}

void ELogic::AfficheFin() {
  Log::Info("AfficheFin");
  if (!Tir && !scoreFait_) CalculeScore();
  LimitTimerFin = static_cast<float>(engine().time().timeSinceLevelLoad) + TimerFin;
}

void ELogic::Resultats() {
  for (auto& cible : cibles)
    if (cible) cible->SetActive(false);
  const Notation::Bilan b = Notation::Resultats(resultScore, resultPrecision);
  if (eui) {
    eui->AfficheResultats(b.total, b.precision);
    eui->AfficheCamPlan(false);
  }
}

void ELogic::SwitchPause() {
  Log::Info("==SwitchPause==");
  engine::Time& time = engine().time();
  if (etat != Etat::Pause) {
    oldEtat = etat;
    if (eui) {
      eui->AffichePause(true);
      eui->AfficheCompteur(false);
      eui->AfficheCamPlan(false);
    }
    ChangeEtat(Etat::Pause);
    time.timeScale = 0;
    return;
  }
  // Only a series that the pause interrupted resumes.
  if (oldEtat == Etat::Pause) return;
  if (eui) {
    eui->AffichePause(false);
    eui->AfficheCompteur(true);
    eui->AfficheCamPlan(true);
  }
  const Etat reprise = oldEtat;
  oldEtat = Etat::Pause;
  reprise_ = true;
  ChangeEtat(reprise);
  reprise_ = false;
  time.timeScale = 1;
}

void ELogic::Quitter() {
  Log::Info("==Quitter==");
  ClearScore();
  Clear();
  if (eui) eui->AfficheCamPlan(false);
  oldEtat = Etat::Pause;
  ChangeEtat(Etat::Pause);
}

void ELogic::FadeLoad(int scene) {
  if (!go_Fader) go_Fader = PersistentObjects::FindOrSpawn(engine(), "Fade");
  Fader* fader = go_Fader ? go_Fader->GetComponent<Fader>() : nullptr;
  if (!fader) {
    Log::Error("Fader ????");
    return;
  }
  if (SonsManageur* sons = SonsActifs()) sons->StopCigales();
  engine().time().timeScale = 1;
  fader->ChangeScene(scene);
}

void ELogic::AfficheAlerte() {
  if (eui && !eui->AlerteAffichee()) eui->MontreAlerte();
}

void ELogic::Out(SceneObject& o) { engine().Destroy(o); }

// Balls leave tracks only while a throw is in the air.
void ELogic::Trace(Vec3 p) {
  if (etat == Etat::Air) Trace(p.x, p.y, p.z);
}

void ELogic::Trace(float x, float y, float z) {
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(engine(), {x, y - 0.5f, z}, {0, -1, 0}, hit, distanceTrace)) return;
  if (hit.object().name() != "ColliderTrace") return;
  if (!rend || !rend->material || !rend->material->mainTexture || !colli || !tex2) return;
  int px = 0, py = 0;
  MarqueSol::PixelDe(*tex2, hit.textureCoord, px, py);
  MarqueSol::Peins(*tex2, px, py, {1, 1, 1, 1});
}

}  // namespace game
