/*
 * Runs the tutorial's match screen: it lays the widgets out from the screen size, shows the throw
 * mode and swaps the mode button for a turning ring of dots while the player waits. The mode
 * itself lives in PrincipalTuto::BlancPointe, which the button changes and the drawing reads.
 * Patiente keeps the ring's routine alive, and the flags of the two camera classes decide when
 * hidden panels return and whether a hint may appear.
 */
#include "tutorial/ui_tuto.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "play/alerte_pop.h"
#include "play/cam_plan_base.h"
#include "play/camera_cible_base.h"
#include "play/pieces_ecran.h"
#include "play/widgets.h"
#include "profile/sons_manageur.h"
#include "profile/traductions.h"
#include "tutorial/principal_tuto.h"

namespace game {

using engine::Log;
using engine::Vec2;
using engine::Vec3;

namespace {

using Plan = CamPlanBase<PrincipalTuto>;
using Cible = CameraCibleBase<PrincipalTuto>;

void Montre(const UITuto::Objet& o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// Dot 5 at offset 3 takes entry 8; a sum of 12 folds to 1 and the largest, 11 + 11 = 22, to 11, so
// the index stays inside the twelve colours.
int UITuto::IndexCouleur(int i, int offset) {
  const int j = i + offset;
  return j < 12 ? j : j - 11;
}

void UITuto::Start() {
  // A ring left turning by an earlier visit stopped with its scene.
  Patiente = false;
  PtsColors = PiecesEcran::CouleursPoints();
  for (const auto* camp : {&UIScoreBlanc, &UIScoreNoir})
    for (const Objet& o : *camp) Montre(o, true);
  Replace();
  RegleTirePointe();
}

void UITuto::Replace() {
  const Vec2 ecran = engine().screen().size();
  const float W = ecran.x, H = ecran.y;
  PiecesEcran::PlaceCommandes(BoutonPause, UITirePointe, UIScoreBlanc[0], UIScoreNoir[0], ecran);
  // The texts shrink to fit their boxes, the font size their largest: at
  // full size a score is taller than its box and runs into the icons.
  const int police = static_cast<int>((H + W) * 0.022f);
  for (const auto* camp : {&UIScoreBlanc, &UIScoreNoir}) {
    for (int i : {1, 5}) {
      Place((*camp)[static_cast<std::size_t>(i)], {0.2f * H, 0.05f * H}, {0, 0});
      Police((*camp)[static_cast<std::size_t>(i)].get(), police, true);
    }
    // Icons are 0.05 H wide with centres 0.06 H apart: at H = 1000 they sit at -60, 0 and 60, with
    // gaps of 10.
    for (int i = 0; i < 3; ++i)
      Place((*camp)[static_cast<std::size_t>(2 + i)], {0.05f * H, 0.05f * H},
            {0.06f * H * static_cast<float>(i - 1), 0.02f * H});
  }
  // Twelve dots 30 degrees apart, all round the control.
  PiecesEcran::PlaceLesPoints(UITirePointe[0], Pts, H, 30);
}

bool UITuto::MontrePointe() const {
  const auto* image = UITirePointe[1] ? UITirePointe[1]->GetComponent<engine::UiImage>() : nullptr;
  return image && image->sprite() == texPointe;
}

void UITuto::MontreMode(bool pointe) {
  if (auto* image = UITirePointe[1] ? UITirePointe[1]->GetComponent<engine::UiImage>() : nullptr)
    image->SetSprite(pointe ? texPointe : texTire);
  if (engine::SceneObject* label = Enfant(UITirePointe[1], 0))
    if (auto* t = label->GetComponent<engine::Text>()) t->SetText(Traductions::Texte(pointe ? kTextePointer : kTexteTirer));
}

void UITuto::RegleTirePointe() { MontreMode(PrincipalTuto::BlancPointe); }

void UITuto::ChangeTirePointe() {
  if (SonsManageur* sons = PrincipalTuto::SonsActifs()) sons->PlayClang();
  // PrincipalTuto::WaitTirePointe watches this flag for a change, so a press here can also move
  // the tutorial on.
  PrincipalTuto::BlancPointe = !PrincipalTuto::BlancPointe;
  MontreMode(PrincipalTuto::BlancPointe);
}

void UITuto::SetPointe() {
  Log::Info("-> set pointe");
  MontreMode(true);
  PrincipalTuto::BlancPointe = true;
}

void UITuto::TweenTirePointe(bool monte) {
  if (!UITirePointe[1]) return;
  engine::Transform& t = UITirePointe[1]->transform();
  // Only an exact scale of 0 or 1 is switched; a button at another size, or already in the wanted
  // state, is left as it is.
  if (monte && t.localScale() == Vec3{0, 0, 0}) t.SetLocalScale({1, 1, 1});
  else if (!monte && t.localScale() == Vec3{1, 1, 1}) t.SetLocalScale({0, 0, 0});
}

// One ring turns at a time: a hide that comes while the last turn still
// waits lets that ring go on.
void UITuto::CacheTirePointe() {
  TweenTirePointe(false);
  for (const Objet& p : Pts) Montre(p, true);
  if (Patiente) return;
  Patiente = true;
  // After a quick hide, show and hide, the old routine is still in its pause. It finds Patiente
  // true again and goes on, where a second one would turn the ring twice as fast.
  if (!engine().routines().IsRunning(points_)) points_ = StartRoutine(TournePoints());
}

void UITuto::AfficheTirePointe() {
  TweenTirePointe(true);
  // The dots vanish at once, while their routine ends only when its current pause is over.
  Patiente = false;
  for (const Objet& p : Pts) Montre(p, false);
}

engine::Routine UITuto::TournePoints() {
  do {
    // The offset runs from 0 to 11 and back to 0, so a full turn takes 12 pauses of 0.05, or 0.6
    // game seconds.
    OffsetPts = OffsetPts <= 10 ? OffsetPts + 1 : 0;
    for (int i = 0; i < 12; ++i) {
      const Objet& p = Pts[static_cast<std::size_t>(i)];
      if (!p) continue;
      if (p->transform().localScale() != Vec3{1, 1, 1}) p->transform().SetLocalScale({1, 1, 1});
      if (auto* image = p->GetComponent<engine::UiImage>())
        image->SetColor(PtsColors[static_cast<std::size_t>(IndexCouleur(i, OffsetPts))]);
    }
    co_await engine::Seconds(kPasPoints);
  } while (Patiente);
}

void UITuto::CacheBoutonPause() {
  Montre(UIScoreBlanc[0], false);
  Montre(UIScoreNoir[0], false);
  Montre(BoutonPause, false);
  // The mask flag is read once, at the call, and fixes what brings the panels back: the end of the
  // enlarged overhead view if it was on, otherwise the end of aiming.
  StartRoutine(AttendsFinMasque(Plan::Mask));
}

engine::Routine UITuto::AttendsFinMasque(bool masque) {
  if (masque)
    co_await engine::Until([] { return !Plan::Mask; });
  else
    co_await engine::Until([] { return !Cible::Vise; });
  Montre(UIScoreBlanc[0], true);
  Montre(UIScoreNoir[0], true);
  Montre(BoutonPause, true);
}

void UITuto::MontreAlerte() {
  const bool gyro = PrincipalTuto::UseGyro;
  Log::Info("Montre alerte , gyro ", gyro ? "True" : "False");
  // In tilt mode the hint belongs to the aiming canvas, so nothing is shown before the target
  // camera has zoomed in.
  if (gyro && !Cible::ZoomOK) return;
  engine::SceneObject* pop = engine().Spawn(AlertePrefab, (gyro ? canVise : can).get());
  AlerteInstance = pop;
  if (AlertePop* alerte = pop ? pop->GetComponent<AlertePop>() : nullptr) alerte->Affiche(!gyro);
}

void UITuto::DestroyAlerte() {
  if (!AlerteInstance) return;
  // The pop-up takes itself down when it has its component; a bare object is destroyed from here.
  if (AlertePop* alerte = AlerteInstance->GetComponent<AlertePop>())
    alerte->DestroyDirect();
  else
    engine().DestroyImmediate(*AlerteInstance);
}

}  // namespace game
