/*
 * Plays one of two image sequences, touch or gyro, on a child of a pop-up object. Affiche binds
 * the four children, sizes them from the screen, starts Depart and shows image 0; Depart waits
 * kDelai before the first Pas. A Pas shows one further image and starts the next, until the last
 * index is reached or, in touch mode, the zoom is ready, and then the object is destroyed.
 */
#include "match/alerte_pop.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "match/camera_cible.h"
#include "profile/progression.h"

namespace game {

namespace {
engine::Ref<engine::SceneObject> Enfant(engine::SceneObject& o, int i) {
  engine::Transform* t = o.transform().GetChild(i);
  return engine::Ref<engine::SceneObject>(t ? &t->object() : nullptr);
}

void Regle(engine::SceneObject* o, engine::Vec2 taille, engine::Vec2 position) {
  if (!o) return;
  engine::RectTransform& r = engine::RectTransform::Of(*o);
  r.SetSizeDelta(taille);
  r.SetAnchoredPosition(position);
}
}  // namespace

void AlertePop::Affiche(bool tac) {
  Cadre = Enfant(object(), 0);
  Fond = Enfant(object(), 1);
  Main = Enfant(object(), 2);
  CadreFond = Enfant(object(), 3);
  Place();
  if (tac) {
    afficheTactile = true;
    indexTactile = 0;
  } else {
    if (Cadre) Cadre->SetActive(false);
    afficheGyro = true;
    indexGyro = 0;
  }
  StartRoutine(Depart());
  Montre(0);
}

void AlertePop::DestroyDirect() { engine().DestroyImmediate(object()); }

void AlertePop::DestroyMe() { engine().Destroy(object(), static_cast<float>(kDelai)); }

void AlertePop::Place() {
  const engine::Vec2 s = engine::UiSystem::Of(engine()).screenSize();
  const float W = s.x, H = s.y;
  Regle(&object(), {0.2f * H, 0.1f * H}, {0, 0.2f * H});
  Regle(Main.get(), {0.2f * H, 0.1f * H}, {0, 0});
  Regle(Fond.get(), {0.25f * H, 0.125f * H}, {0, 0});
  // Both frames, with a centred pivot, share a bottom edge at -0.425 H (-0.155 - 0.27 and -0.125 -
  // 0.3); the LAN one only has a lower top.
  const bool lan = engine().activeScene().name.find("LAN") != std::string::npos &&
                   (Progression::Mode == 2 || Progression::Mode == 3);
  if (lan)
    Regle(Cadre.get(), {W - 0.02f * H, 0.54f * H}, {0, -0.155f * H});
  else
    Regle(Cadre.get(), {W - 0.02f * H, 0.6f * H}, {0, -0.125f * H});
  Regle(CadreFond.get(), {0.25f * H, 0.125f * H}, {0, 0});
}

void AlertePop::Montre(int index) {
  const Images& images = afficheTactile ? imgTactile : imgGyro;
  if (!Main || index < 0 || index >= static_cast<int>(images.size())) return;
  if (auto* image = Main->GetComponent<engine::UiImage>()) image->SetSprite(images[static_cast<std::size_t>(index)]);
}

engine::Routine AlertePop::Depart() {
  co_await engine::Seconds(kDelai);
  StartRoutine(Pas());
}

engine::Routine AlertePop::Pas() {
  // A rate of zero or less falls back to one image a second instead of dividing by zero.
  co_await engine::RealSeconds(ips > 0 ? 1.0 / ips : 1.0);
  int& index = afficheTactile ? indexTactile : indexGyro;
  // Tested before the step, so the last image stays for one more interval and then for the delay
  // in DestroyMe.
  if (index == kDerniereImage) {
    DestroyMe();
    co_return;
  }
  ++index;
  Montre(index);
  if (afficheTactile && CameraCible::ZoomOK) {
    DestroyDirect();
    co_return;
  }
  StartRoutine(Pas());
}

}  // namespace game
