/*
 * Plays a hint as a chain of one-shot routines: Affiche binds the children, lays them out and
 * shows picture 0, Depart waits, then each Pas shows one more picture and starts the next. The
 * flag afficheTactile selects both the picture list and the index that advances. The chain ends
 * after the last picture with a delayed removal, or at once when a touch hint finds its zoom flag
 * set.
 */
#include "play/alerte_pop.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "play/widgets.h"
#include "profile/progression.h"

namespace game {

void AlertePop::Affiche(bool tac) {
  Cadre = Enfant(&object(), 0);
  Fond = Enfant(&object(), 1);
  Main = Enfant(&object(), 2);
  CadreFond = Enfant(&object(), 3);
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
  using game::Place;  // the widget helper, not this member
  const engine::Vec2 s = engine().screen().size();
  const float W = s.x, H = s.y;
  Place(&object(), {0.2f * H, 0.1f * H}, {0, 0.2f * H});
  Place(Main, {0.2f * H, 0.1f * H}, {0, 0});
  Place(Fond, {0.25f * H, 0.125f * H}, {0, 0});
  const bool lan = engine().activeScene().name.find("LAN") != std::string::npos &&
                   (Progression::Mode == 2 || Progression::Mode == 3);
  if (lan)
    Place(Cadre, {W - 0.02f * H, 0.54f * H}, {0, -0.155f * H});
  else
    Place(Cadre, {W - 0.02f * H, 0.6f * H}, {0, -0.125f * H});
  Place(CadreFond, {0.25f * H, 0.125f * H}, {0, 0});
}

void AlertePop::Montre(int index) {
  const Images& images = afficheTactile ? imgTactile : imgGyro;
  // An index past the loaded pictures leaves the current one showing, so a short list still runs
  // the full count.
  if (!Main || index < 0 || index >= static_cast<int>(images.size())) return;
  if (auto* image = Main->GetComponent<engine::UiImage>()) image->SetSprite(images[static_cast<std::size_t>(index)]);
}

engine::Routine AlertePop::Depart() {
  co_await engine::Seconds(kDelai);
  StartRoutine(Pas());
}

engine::Routine AlertePop::Pas() {
  // At 24 ips a step lasts about 0.042 s; a rate of zero or less falls back to one second, which
  // avoids a division by zero.
  co_await engine::RealSeconds(ips > 0 ? 1.0 / ips : 1.0);
  int& index = afficheTactile ? indexTactile : indexGyro;
  // Tested before the increment, so picture 25 stays up for a whole step before the removal is
  // scheduled.
  if (index == kDerniereImage) {
    DestroyMe();
    co_return;
  }
  ++index;
  Montre(index);
  if (afficheTactile && zoomOK && *zoomOK) {
    DestroyDirect();
    co_return;
  }
  StartRoutine(Pas());
}

}  // namespace game
