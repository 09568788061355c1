#include "match/viseur.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "match/principal.h"
#include "play/pointeur.h"
#include "profile/progression.h"

namespace game {

using engine::Random;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kHauteurMarque = 0.125f;
constexpr float kHauteurVisee = 0.13f;
constexpr float kVitesseTactile = 50;
constexpr float kPorteeRayon = 15;
constexpr float kTailleCoch = 0.02f;

constexpr engine::Ease kEases[5] = {engine::Ease::InOutSine, engine::Ease::InOutQuint, engine::Ease::InOutQuad,
                                    engine::Ease::InOutCirc, engine::Ease::InOutCubic};

void Invisible(SceneObject& o) {
  for (engine::MeshRenderer* r : o.GetComponentsInChildren<engine::MeshRenderer>(true)) r->SetEnabled(false);
}

}  // namespace

float Viseur::Amplitude(int niveau) { return niveau > 50 ? 0.07f : 0.12f - 0.001f * static_cast<float>(niveau); }

void Viseur::DureeDerive(int niveau, float& min, float& max) {
  if (niveau <= 25) {
    min = 0.5f;
    max = 1;
  } else if (niveau <= 100) {
    max = 1 + 0.01333f * static_cast<float>(niveau - 25);
    min = 0.5f * max;
  } else {
    min = 1;
    max = 2;
  }
}

bool Viseur::LanceurPointe() {
  return Principal::MonTour ? Principal::BlancPointe : Principal::NoirPointe;
}

void Viseur::Montre() {
  StopTweens();
  for (SceneObject* mark : engine().FindAllWithTag("viseur")) engine().DestroyImmediate(*mark);
  marque_ = Marque::Aucune;
  if (!Progression::UseGyro) PosFixe = false;
  SceneObject* bec = Principal::bec.get();
  if (!bec) {
    engine::Log::Warning("---BEC null---");
    return;
  }
  if (bec->name().find("och") != std::string::npos) {
    SceneObject* mark = engine().Spawn(PrefabCoch, &object());
    if (!mark) return;
    mark->transform().SetLocalPosition({});
    Cible = CercleViseur = mark;
    marque_ = Marque::Coch;
    if (!Principal::Commence) Invisible(*mark);
  } else {
    const bool pointe = LanceurPointe();
    SceneObject* mark = engine().Spawn(pointe ? PrefabPointe : PrefabTire, &object());
    if (!mark || mark->transform().childCount() < 2) return;
    mark->transform().SetLocalPosition({});
    Cible = mark;
    CercleViseur = &mark->transform().GetChild(0)->object();
    fleche = &mark->transform().GetChild(1)->object();
    marque_ = pointe ? Marque::Pointe : Marque::Tir;
    if (pointe) {
      engine::Transform& arrow = fleche->transform();
      const Vec3 s = arrow.localScale();
      arrow.SetLocalScale({Principal::MonTour ? Principal::longFlecheJ1 : Principal::longFlecheJ2, s.y, s.z});
      if (arrow.childCount() > 0) CercleViseur->transform().SetPosition(arrow.GetChild(0)->position());
    }
    if (!Principal::MonTour) return;
  }
  if (!PosFixe && !Progression::UseGyro) {
    ScaleAllerRetour = true;
    ViseurPosition();
  }
  if (!ScaleFixe) ViseurScale();
}

void Viseur::StartGyro() {
  engine::Log::Info("Start gyro");
  raycast = true;
}

void Viseur::Update() {
  if (!raycast) return;
  const engine::Camera* camera = cam ? cam->GetComponent<engine::Camera>() : nullptr;
  if (!camera) return;
  const Vec2 p = Pointeur::Position(engine());
  const engine::Ray ray = camera->ScreenPointToRay({p.x, p.y, 0});
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(engine(), ray.origin, ray.direction, hit, kPorteeRayon, engine::kDefaultRaycastLayers, false))
    return;
  if (hit.layer == kCoucheSol)
    transform().SetPosition(hit.point);
  else if (hit.layer == kCoucheSol2)
    transform().SetPosition({hit.point.x, kHauteurVisee, hit.point.z});
  else
    engine::Log::Warning("HIT QUOI ???");
  const Vec3 pos = transform().position();
  engine::Log::Warning("posStart (", pos.x, ", ", pos.y, ", ", pos.z, ")");
  Montre();
  raycast = false;
}

void Viseur::Regarde(SceneObject& mark, float hauteur) {
  const Vec3 c = cam ? cam->transform().position() : Vec3{};
  mark.transform().LookAt({c.x, hauteur, c.z});
  if (SceneObject* bec = Principal::bec.get()) bec->transform().LookAt(mark.transform().position());
}

// The reticle moves before the mark and the object in hand turn, so the
// throw faces where the mark now stands, not where it stood a frame ago.
void Viseur::UpdateCible(Vec3 cible, bool gyro) {
  cible.z = std::max(cible.z, kZMin);
  PosFixe = gyro;
  const float fraction = engine::Clamp01(engine().time().fixedDeltaTime * (gyro ? VitesseLerpCible : kVitesseTactile));
  transform().SetPosition(Vec3::Lerp(transform().position(), cible, fraction));
  if (SceneObject* mark = Cible.get()) {
    mark->transform().SetLocalPosition({});
    Regarde(*mark, kHauteurVisee);
  }
}

void Viseur::Cache() {
  CercleViseur = nullptr;
  marque_ = Marque::Aucune;
  for (SceneObject* mark : engine().FindAllWithTag("viseur")) engine().DestroyImmediate(*mark);
  StopTweens();
}

void Viseur::StopTweens() { engine().tweens().CancelAll(object()); }

// One leg of the drift: to a random offset, across by more for a pointer
// than for a shooter, over a time that lengthens with the level.
void Viseur::ViseurPosition() {
  const int n = Progression::Niveau;
  const int e = Random::Range(0, 5);
  const float a = Amplitude(n);
  float tMin = 0, tMax = 0;
  DureeDerive(n, tMin, tMax);
  const float duree = Random::Range(tMin, tMax);
  const float large = (LanceurPointe() ? 1.2f : 0.5f) * a;
  const Vec2 cible{Random::Range(-large, large), Random::Range(-a, a)};
  easePos = e;
  engine().tweens()
      .Value(object(), DecalagePos, cible, duree, [this](Vec2 v) { updatePosition(v); })
      .SetEase(kEases[e])
      .OnComplete([this] { positionFin(); });
}

void Viseur::updatePosition(Vec2 value) {
  if (PosFixe) return;
  DecalagePos = value;
  SceneObject* mark = Cible.get();
  if (!mark) return;
  const Vec3 r = transform().position();
  mark->transform().SetPosition({r.x + value.x, kHauteurMarque, r.z + value.y});
  Regarde(*mark, kHauteurMarque);
}

void Viseur::positionFin() {
  if (!PosFixe) ViseurPosition();
}

void Viseur::ViseurScale() {
  const float duree = Random::Range(0.1f, 0.8f);
  const int e = Random::Range(0, 5);
  const float base = marque_ == Marque::Coch ? kTailleCoch : Amplitude(Progression::Niveau);
  float from = base, to = base;
  if (ScaleAllerRetour)
    to = Random::Range(base, 2 * base);
  else if (CercleViseur)
    from = CercleViseur->transform().localScale().x;
  engine().tweens()
      .Value(object(), from, to, duree, [this](float v) { mvt(v); })
      .SetEase(kEases[e])
      .OnComplete([this] { Mouvementretour(); });
}

void Viseur::mvt(float v) {
  if (!Cible) return;
  if (marque_ == Marque::Coch) {
    const Vec3 s = Cible->transform().localScale();
    Cible->transform().SetLocalScale({v, s.y, v});
    return;
  }
  SceneObject* cercle = CercleViseur.get();
  if (!cercle) return;
  const Vec3 s = cercle->transform().localScale();
  cercle->transform().SetLocalScale(marque_ == Marque::Tir ? Vec3{v, v, s.z} : Vec3{v, s.y, v});
  if (LanceurPointe() && fleche) {
    const Vec3 f = fleche->transform().localScale();
    fleche->transform().SetLocalScale({f.x, cercle->transform().localScale().x, f.z});
  }
}

void Viseur::Mouvementretour() {
  ScaleAllerRetour = !ScaleAllerRetour;
  if (Cible && !ScaleFixe) ViseurScale();
}

}  // namespace game
