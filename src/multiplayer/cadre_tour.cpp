/*
 * Shows and enforces the time limit of a turn. ChangePlace and ChangePlaceTOS move the frame to a
 * seat and set the deadline TimeFin from the server clock; LateUpdate turns the remaining time
 * into fill and colour and, once it is used up, calls TimeOut, which chooses the outcome from
 * MultiManager::Bec. Set has to register the panel positions after Awake, which empties them.
 * EnCours means a countdown runs, while expire_ remembers a time-out until the next turn starts.
 */
#include "multiplayer/cadre_tour.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/services/realtime/protocol/server_time.h"
#include "engine/services/realtime/realtime_client.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "multiplayer/boules_manager.h"
#include "multiplayer/lien_reseau.h"
#include "multiplayer/multi_manager.h"
#include "multiplayer/roles_partie.h"
#include "multiplayer_play/affiche_message.h"
#include "multiplayer_play/m_cam_cible.h"
#include "profile/progression.h"

namespace game {

using engine::Log;
using MM = MultiManager;

namespace {

engine::realtime::RealtimeClient* Client(const engine::Engine& e) {
  return e.GetSystem<engine::realtime::RealtimeClient>();
}

}  // namespace

void CadreTour::Awake() {
  Positions.clear();
  // Only a starting value, taken from level time rather than the server clock; EnCours being false
  // keeps it from being read as a deadline.
  TimeFin = static_cast<std::int32_t>(time().timeSinceLevelLoad);
  EnCours = false;
  // A clock supplied beforehand is kept.
  if (!Horloge) Horloge = [e = &engine()] { return LienReseau::HeureServeur(*e); };
  if (auto* client = Client(engine())) client->RefreshServerTime();
}

std::int32_t CadreTour::Maintenant() const { return Horloge ? Horloge() : 0; }

// With 30000 ms left over a divisor of 60000 the result is 0.5. It can exceed 1: the 20 s toss
// limit over the 15 s divisor starts near 1.33.
float CadreTour::Fraction(std::int32_t fin, std::int32_t maintenant, float diviseur) {
  return static_cast<float>(engine::realtime::WrappingDiff(fin, maintenant)) / diviseur;
}

engine::Color CadreTour::Couleur(float fraction) const {
  // Both limits are strict: exactly 0.25 is still yellow and exactly 0.5 still white. For a ball,
  // red begins under 15 s.
  if (fraction < 0.25f) return Rouge;
  if (fraction < 0.5f) return Jaune;
  return Blanc;
}

float CadreTour::Diviseur() const {
  const BoulesManager* bm = mm ? mm->bm.get() : nullptr;
  const bool court = MM::Bec && bm && (MM::Bec == bm->Euro || MM::Bec == bm->Coch);
  return court ? kDiviseurCourt : kDiviseurBoule;
}

void CadreTour::Set(engine::Vec2 pos, engine::Vec2 size) {
  // The order of the calls defines the seat numbers, as Place uses its index directly in this
  // list. The size, by contrast, is common to all seats.
  Positions.push_back(pos);
  if (size == Taille) return;
  Taille = size;
  if (img) engine::RectTransform::Of(img->object()).SetSizeDelta(size);
}

bool CadreTour::Place(int index) {
  if (index < 0 || index >= static_cast<int>(Positions.size())) {
    Log::Info("  index cadre ?????");
    return false;
  }
  if (img) engine::RectTransform::Of(img->object()).SetAnchoredPosition(Positions[static_cast<std::size_t>(index)]);
  return true;
}

void CadreTour::ChangePlace(int index) {
  if (!Place(index)) return;
  const BoulesManager* bm = mm ? mm->bm.get() : nullptr;
  const bool court = MM::Bec && bm && (MM::Bec == bm->Coch || MM::Bec == bm->Euro);
  // Added as unsigned because the server clock may be near its maximum, where a signed sum would
  // overflow: 2147480000 + 15000 wraps to -2147472296, which WrappingDiff still reads as 15000 ms
  // ahead.
  TimeFin = static_cast<std::int32_t>(static_cast<std::uint32_t>(Maintenant()) +
                                      static_cast<std::uint32_t>(court ? kLimiteCourte : kLimiteBoule));
  Log::Info("Change place cadre tour ", index, " TIme Fin ", TimeFin);
  EnCours = true;
  expire_ = false;
}

void CadreTour::ChangePlaceTOS(int index) {
  Log::Info("Change place cadre tour TOS", index);
  // Checked before Bec is touched, so a refused seat changes neither the hand nor the running
  // countdown.
  if (index < 0 || index >= static_cast<int>(Positions.size())) {
    Log::Info("  index cadre ?????");
    return;
  }
  // With the coin in hand, Diviseur picks the short divisor and TimeOut takes the toss branch.
  if (mm && mm->bm) MM::Bec = mm->bm->Euro;
  Place(index);
  TimeFin = static_cast<std::int32_t>(static_cast<std::uint32_t>(Maintenant()) + std::uint32_t{kLimiteTos});
  EnCours = true;
  expire_ = false;
}

bool CadreTour::LancerEnRetard() const {
  if (MM::ModeHorsLigne) return false;
  // expire_ covers a release after LateUpdate has stopped the countdown; the second test covers
  // one that comes before LateUpdate has noticed the deadline.
  if (!expire_ && !(EnCours && engine::realtime::WrappingDiff(TimeFin, Maintenant()) <= 0)) return false;
  Log::Warning("=====> Lancer apres la fin du temps, ignore <======");
  return true;
}

void CadreTour::StopTime() {
  Log::Info("Stop time");
  EnCours = false;
  Montre(img.get(), false);
  Montre(CadreViseur.get(), false);
}

void CadreTour::Montre(engine::UiImage* image, bool montre) {
  if (image && image->enabled() != montre) image->SetEnabled(montre);
}

void CadreTour::LateUpdate() {
  if (!EnCours) return;
  using Cible = MCamCible;
  if (MM::ModeHorsLigne) {
    if (img && !img->enabled() && !Cible::Vise && !Cible::ZoomOK) Montre(img.get(), true);
    Montre(CadreViseur.get(), false);
    for (engine::UiImage* image : {img.get(), CadreViseur.get()})
      if (image) image->SetFillAmount(1);
    if (img) img->SetColor(Blanc);
  } else {
    const std::int32_t maintenant = Maintenant();
    if (engine::realtime::WrappingDiff(TimeFin, maintenant) > 0) {
      if (Cible::ZoomOK) Montre(CadreViseur.get(), true);
      else if (!Cible::Vise) Montre(img.get(), true);
      const float f = Fraction(TimeFin, maintenant, Diviseur());
      const engine::Color couleur = Couleur(f);
      for (engine::UiImage* image : {img.get(), CadreViseur.get()})
        if (image) {
          image->SetColor(couleur);
          image->SetFillAmount(f);
        }
    } else {
      // Cleared before TimeOut, so the time-out fires once and a countdown started during that
      // call is not cancelled on return.
      EnCours = false;
      expire_ = true;
      Montre(img.get(), false);
      Montre(CadreViseur.get(), false);
      Log::Info("*************** Time out ***************");
      TimeOut();
    }
  }
  // The countdown goes on behind a pause-like panel.
  if (AfficheMessage::Pause) {
    Montre(img.get(), false);
    Montre(CadreViseur.get(), false);
  }
}

void CadreTour::TimeOut() {
  if (!LienReseau::Joignable(engine())) {
    Log::Error("!!!!! internetReachability ", engine::Reachability::Name(LienReseau::Reseau(engine())));
    // The card is set only while the match is still on and Gagne is false.
    if (mm && !mm->Gagne() && !MM::Fin) Progression::SetCartonTime(Progression::TempCartonTime);
    if (mm) mm->QuitteSansPub();
    return;
  }
  const BoulesManager* bm = mm ? mm->bm.get() : nullptr;
  const bool maitre = RolesPartie::CoteMaitre(engine());
  AfficheMessage* am = mm ? mm->am.get() : nullptr;
  if (!MM::Bec) {
    Log::Info("TimeOut => Bec == null");
  } else if (bm && MM::Bec == bm->Euro) {
    // Every device reaches its own time-out, but only the master side settles the toss; the others
    // keep the coin in hand and return.
    if (!maitre) return;
    MM::Bec = nullptr;
    if (am) {
      am->choixTosFait = true;
      am->AfficheChoixTosAuto();
    }
  } else if (bm && MM::Bec == bm->Coch) {
    // mm needs no test here, since bm was obtained through it.
    if (maitre) mm->BouchonHorsLimite();
  } else {
    Log::Info("TimeOut => Bec != null");
    if (am && MM::Jec) am->AfficheTimeOut(MM::Jec->nom, MM::Jec->equ == 1);
    // The message above appears on each device, but the turn is advanced by the master side alone,
    // or it would move on several times.
    if (maitre && mm) mm->Next(false);
  }
}

}  // namespace game
