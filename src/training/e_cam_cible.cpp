/*
 * Runs the aiming reticle of the training. StartVise picks the shooting or pointing reticle,
 * shares it with the controller and starts two chains of tweens, a drift of the aim and a pulse of
 * the circle, whose legs start the next one on completion. The drift only writes DecalagePos;
 * UpdateCible adds it to the aim when the gyroscope is not in use. The flags PosFixe and ScaleFixe
 * end the chains.
 */
#include "training/e_cam_cible.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "play/camera_cible_base_impl.h"
#include "training/e_logic.h"

namespace game {

// Instantiated here, where the template's bodies are included, so other units can link to it.
template class CameraCibleBase<EJeu>;

using engine::Log;
using engine::Random;
using engine::SceneObject;
using engine::Vec3;

int ECamCible::JeuDuLanceur() const { return Progression::Boule - 1; }

void ECamCible::StartVise() {
  Log::Info("StartVise");
  ZoomOK = false;
  Log::Info("StartZoom");
  Zoom();
  const bool tir = EJeu::Tir;
  if (ViseurTir) ViseurTir->SetActive(tir);
  if (ViseurPointe) ViseurPointe->SetActive(!tir);
  Viseur = tir ? ViseurTir : ViseurPointe;
  CercleViseur = nullptr;
  // The circle has to be the reticle's first child, as CommandesEntrainement builds it.
  if (Viseur && Viseur->transform().childCount() > 0) CercleViseur = &Viseur->transform().GetChild(0)->object();
  if (!tir && Fleche && elo) {
    engine::Transform& f = Fleche->transform();
    const Vec3 s = f.localScale();
    // Stretching the arrow carries its tip along, so the scale is set before the circle moves to
    // the tip's world position.
    f.SetLocalScale({elo->longFleche, s.y, s.z});
    if (CercleViseur && f.childCount() > 0) CercleViseur->transform().SetPosition(f.GetChild(0)->position());
  }
  if (elo) {
    elo->CercleVis = CercleViseur;
    elo->Viseur = Viseur;
  }
  // Setting ScaleAllerRetour makes the first pulse grow.
  if (!PosFixe && !Progression::UseGyro) {
    ScaleAllerRetour = true;
    Derive();
  }
  if (!ScaleFixe) Pulse();
}

void ECamCible::UpdateCible(float x, float y, float z) {
  z = std::max(z, EJeu::kRegles.zMinVisee);
  if (!Viseur) return;
  engine::Transform& v = Viseur->transform();
  const Vec3 c = transform().position();
  v.LookAt({c.x, EJeu::kRegles.hauteurVisee, c.z});
  const float pas = engine().time().fixedDeltaTime;
  if (useGyro) {
    PosFixe = true;
    Log::Info("UpdateCible (", x, ", ", y, ", ", z, ")");
    // Covers part of the remaining way: at speed 13 and a 0.02 s step, 26 percent. The clamp
    // prevents overshooting.
    v.SetPosition(Vec3::Lerp(v.position(), {x, y, z}, engine::Clamp01(pas * VitesseLerpCible)));
  } else {
    PosFixe = false;
    const Vec3 but{x + DecalagePos.x, y, z + DecalagePos.y};
    v.SetPosition(Vec3::Lerp(v.position(), but, engine::Clamp01(pas * EJeu::kRegles.vitesseTactile)));
  }
  // The ball's impulse is given in its own axes: it faces where it goes.
  if (SceneObject* bec = EJeu::Bec.get()) bec->transform().LookAt(v.position());
}

void ECamCible::Ciblee(float x, float y, float z) { Cible({x, y, z}); }

void ECamCible::StopVise() {
  Log::Info("StopVise");
  // The base runs first, while the reticle pointers are still set.
  CameraCibleBase::StopVise();
  Viseur = nullptr;
  CercleViseur = nullptr;
}

void ECamCible::Cache() {
  Log::Info("ViseurCache");
  StopTweens();
}

// Both chains are registered on this object, so one call stops drift and pulse.
void ECamCible::StopTweens() { engine().tweens().CancelAll(object()); }

// One leg of the drift, to a random offset twice as long along the court
// as across it.
void ECamCible::Derive() {
  const int n = Progression::Niveau;
  const int courbe = Random::Range(0, 5);
  float min = 0, max = 0;
  DureeDerive(n, min, max);
  const float duree = Random::Range(min, max);
  const float a = Amplitude(n);
  // An amplitude of 0.4 gives up to 0.2 either side across and 0.4 along; the second component is
  // added to z.
  const engine::Vec2 but{Random::Range(-a / 2, a / 2), Random::Range(-a, a)};
  engine()
      .tweens()
      .Value(object(), DecalagePos, but, duree, [this](engine::Vec2 v) { updatePosition(v); })
      .SetEase(kCourbes[courbe])
      .OnComplete([this] { positionFin(); });
}

void ECamCible::updatePosition(engine::Vec2 value) {
  // While the position is fixed, a running leg goes on but its values are dropped.
  if (!PosFixe) DecalagePos = value;
}

void ECamCible::positionFin() {
  if (!PosFixe) Derive();
}

// One leg of the pulse: growing from the smallest size to up to twice it,
// or shrinking back from where the circle stands.
void ECamCible::Pulse() {
  const float duree = Random::Range(0.1f, 0.8f);
  const int courbe = Random::Range(0, 5);
  const float s = Amplitude(Progression::Niveau);
  // With s at 0.1, a growing leg ends between 0.1 and 0.2, and a shrinking one returns to 0.1 from
  // the current scale, avoiding a jump.
  float de = s, a = s;
  if (ScaleAllerRetour)
    a = Random::Range(s, 2 * s);
  else if (CercleViseur)
    de = CercleViseur->transform().localScale().x;
  engine()
      .tweens()
      .Value(object(), de, a, duree, [this](float v) { mvt(v); })
      .SetEase(kCourbes[courbe])
      .OnComplete([this] { Mouvementretour(); });
}

void ECamCible::mvt(float value) {
  if (!CercleViseur) return;
  engine::Transform& c = CercleViseur->transform();
  c.SetLocalScale({value, value, c.localScale().z});
  // When pointing, the arrow's width follows the circle; its length in x stays as StartVise set
  // it.
  if (!EJeu::Tir && Fleche) {
    const Vec3 f = Fleche->transform().localScale();
    Fleche->transform().SetLocalScale({f.x, value, f.z});
  }
}

void ECamCible::Mouvementretour() {
  ScaleAllerRetour = !ScaleAllerRetour;
  if (!ScaleFixe) Pulse();
}

}  // namespace game
