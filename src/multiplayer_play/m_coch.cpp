/*
 * Starts the jack's throw and watches the jack on the master side. AvantJet decides whether a
 * throw asked for on this device goes on: a client hands it to the master through a message, while
 * elsewhere it passes once. ShootClient applies a given force directly, and LanceAuto drops the
 * jack without any force. These paths record the thrower through Lanceur and share OneShot, which
 * Pret clears to allow the next throw. Update then reports a jack that has left its limits.
 */
#include "multiplayer_play/m_coch.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "multiplayer/boules_manager.h"
#include "multiplayer/cadre_tour.h"
#include "multiplayer/roles_partie.h"
#include "multiplayer_play/m_viseur.h"
#include "multiplayer_play/texte_vecteur.h"
#include "play/bouchon_base_impl.h"
#include "room/messagerie.h"

namespace game {

template class BouchonBase<MultiManager>;

using engine::Log;

void MCoch::Pret() {
  OneShot = false;
  mm = principal;
  sc = GetComponent<engine::SphereCollider>();
}

MViseur* MCoch::Reticule() const {
  if (!viseur) return nullptr;
  return viseur->GetComponent<MViseur>();
}

// With no player to throw, DernierALancer becomes null and TourDesBlancs false.
void MCoch::Lanceur() {
  MultiManager::DernierALancer = MultiManager::Jec;
  if (mm) mm->TourDesBlancs = MultiManager::Jec && MultiManager::Jec->equ == 1;
}

bool MCoch::AvantJet(engine::Vec3 impulsion) {
  const bool client = RolesPartie::Client(engine());
  // A late throw is refused before Lanceur runs, so the recorded thrower and Lancer stay as they
  // were.
  if (client && mm && mm->ct && mm->ct->LancerEnRetard()) return false;
  Lanceur();
  Log::Info("Shoot => ", object().name());
  if (client) {
    MultiManager::Lancer = true;
    Log::Warning("======> Client send shoot to master: force => ", TexteVecteur(impulsion), " (bouchon)");
    if (mm && mm->mes) mm->mes->SendShoot(impulsion, transform().eulerAngles(), 0);
    // False stops the local throw: the client's own jack gets no impulse here, and its OneShot and
    // DebutMene are not set.
    return false;
  }
  if (OneShot) {
    Log::Warning("Shoot ONE SHOT TRUE => return;");
    return false;
  }
  OneShot = true;
  DebutMene = true;
  Log::Info("Shoot =========AddRelativeForce==========> ", object().name());
  return true;
}

void MCoch::ShootClient(engine::Vec3 force) {
  if (OneShot) {
    Log::Warning("Shoot ONE SHOT TRUE => return;");
    return;
  }
  // Tested before OneShot is set, so a jack without a body does not use up its one throw.
  if (!rb) return;
  OneShot = true;
  Lanceur();
  DebutMene = true;
  Log::Info("Shoot =========AddRelativeForce==========> ", object().name());
  Jette(force);
}

void MCoch::LanceAuto() {
  Log::Info("AutoShoot");
  if (!rb) return;
  // The third failure comes from a jack still moving outward: it drops still.
  rb->SetVelocity({});
  rb->SetAngularVelocity({});
  rb->WakeUp();
  // The drop lies inside the limits of HorsZone: x stays within 0.8 of the centre, against -1.018
  // and 1.11, and z ends at 6, against 6.89.
  transform().SetPosition({engine::Random::Range(-0.8f, 0.8f), 1, engine::Random::Range(5.0f, 6.0f)});
  OneShot = true;
  DebutMene = true;
  rb->SetUseGravity(true);
  Lanceur();
  MultiManager::Lancer = true;
  ApresJet();
  if (mm) mm->TentativesBouchon = 0;
}

void MCoch::ApresJet() {
  if (mm && mm->bm) mm->bm->CheckSleep();
  if (MViseur* v = Reticule()) v->Cache();
  if (mm && mm->ct) mm->ct->StopTime();
}

// The master referees the moving jack; elsewhere it only follows.
void MCoch::Update() {
  if (!rb) return;
  const bool bouge = suivi_.Bouge(transform().position());
  // A client judges motion by the change of position, the other roles by the body's sleep.
  if (RolesPartie::Client(engine()) ? !bouge : rb->IsSleeping()) {
    move = false;
    return;
  }
  move = true;
  if (!RolesPartie::CoteMaitre(engine()) || !mm) return;
  // The zone counts only once DebutMene is set: at z 7.2 a jack in its own throw is off side, yet
  // still short of the 7.9 that makes it dead.
  if (DebutMene && HorsZone(transform().position())) mm->BouchonHorsLimite();
  if (HorsJeu(transform().position())) mm->SortieBouchon();
}

}  // namespace game
