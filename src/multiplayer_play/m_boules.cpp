/*
 * Adapts the shared ball to a match where one device decides. A release passes through `Lancable`,
 * `Vise` and `AvantJet`; on the master side the impulse follows at once, on a client `AvantJet`
 * sends it instead. `ShootClient` applies such a received throw with the same steps before and
 * after. The static fields of `MultiManager` say who throws and which ball is in hand.
 */
#include "multiplayer_play/m_boules.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "multiplayer/boules_manager.h"
#include "multiplayer/cadre_tour.h"
#include "multiplayer/roles_partie.h"
#include "multiplayer_play/jet_multi.h"
#include "multiplayer_play/m_coch.h"
#include "multiplayer_play/m_ia_propose.h"
#include "multiplayer_play/m_viseur.h"
#include "multiplayer_play/mcarreau.h"
#include "multiplayer_play/texte_vecteur.h"
#include "play/boule_base_impl.h"
#include "room/codes_sieges.h"
#include "room/messagerie.h"

namespace game {

template class BouleBase<MultiManager>;

using engine::Log;
using engine::SceneObject;
using MM = MultiManager;

// The side is read from the object's name: "Blanche" and "blanc" both contain "anc". Renaming a
// ball can change its side.
bool MBoules::Blanche() const { return object().name().find("anc") != std::string::npos; }

// Without a controller the links stay as they are, which is why the other methods test them before
// use.
void MBoules::Prepare() {
  mm = principal;
  if (!mm) return;
  bm = mm->bm;
  mCoch = mm->mCoch;
  ct = mm->ct;
  mcp = mm->mcp;
  mvis = viseur ? viseur->GetComponent<MViseur>() : nullptr;
}

// The request is stored first because `AvantTir` copies it into `ChoixTire`, which `Pointe` and
// the landing drag then read.
void MBoules::Shoot(bool tire) {
  tire_ = tire;
  BouleBase::Shoot();
}

// Only the ball in hand, one of the thrower's own, is thrown; by a device
// that sends it to the master, only within its time.
bool MBoules::Lancable() {
  const SceneObject* bec = MM::Bec.get();
  const bool ok = MM::Jec && bec == &object() &&
                  std::find(MM::Jec->Boules.begin(), MM::Jec->Boules.end(), MM::Bec) != MM::Jec->Boules.end();
  if (!ok) Log::Warning("=====> BOULE INVALIDE <======");
  // The time limit is asked only of a client; the master side, or a ball without a turn frame,
  // skips it.
  return ok && (JetIci() || !ct || !ct->LancerEnRetard());
}

SceneObject* MBoules::Visee() { return MViseur::vis.get(); }

// Needs `Jec` to be set, as `Lancable` requires. Without a reticle circle the scale passed on is
// 0.
Jet MBoules::Vise(float distance, bool pointe) {
  const MViseur* v = mvis.get();
  const bool fixe = v && v->ScaleFixe;
  const float s = v && v->CercleViseur ? v->CercleViseur->transform().localScale().x : 0;
  const Mjoueur& j = *MM::Jec;
  const bool ordinateur = j.owner == kOwnerOrdinateur;
  // The computer's error follows the throw it chose.
  const MIAPropose* propose = ordinateur && mm && mm->miap ? mm->miap->GetComponent<MIAPropose>() : nullptr;
  if (!fixe && !ordinateur && !pointe) Log::Info("rond.transform.localScale.x ", s);
  return JetMulti::Cree(distance, !pointe, fixe, j, propose ? propose->Solution : std::string(), s);
}

void MBoules::PrepareCoups(bool tire) {
  if (mCoch) mCoch->SetPhysicMat(tire);
  if (tire && bm) bm->AjouteDetecteur();
}

void MBoules::AvantJet(const Jet& jet) {
  PrepareCoups(!jet.pointe);
  Messagerie* mes = mm ? mm->mes.get() : nullptr;
  if (!MM::ModeHorsLigne && mes) mes->FlecheShot();
  if (JetIci()) {
    AvantImpulsion();
    return;
  }
  Log::Warning("======> Client send shoot to master: force => ", TexteVecteur(jet.Impulsion()), " Tire => ",
               ChoixTire ? "True" : "False");
  // The impulse already carries its error, so the master side must not draw another one.
  if (mes) mes->SendShoot(jet.Impulsion(), transform().eulerAngles(), ChoixTire ? 1 : 0);
}

bool MBoules::JetIci() const { return RolesPartie::CoteMaitre(engine()); }

// Clears the swoosh points of the throw before, so that the new one does not start from old
// positions.
void MBoules::AvantImpulsion() {
  if (ct) ct->StopTime();
  MM::Present(mcp, "MCamPlan CacheFleche");
  oneTrace = false;
  startSwoosh = moveSwoosh = swoosh = {};
  if (mCoch) mCoch->DebutMene = false;
}

void MBoules::ApresJet() {
  if (JetIci()) ApresImpulsion();
}

void MBoules::ApresImpulsion() {
  if (mvis) mvis->StopTweens();
  MM::Mouvement = true;
  if (bm) bm->CheckSleep();
}

// Goes straight to `Jette`, past `Lancable` and `Vise`: the sender has already aimed and drawn the
// error.
void MBoules::ShootClient(engine::Vec3 force, bool tire) {
  if (!rb) return;
  AvantImpulsion();
  Log::Info("Shoot client, Force: ", TexteVecteur(force), " tire: ", tire ? "True" : "False");
  // The landing drag follows this throw's kind, whoever drew it.
  ChoixTire = tire;
  PrepareCoups(tire);
  Jette(force);
  ApresImpulsion();
}

void MBoules::OnTriggerEnter(engine::Collider& other) {
  if (!RolesPartie::CoteMaitre(engine())) {
    Log::Warning("=====> Annule client");
    return;
  }
  BouleBase::OnTriggerEnter(other);
}

// A shot ball lands with drag 1, and so does any ball but the one thrown.
void MBoules::FreinAuSol() {
  const float resistance = MM::Jec ? MM::Jec->resistance : 0;
  Log::Info("Collision sol ", resistance);
  // A drag other than 0 means the ball has already landed, so further contacts leave it alone.
  if (rb->drag() != 0) return;
  if (!EnMain() || ChoixTire) {
    rb->SetDrag(1);
    return;
  }
  Log::Info("Set resistance ", resistance);
  rb->SetDrag(resistance);
}

// Once a ball other than the one in hand moves, the heavy jack of a shot goes back to its normal
// material.
void MBoules::Surveille(engine::Vec3 p) {
  if (!EnMain() && mCoch && mCoch->Lourd && boule_detail::Somme(rb->velocity()) > 0.01f) {
    Log::Warning("*******Leger******");
    mCoch->SetPhysicMat(false);
  }
  // The master's out-of-play volumes park its balls; a client follows.
  if (RolesPartie::Client(engine()) && (p.y < 0 || p.z > 10)) Sort();
}

bool MBoules::Eveille() {
  // Called on every device, even where the result is unused, because it also stores the position
  // for the next comparison. A move under 0.00001 counts as standing still.
  const bool bouge = suivi_.Bouge(transform().position());
  return RolesPartie::Client(engine()) ? bouge : BouleBase::Eveille();
}

void MBoules::Sort() {
  if (bm) bm->Range(object());
}

void MBoules::AdditionneDetecteur(SceneObject& sphere) { sphere.AddComponent<Mcarreau>(); }

}  // namespace game
