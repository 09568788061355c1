// The bodies of ViseurBase, included only by the .cpp that instantiates it
// for its mode.
#pragma once

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "play/pointeur.h"
#include "play/viseur_base.h"
#include "profile/progression.h"

namespace game {

namespace viseur_detail {

// Only the renderers are switched off: the mark keeps its place and scale, so it can still be
// moved and read as a visible one.
inline void Invisible(engine::SceneObject& o) {
  for (engine::MeshRenderer* r : o.GetComponentsInChildren<engine::MeshRenderer>(true)) r->SetEnabled(false);
}

}  // namespace viseur_detail

// Rebuilds the mark from nothing for the object in hand. Old tweens and marks go first, and
// marque_ stays Aucune on each early return, so it names a kind only once a mark with the needed
// children stands.
template <ControleurPartie C>
void ViseurBase<C>::Montre() {
  using engine::SceneObject;
  StopTweens();
  RetireMarques();
  marque_ = Marque::Aucune;
  // Under tilt the flag keeps the value UpdateCible last gave it; otherwise a hold left from an
  // earlier throw would stop the new drift.
  if (!ParInclinaison()) PosFixe = false;
  SceneObject* bec = C::bec.get();
  if (!bec) {
    engine::Log::Warning("---BEC null---");
    return;
  }
  if (bec->name().find("och") != std::string::npos) {
    SceneObject* mark = PoseMarque(true, false);
    if (!mark) return;
    mark->transform().SetLocalPosition({});
    Cible = CercleViseur = mark;
    marque_ = Marque::Coch;
    if (!MarqueCochVisible()) viseur_detail::Invisible(*mark);
  } else {
    const bool pointe = ChoixPointe();
    SceneObject* mark = PoseMarque(false, pointe);
    // Child 0 is the circle and child 1 the arrow, so a mark with fewer than two children cannot
    // be wired up.
    if (!mark || mark->transform().childCount() < 2) return;
    mark->transform().SetLocalPosition({});
    Cible = mark;
    CercleViseur = &mark->transform().GetChild(0)->object();
    fleche = &mark->transform().GetChild(1)->object();
    marque_ = pointe ? Marque::Pointe : Marque::Tir;
    if (pointe) {
      engine::Transform& arrow = fleche->transform();
      const engine::Vec3 s = arrow.localScale();
      arrow.SetLocalScale({LongueurFleche(), s.y, s.z});
      // The arrow must be stretched first: its tip is a child and moves with the scale, and the
      // circle is then set on the tip's new position.
      if (arrow.childCount() > 0) CercleViseur->transform().SetPosition(arrow.GetChild(0)->position());
    }
    // This hook is asked for balls only; a jack mark goes on to the checks below.
    if (!MarqueAnimee()) return;
  }
  if (!R().derive) return;
  if (!PosFixe && !(R().figeEnInclinaison && ParInclinaison())) {
    // Makes the first pulse a growing one, whatever leg the previous mark stopped on.
    ScaleAllerRetour = true;
    ViseurPosition();
  }
  if (!ScaleFixe) ViseurScale();
}

template <ControleurPartie C>
bool ViseurBase<C>::ParInclinaison() const { return Progression::UseGyro; }

template <ControleurPartie C>
engine::SceneObject* ViseurBase<C>::PoseMarque(bool coch, bool pointe) {
  return engine().Spawn(coch ? PrefabCoch : (pointe ? PrefabPointe : PrefabTire), &object());
}

template <ControleurPartie C>
void ViseurBase<C>::RetireMarques() {
  for (engine::SceneObject* mark : engine().FindAllWithTag("viseur")) engine().DestroyImmediate(*mark);
}

// Only raises a flag. The next Update whose ray hits something places the reticle, calls Montre
// and lowers it again.
template <ControleurPartie C>
void ViseurBase<C>::StartGyro() {
  engine::Log::Info("Start gyro");
  raycast = true;
}

template <ControleurPartie C>
void ViseurBase<C>::Update() {
  if (!raycast) return;
  const engine::Camera* camera = cam ? cam->template GetComponent<engine::Camera>() : nullptr;
  if (!camera) return;
  const engine::Vec2 p = Pointeur::Position(engine());
  const engine::Ray ray = camera->ScreenPointToRay({p.x, p.y, 0});
  engine::RaycastHit hit;
  // On a miss the flag stays up, so the ray is cast again every frame until it meets a collider
  // within reach.
  if (!engine::Physics::Raycast(engine(), ray.origin, ray.direction, hit, R().porteeRayon,
                                engine::kDefaultRaycastLayers, false))
    return;
  // Ground gives the exact point hit, while a border gives only x and z, the height being fixed. A
  // hit on another layer leaves the reticle where it is, yet the mark is still shown and the
  // request still ends.
  if (hit.layer == R().coucheSol)
    transform().SetPosition(hit.point);
  else if (hit.layer == R().coucheBords)
    transform().SetPosition({hit.point.x, R().hauteurVisee, hit.point.z});
  else
    engine::Log::Warning("HIT QUOI ???");
  const engine::Vec3 pos = transform().position();
  engine::Log::Warning("posStart (", pos.x, ", ", pos.y, ", ", pos.z, ")");
  Montre();
  raycast = false;
}

template <ControleurPartie C>
void ViseurBase<C>::Regarde(engine::SceneObject& mark, float hauteur) {
  const engine::Vec3 c = cam ? cam->transform().position() : engine::Vec3{};
  // Aiming at the camera's x and z but at the given height keeps a mark standing at that height
  // level instead of tilting it up to the camera. The object in hand then turns toward the mark.
  mark.transform().LookAt({c.x, hauteur, c.z});
  if (engine::SceneObject* bec = C::bec.get()) bec->transform().LookAt(mark.transform().position());
}

// The reticle moves before the mark and the object in hand turn, so the
// throw faces where the mark now stands, not where it stood a frame ago.
template <ControleurPartie C>
void ViseurBase<C>::UpdateCible(engine::Vec3 cible, bool gyro) {
  cible.z = std::max(cible.z, R().zMinVisee);
  // Holding the position makes updatePosition ignore a leg still running and positionFin start no
  // other.
  if (R().figeEnInclinaison) PosFixe = gyro;
  // The fraction is clamped so the reticle cannot overshoot. With a fixed step of 0.02 s, a touch
  // rate of 50 gives 1 and lands on the target in one call, while 13 gives 0.26, about a quarter
  // of the remaining way.
  const float fraction =
      engine::Clamp01(engine().time().fixedDeltaTime * (gyro ? VitesseLerpCible : R().vitesseTactile));
  transform().SetPosition(engine::Vec3::Lerp(transform().position(), cible, fraction));
  if (engine::SceneObject* mark = Cible.get()) {
    // Puts the mark back on the reticle's centre; while it drifts, the next tween value applies
    // the offset again.
    mark->transform().SetLocalPosition({});
    Regarde(*mark, R().hauteurVisee);
  }
}

template <ControleurPartie C>
void ViseurBase<C>::Cache() {
  CercleViseur = nullptr;
  marque_ = Marque::Aucune;
  RetireMarques();
  StopTweens();
}

template <ControleurPartie C>
void ViseurBase<C>::StopTweens() {
  // The drift and the pulse are both registered on this object, so one call ends both.
  engine().tweens().CancelAll(object());
}

// One leg of the drift: to a random offset, across by more for a pointer
// than for a shooter, over a time that lengthens with the level.
template <ControleurPartie C>
void ViseurBase<C>::ViseurPosition() {
  using engine::Random;
  const int n = Progression::Niveau;
  const int e = Random::Range(0, 5);
  const float a = Amplitude(n);
  float tMin = 0, tMax = 0;
  DureeDerive(n, tMin, tMax);
  const float duree = Random::Range(tMin, tMax);
  // With an amplitude of 0.1, a pointer's mark strays up to 0.12 across and a shooter's up to
  // 0.05; in depth both stray up to 0.1.
  const float large = (EnPointe() ? 1.2f : 0.5f) * a;
  const engine::Vec2 cible{Random::Range(-large, large), Random::Range(-a, a)};
  easePos = e;
  // Each leg starts from the offset the last one reached, so the mark does not jump between legs.
  engine().tweens()
      .Value(object(), DecalagePos, cible, duree, [this](engine::Vec2 v) { updatePosition(v); })
      .SetEase(kCourbes[e])
      .OnComplete([this] { positionFin(); });
}

template <ControleurPartie C>
void ViseurBase<C>::updatePosition(engine::Vec2 value) {
  if (PosFixe) return;
  DecalagePos = value;
  engine::SceneObject* mark = Cible.get();
  if (!mark) return;
  const engine::Vec3 r = transform().position();
  // The offset is flat: its y is added to the world z, and the height comes from the mode's rules.
  mark->transform().SetPosition({r.x + value.x, R().hauteurMarque, r.z + value.y});
  Regarde(*mark, R().hauteurMarque);
}

template <ControleurPartie C>
void ViseurBase<C>::positionFin() {
  // Legs chain from here. Once a leg ends while the position is held, the drift stays stopped
  // until Montre starts it again.
  if (!PosFixe) ViseurPosition();
}

template <ControleurPartie C>
void ViseurBase<C>::ViseurScale() {
  using engine::Random;
  const float duree = Random::Range(0.1f, 0.8f);
  const int e = Random::Range(0, 5);
  const float base = marque_ == Marque::Coch ? R().tailleMarqueCoch : Amplitude(Progression::Niveau);
  float from = base, to = base;
  // The outward leg grows from the base to a random size of at most twice it: a base of 0.02 ends
  // between 0.02 and 0.04. The return leg starts from the circle's present size, since the random
  // peak is not stored, and ends at the base.
  if (ScaleAllerRetour)
    to = Random::Range(base, 2 * base);
  else if (CercleViseur)
    from = CercleViseur->transform().localScale().x;
  engine().tweens()
      .Value(object(), from, to, duree, [this](float v) { mvt(v); })
      .SetEase(kCourbes[e])
      .OnComplete([this] { Mouvementretour(); });
}

template <ControleurPartie C>
void ViseurBase<C>::mvt(float v) {
  if (!Cible) return;
  // A jack mark is its own circle and is scaled whole.
  if (marque_ == Marque::Coch) {
    const engine::Vec3 s = Cible->transform().localScale();
    Cible->transform().SetLocalScale({v, s.y, v});
    return;
  }
  engine::SceneObject* cercle = CercleViseur.get();
  if (!cercle) return;
  const engine::Vec3 s = cercle->transform().localScale();
  // The shooting circle lies in its local x and y, the others in x and z; the remaining axis keeps
  // its scale.
  cercle->transform().SetLocalScale(marque_ == Marque::Tir ? engine::Vec3{v, v, s.z} : engine::Vec3{v, s.y, v});
  if (EnPointe() && fleche) {
    const engine::Vec3 f = fleche->transform().localScale();
    // The arrow's width follows the circle's, while x keeps the length set in Montre.
    fleche->transform().SetLocalScale({f.x, cercle->transform().localScale().x, f.z});
  }
}

template <ControleurPartie C>
void ViseurBase<C>::Mouvementretour() {
  // Out and back alternate until the mark is gone or the size is fixed.
  ScaleAllerRetour = !ScaleAllerRetour;
  if (Cible && !ScaleFixe) ViseurScale();
}

}  // namespace game
