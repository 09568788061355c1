/*
 * Connects the shared gesture handling to the match: it shows the reticle for the object in hand,
 * releases that object through its own Shoot, and passes the swipe of a spin on to the room. The
 * object in hand and the turn are read from the match's static state, the choice between shooting
 * and pointing from the match screen.
 */
#include "multiplayer_play/m_input.h"

#include <cmath>

#include "engine/core/log.h"
#include "multiplayer/boules_manager.h"
#include "multiplayer/roles_partie.h"
#include "multiplayer_play/affiche_message.h"
#include "multiplayer_play/m_boules.h"
#include "multiplayer_play/m_cam_cible.h"
#include "multiplayer_play/m_cam_plan.h"
#include "multiplayer_play/m_coch.h"
#include "multiplayer_play/m_viseur.h"
#include "multiplayer_play/mui_jeu.h"
#include "play/input_manager_base_impl.h"
#include "room/messagerie.h"

namespace game {

template class InputManagerBase<MultiManager>;

void MInput::Awake() {
  InputManagerBase::Awake();
  mm = GetComponent<MultiManager>();
}

bool MInput::Suspendu() const { return AfficheMessage::Pause || MultiManager::TOS; }

// A length of 0.25 gives 2.5, rounded to the even 2, so 0.2; 0.75 gives 7.5, then 8, so 0.8. The
// result is not capped: a length of 1.2 stays 1.2.
float MInput::Volume(float longueur) { return std::nearbyint(10 * longueur) * 0.1f; }

float MInput::VolumeSwoosh(float longueur) const {
  engine::Log::Error("VOLUME => ", longueur);
  return Volume(longueur);
}

bool MInput::FenetreEffet() const { return MultiManager::Effet && MultiManager::MonTour && !MuiJeu::Tire; }

void MInput::RetireAlerte() {
  if (mm && mm->mj) mm->mj->DestroyAlerte();
}

void MInput::DemandeAlerte() {
  if (mm) mm->AfficheAlerte();
}

void MInput::MontreViseur() {
  auto* v = static_cast<MViseur*>(viseur.get());
  if (!camCible || !camCible->useGyro) {
    v->Montre(MuiJeu::Tire);
    return;
  }
  // Tilt aiming must name its mark, so the jack is tested first; otherwise the shooting or
  // pointing mark would be shown for it.
  const bool coch = mm && mm->bm && MultiManager::Bec == mm->bm->Coch;
  v->StartGyro(coch ? MViseur::Bouchon : (MuiJeu::Tire ? MViseur::Tire : MViseur::Pointe));
}

void MInput::Lache(engine::SceneObject& bec) {
  if (MBoules* b = bec.GetComponent<MBoules>())
    b->Shoot(MuiJeu::Tire);
  else if (MCoch* coch = bec.GetComponent<MCoch>())
    coch->Shoot();
}

// The ball keeps the swipe it measured; a master elsewhere is told it.
void MInput::TraitTermine() {
  // The index tells the receiver which ball of the pool the swoosh belongs to; with no match or
  // pool it is -1 and nothing is sent.
  const int index = mm && mm->bm ? mm->bm->IndexDans(MultiManager::Bec.get()) : -1;
  if (index < 0) {
    engine::Log::Warning("Trouve pas  index collec ???");
    return;
  }
  const MBoules* boule = MultiManager::Bec->GetComponent<MBoules>();
  // Only a client or a master in an online match sends the swoosh; in the other roles it stays on
  // the ball.
  if (boule && mm->mes && (RolesPartie::Client(engine()) || RolesPartie::MaitreEnLigne(engine())))
    mm->mes->SendSwoosh(boule->swoosh, index);
}

}  // namespace game
