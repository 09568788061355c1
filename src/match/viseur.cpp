#include "match/viseur.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "match/principal.h"

namespace game {

using engine::SceneObject;

namespace {
constexpr float kZMin = 2.5f;
constexpr float kHauteurVisee = 0.13f;
constexpr float kVitesseTactile = 50;

void Invisible(SceneObject& o) {
  for (engine::MeshRenderer* r : o.GetComponentsInChildren<engine::MeshRenderer>(true)) r->SetEnabled(false);
}
}  // namespace

void Viseur::Montre() {
  StopTweens();
  for (SceneObject* mark : engine().FindAllWithTag("viseur")) engine().DestroyImmediate(*mark);
  Cible = nullptr;
  fleche = nullptr;
  CercleViseur = nullptr;
  PosFixe = false;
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
    if (!Principal::Commence) Invisible(*mark);
    return;
  }
  const bool pointe = Principal::MonTour ? Principal::BlancPointe : Principal::NoirPointe;
  SceneObject* mark = engine().Spawn(pointe ? PrefabPointe : PrefabTire, &object());
  if (!mark || mark->transform().childCount() < 2) return;
  mark->transform().SetLocalPosition({});
  Cible = mark;
  CercleViseur = &mark->transform().GetChild(0)->object();
  fleche = &mark->transform().GetChild(1)->object();
  if (!pointe) return;
  engine::Transform& arrow = fleche->transform();
  const engine::Vec3 s = arrow.localScale();
  arrow.SetLocalScale({Principal::MonTour ? Principal::longFlecheJ1 : Principal::longFlecheJ2, s.y, s.z});
  if (arrow.childCount() > 0) CercleViseur->transform().SetPosition(arrow.GetChild(0)->position());
}

void Viseur::UpdateCible(engine::Vec3 cible, bool gyro) {
  cible.z = std::max(cible.z, kZMin);
  if (SceneObject* mark = Cible.get()) {
    mark->transform().SetLocalPosition({});
    const engine::Vec3 c = cam ? cam->transform().position() : engine::Vec3{};
    mark->transform().LookAt({c.x, kHauteurVisee, c.z});
    if (SceneObject* bec = Principal::bec.get()) bec->transform().LookAt(mark->transform().position());
  }
  PosFixe = gyro;
  const float step = engine().time().fixedDeltaTime * (gyro ? VitesseLerpCible : kVitesseTactile);
  transform().SetPosition(engine::Vec3::Lerp(transform().position(), cible, step));
}

void Viseur::Cache() {
  CercleViseur = nullptr;
  for (SceneObject* mark : engine().FindAllWithTag("viseur")) engine().DestroyImmediate(*mark);
  StopTweens();
}

void Viseur::StopTweens() { engine().tweens().CancelAll(object()); }

}  // namespace game
