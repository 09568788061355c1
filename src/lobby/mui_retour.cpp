// The lobby's Back button on every screen, the closing of the seat dialog it
// stands for, the leave of a room and the wait that reconnects after it.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/realtime/realtime_client.h"
#include "engine/ui/button.h"
#include "lobby/fermeture_dialogue.h"
#include "lobby/m_lobby.h"
#include "lobby/mui.h"
#include "lobby/nouveau_joueurs.h"
#include "lobby/regles_sieges.h"
#include "lobby/sieges_ecran.h"
#include "lobby/table_retour.h"
#include "lobby/test_connect.h"
#include "lobby/texte_widget.h"
#include "lobby/transforms.h"
#include "profile/fader.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"
#include "profile/traductions.h"

namespace game {

using engine::Log;
using A = Mui::Affiche;
using G = GesteRetour::Geste;

// Stays silent during the first second after the level loads, and whenever the lobby, its sound
// object or the SonsManageur component is absent.
void Mui::Clic() {
  if (engine().time().timeSinceLevelLoad <= 1) return;
  engine::SceneObject* sons = ml ? ml->Sons.get() : nullptr;
  if (auto* s = sons ? sons->GetComponent<SonsManageur>() : nullptr) s->PlayClick();
}

// Stores the screen before Afficheur runs, the same order OnClick_CreateOffline keeps when it sets
// both itself.
void Mui::Montre(Affiche a) {
  Affichage = a;
  Afficheur();
}

// Does nothing when the button or its Button component is absent, so callers need no check of
// their own.
void Mui::RetourCliquable(bool on) {
  if (auto* b = ButRetour ? ButRetour->GetComponent<engine::Button>() : nullptr) b->SetInteractable(on);
}

void Mui::OnClick_HorsLigne() {
  Clic();
  // Set before the screen changes, because the mode steers later code: OnClick_Retour puts it in
  // its state, LateUpdate stops on it and the seat dialog hides its reserve block for it.
  Placement::ModeHorsLigne = true;
  Montre(A::CreerHorsLigne);
}

void Mui::OnClick_EnLigne() {
  Clic();
  Placement::ModeHorsLigne = false;
  if (ml) ml->ReStart();
}

// TableRetour turns the current state into a gesture and perhaps a screen, and the switch carries
// out the gesture. A case that breaks goes on to show the table's screen, if there is one; a case
// that returns shows no screen from the table.
void Mui::OnClick_Retour() {
  Clic();
  auto* client = engine().GetSystem<engine::realtime::RealtimeClient>();
  // Without a client both online flags are false, so the table still gets a complete state.
  const EtatRetour etat{.ecran = Affichage,
                        .enSalle = client && client->InRoom(),
                        .dansLobby = client && client->InLobby(),
                        .horsLigne = Placement::ModeHorsLigne};
  const GesteRetour g = TableRetour(etat);
  switch (g.geste) {
    case G::Rien: return;
    case G::Montre: break;
    case G::Reconnecte:
      // The connection routine disconnects first when it finds the device connected.
      if (tc) tc->Connecte();
      return;
    case G::FermeFiltre:
      Ecris(BoutonFiltrer.get(), Traductions::Texte(59));
      ReconstruitSalles();
      break;
    // The dereference relies on the table choosing this gesture only when enSalle is true, which
    // implies a client.
    case G::QuitteSalle: QuitteSalle(*client); break;
    // Returns because the online closing picks its own screen. The offline closing below breaks
    // instead and takes the screen from the table.
    case G::FermeDialogue: FermeDialogue(true); return;
    case G::Deconnecte:
      // A connection under way would otherwise go on to the home screen.
      if (tc) tc->Abandonne();
      else if (client && client->IsConnected()) client->Disconnect();
      break;
    case G::FermeDialogueHorsLigne: FermeDialogue(false); break;
    case G::Menu: {
      // Disabled before the fade is asked for, so that a second press cannot ask for another scene
      // change meanwhile.
      RetourCliquable(false);
      engine::SceneObject* fade = ml ? ml->go_Fader.get() : nullptr;
      if (auto* fader = fade ? fade->GetComponent<Fader>() : nullptr) fader->ChangeScene(kMenu);
      else Log::Error("lobby: no scene changer to reach the menu");
      return;
    }
    case G::DetruitSieges:
      if (RoomContentHorsLigne) Transforms::DestroyChildren(*RoomContentHorsLigne, true);
      // The list is emptied along with the objects it refers to; SiegeUi then answers null for
      // every index.
      if (ml) ml->BoutonsEquipe.clear();
      break;
  }
  if (g.ecran) Montre(*g.ecran);
}

// The room flags are cleared first, while this client is still in the room as its master. The
// button stays disabled until AttendsReconnexion sees the connection gone, which keeps a second
// press from leaving twice.
void Mui::QuitteSalle(engine::realtime::RealtimeClient& client) {
  if (client.IsMasterClient()) client.SetRoomFlags(false, false);
  RetourCliquable(false);
  StartRoutine(AttendsReconnexion());
  client.LeaveRoom(true);
  client.Disconnect();
}

// Waits until the client is neither connected nor connecting, so that the new connection does not
// overlap the old one. A client that no longer exists also ends the wait.
engine::Routine Mui::AttendsReconnexion() {
  co_await engine::Until([this] {
    auto* client = engine().GetSystem<engine::realtime::RealtimeClient>();
    return !client || !(client->IsConnected() || client->IsConnecting());
  });
  RetourCliquable(true);
  Log::Info("--- Restart ---");
  if (tc) tc->Connecte();
}

// Reads the dialog's fields once into ValeursDialogue, lets FermetureDialogue name the outcome,
// then applies it to the room (enSalle) or to the offline seat. Without a dialog or a lobby
// nothing changes.
void Mui::FermeDialogue(bool enSalle) {
  game::NouveauJoueurs* d = nj.get();
  if (!d || !ml) {
    Log::Error("Fermeture du dialogue: pas de dialogue");
    return;
  }
  const int siege = d->indexNlleIa;
  Log::Info("Nouveau joueur: siege ", siege, " nom ", d->NouveauNom, " niveau ", d->nouveauNiveau, " tir ",
            d->NlleJaugeTir, " pointe ", d->NlleJaugePointe, " ia ", d->choixIA, " boules ", d->indexBoulesIA,
            " joueur ", d->choixJoueur, " boules ", d->indexBoulesJoueur);
  // This range test guards the idFavoris lookup below: the && stops before indexing when the seat
  // is out of range. Offline, reserve is false whatever the seat.
  const bool dansLesSieges = siege >= 0 && siege < kSiegesMax;
  const ValeursDialogue v{
      .reserve = enSalle && dansLesSieges && EstReserve(ml->idFavoris[static_cast<std::size_t>(siege)]),
      .niveau = d->nouveauNiveau,
      .jaugeTir = d->NlleJaugeTir,
      .jaugePointe = d->NlleJaugePointe,
      .nom = d->NouveauNom,
      .choixIA = d->choixIA,
      .choixJoueur = d->choixJoueur,
      .boulesIA = d->indexBoulesIA,
      .boulesJoueur = d->indexBoulesJoueur};
  const Fermeture f = FermetureDialogue(v);
  if (enSalle) {
    switch (f) {
      case Fermeture::Ordinateur:
        ml->CreateMjoueur(siege, true, v.boulesIA, v.jaugeTir, v.jaugePointe, v.niveau, v.nom);
        break;
      case Fermeture::MemeEcran:
        // A same-screen player takes the device owner's level from Progression, not the level held
        // by the dialog, and the ball set of the same-screen block.
        ml->CreateMjoueur(siege, false, v.boulesJoueur, v.jaugeTir, v.jaugePointe, Progression::Niveau, v.nom);
        break;
      case Fermeture::Vide:
        ml->RegleVide(siege);
        Montre(A::Room);
        break;
      case Fermeture::Incomplet: Montre(A::Room); break;
      case Fermeture::Reste: break;
    }
    return;
  }
  SiegeEcran* s = ml->Siege(siege);
  switch (f) {
    case Fermeture::Ordinateur:
    case Fermeture::MemeEcran: {
      const bool ia = f == Fermeture::Ordinateur;
      ml->SetOwnerHorsligne(siege, ia ? kOwnerOrdinateur : kOwnerMemeEcran, false);
      if (s) {
        s->SetTextesHorsligne({v.nom, v.niveau, ia ? v.boulesIA : v.boulesJoueur, v.jaugeTir, v.jaugePointe});
        s->SetVue(VueSiege::Info);
      }
      break;
    }
    case Fermeture::Vide:
      // The seat must fit both the fixed maximum and the list as it stands now, since the list can
      // be shorter: with two entries, seat 3 passes the first test and fails the second.
      if (dansLesSieges && siege < static_cast<int>(Placement::Liste.size()))
        Placement::Liste[static_cast<std::size_t>(siege)] = JoueurVide();
      ml->SetOwnerHorsligne(siege, kOwnerVide, false);
      if (s) s->SetVue(VueSiege::Vide);
      break;
    case Fermeture::Incomplet:
    case Fermeture::Reste: break;
  }
  // Runs after each offline outcome, including those that changed nothing, provided the seat
  // exists.
  if (s) s->Redessine();
}

}  // namespace game
