/*
 * Reacts to the realtime room's callbacks and to the application going into the background. On the
 * master, a departure leads to Remplace, which rewrites the seat codes and the player's record and
 * may switch the match to offline play; losing the master or the room instead ends the match or
 * leaves it. The static flags Fin and ModeHorsLigne, shared with the rest of the match, gate these
 * handlers, so they must be set before any call that can trigger a further callback.
 */
#include "multiplayer/equipes_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/realtime/protocol/server_time.h"
#include "engine/services/realtime/realtime_client.h"
#include "multiplayer/boules_manager.h"
#include "multiplayer/lien_reseau.h"
#include "multiplayer/multi_manager.h"
#include "multiplayer/roles_partie.h"
#include "multiplayer_play/affiche_message.h"
#include "multiplayer_play/m_ia_principal.h"
#include "multiplayer_play/mui_jeu.h"
#include "profile/progression.h"
#include "room/codes_sieges.h"
#include "room/messagerie.h"

namespace game {

using engine::Log;
using MM = MultiManager;

engine::realtime::RealtimeClient* EquipesManager::Client() const {
  return engine().GetSystem<engine::realtime::RealtimeClient>();
}

void EquipesManager::Awake() {
  if (!Horloge) Horloge = [e = &engine()] { return LienReseau::HeureServeur(*e); };
}

void EquipesManager::Start() {
  if (auto* client = Client()) client->RefreshServerTime();
}

void EquipesManager::OnEnable() {
  if (auto* client = Client()) client->AddListener(this);
}

// Paired with OnEnable, so the client does not keep calling a disabled component.
void EquipesManager::OnDisable() {
  if (auto* client = Client()) client->RemoveListener(this);
}

void EquipesManager::OnPlayerLeftRoom(const engine::realtime::RoomPlayer& joueur) {
  if (MM::Fin || MM::ModeHorsLigne) return;
  Log::Info("Joueur parti ", joueur.actor);
  if (!RolesPartie::MaitreEnLigne(engine())) return;
  const std::optional<CodesSieges> owners = LireCodes(MM::codeOwners);
  if (!owners) {
    Log::Error("Joueur parti: codes illisibles ", MM::codeOwners);
    return;
  }
  // owners is a copy read before the loop, so Remplace may rewrite codeOwners meanwhile. If the
  // leaver's number stands at several seats, each is replaced.
  for (std::size_t place = 0; place < owners->size(); ++place)
    if ((*owners)[place] == joueur.actor) Remplace(static_cast<int>(place));
}

void EquipesManager::Remplace(int place) {
  if (MM::Fin) return;
  std::optional<CodesSieges> owners = LireCodes(MM::codeOwners);
  if (!owners || place < 0 || place >= static_cast<int>(MM::ListeJeu.size())) {
    Log::Error("Remplace ", place, ": hors liste (", MM::ListeJeu.size(), ") ou codes illisibles ", MM::codeOwners);
    return;
  }
  // Counted before the seat changes hands. ordinateurs numbers the new name: with two computers
  // already seated the newcomer is "IA 2", and the first ever is "IA 0". reseau counts the other
  // seats still held by people, the master's own included.
  int ordinateurs = 0, reseau = 0;
  for (std::size_t i = 0; i < owners->size(); ++i) {
    if ((*owners)[i] == kOwnerOrdinateur) ++ordinateurs;
    else if ((*owners)[i] > 0 && static_cast<int>(i) != place) ++reseau;
  }
  (*owners)[static_cast<std::size_t>(place)] = kOwnerOrdinateur;
  MM::codeOwners = JoindreCodes(*owners);
  const std::string nom = "IA " + std::to_string(ordinateurs);
  Log::Info("Remplace codes ", MM::codeOwners, " ", MM::ListeJeu[static_cast<std::size_t>(place)]->nom, " par ", nom);
  // The same record: whoever holds it, the player to throw included, now
  // sees a computer.
  const MM::Joueur joueur = MM::ListeJeu[static_cast<std::size_t>(place)];
  // Kept for the messages below, as the record's name is overwritten next.
  const std::string ancien = joueur->nom;
  joueur->nom = nom;
  joueur->owner = joueur->actorNb = kOwnerOrdinateur;
  if (mj) mj->RePlace();
  // Sent once the codes and the record both show the computer.
  if (mes) mes->SendVerif();
  if (joueur == MM::Jec) StartRoutine(NouveauJoueurJoue());
  // One remaining network seat means the master is alone.
  if (reseau == 1) {
    Log::Info("SWITCH HORS LIGNE");
    // Set before Disconnect: the callbacks for leaving the room end in SalleQuittee, which would
    // otherwise end the match.
    MM::ModeHorsLigne = true;
    if (mm) mm->AfficheSwitchOffLine(ancien, nom);
    if (auto* client = Client(); client && client->IsConnected()) client->Disconnect();
    return;
  }
  if (am) am->AfficheRemplace(ancien, nom, false);
}

// A ball the leaver had released is the pool's to follow, not the computer's
// to throw again; a turn that has moved on meanwhile is the turn engine's.
engine::Routine EquipesManager::NouveauJoueurJoue() {
  Log::Info("Nouveau joueur, joue");
  // Remembered so that, after the pause, a different object in hand reveals that the turn has
  // moved on.
  const engine::Ref<engine::SceneObject> bec = MM::Bec;
  co_await engine::Seconds(1);
  const BoulesManager* bm = mm ? mm->bm.get() : nullptr;
  const bool enMain = MM::Bec && MM::Bec == bec && bm &&
                      (MM::Bec->transform().position() - bm->DropPoint).SqrLength() < BoulesManager::kMemePlace;
  // Everything is tested after the pause, since a throw, a new turn or the end of the match can
  // fall within that second.
  if (MM::Fin || !enMain || MM::Mouvement || MM::Lancer || !MM::Jec || MM::Jec->owner != kOwnerOrdinateur) {
    Log::Info("Nouveau joueur: rien a lancer");
    co_return;
  }
  if (MIAPrincipal* ia = mm ? MIAPrincipal::De(mm->iap) : nullptr) ia->Dropped();
}

void EquipesManager::OnMasterClientSwitched(const engine::realtime::RoomPlayer& /*nouveau*/) {
  if (MM::ModeHorsLigne) return;
  Log::Warning("Master deconnecte");
  // Saved before Fin is set, so the message can tell whether the match was already over.
  const bool fin = MM::Fin;
  MM::Fin = true;
  if (mm) mm->AfficheMasterDeconnecte(fin);
}

void EquipesManager::OnLeftRoom() { SalleQuittee(); }

void EquipesManager::OnDisconnected(engine::realtime::ClientCause cause, const std::string& /*message*/) {
  Log::Info("Deconnecte: ", engine::realtime::CauseName(cause));
  SalleQuittee();
}

// Reaching the internet, the room was lost all the same: the match will
// never send this device a turn again, so it ends as when the master goes.
void EquipesManager::SalleQuittee() {
  // Leaving a room can bring both callbacks. In the case with internet the first one sets Fin, and
  // the second stops here.
  if (MM::ModeHorsLigne || MM::Fin) return;
  Log::Info("Salle quittee");
  if (LienReseau::Joignable(engine())) {
    MM::Fin = true;
    if (mm) mm->AfficheMasterDeconnecte(false);
    return;
  }
  Log::Error("Salle quittee sans internet: ", engine::Reachability::Name(LienReseau::Reseau(engine())));
  if (mm && !mm->Gagne()) Progression::SetCartonTime(Progression::TempCartonTime);
  if (mm) mm->QuitteSansPub();
}

void EquipesManager::OnApplicationPause(bool enArriere) {
  if (enArriere) {
    // A match that is over or being left is spared.
    if (MM::ModeHorsLigne || MM::Fin) {
      // Zero makes the return to the foreground do nothing.
      timePause = 0;
      return;
    }
    timePause = Horloge();
    Log::Info("Pause ", timePause);
    // The card is set on the way out, because no code may get to run later if the application is
    // closed in the background; a short absence takes it back.
    Progression::SetCartonTime(Progression::TempCartonTime);
    return;
  }
  if (timePause == 0) return;
  const std::int32_t maintenant = Horloge();
  const std::int32_t absence = engine::realtime::WrappingDiff(maintenant, timePause);
  Log::Info("Retour apres ", absence * 0.001, " s: ", timePause, " -> ", maintenant);
  // Exactly 10000 ms still counts as short; 10001 ms makes the device leave if it is still
  // connected. The wrapping difference stays right when the clock wraps during the absence.
  if (absence > kAbsenceMax) {
    auto* client = Client();
    if (client && client->IsConnected()) {
      Log::Info("Trop longtemps en pause");
      StartRoutine(RoutineBackground());
    }
    return;
  }
  Log::Info("Pause courte");
  if (!MM::ModeHorsLigne && Progression::CartonTime != 0) Progression::SetCartonTime(0);
}

engine::Routine EquipesManager::RoutineBackground() {
  Progression::SetCartonTime(Progression::TempCartonTime);
  if (am) am->AfficheTimeoutBackground();
  // Leaves the message on screen for two seconds before the match is left.
  co_await engine::Seconds(2);
  if (mm) mm->QuitteSansPub();
}

}  // namespace game
