// A press on a seat's button: the rule chooses, the lobby shows and calls.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/realtime/realtime_client.h"
#include "lobby/bouton_siege.h"
#include "lobby/m_lobby.h"
#include "lobby/mui.h"
#include "lobby/nouveau_joueurs.h"
#include "lobby/player_lisings_menu.h"
#include "lobby/player_ui_room.h"
#include "profile/sons_manageur.h"

namespace game {

using engine::Log;

void MLobby::OnClick_BoutonEquipe(int siege) {
  Log::Info("Click bouton equipe ... Liste.Count ", Liste.size(), " ", siege);
  auto* client = Client();
  Mui* u = ui.get();
  const PlayerUIRoom* widget = u ? u->SiegeUi(siege) : nullptr;
  // The rule sees only this snapshot. Codes that do not read count as six zeros, and a seat
  // without a widget passes for Vide.
  const ContexteBouton c{.siege = siege,
                         .horsLigne = ModeHorsLigne,
                         .maitre = Maitre(),
                         .classe = u && u->Affichage == Mui::Affiche::Classe,
                         .acteur = client ? client->LocalActor() : 0,
                         .owners = LireCodes(codeOwners).value_or(CodesSieges{}),
                         .reserves = idFavoris,
                         .type = widget ? widget->Affichage : TypeSiege::Vide};
  // Silent during the first second after the level loads, and when the sound object is missing.
  auto clic = [this] {
    if (engine().time().timeSinceLevelLoad > 1)
      if (auto* sons = Sons ? Sons->GetComponent<SonsManageur>() : nullptr) sons->PlayClick();
  };
  // Offline the click sounds before the rule runs; online it sounds last, once every effect below
  // is done.
  if (ModeHorsLigne) clic();
  const ClicSiege r = ClicBoutonEquipe(c, Liste);
  using A = ClicSiege::Appel;
  switch (r.appel) {
    case A::Aucun:
      if (!ModeHorsLigne && !c.maitre && !c.classe && siege >= 0 && siege < kSiegesMax && CodeLu(c.owners[siege]) > 0)
        Log::Info("Bouton affiche classe client => owners ", codeOwners);
      break;
    case A::NouvelleIa:
      if (!ModeHorsLigne) Log::Info("Bouton affiche nlle Ia");
      break;
    case A::RetrouveIa:
      if (!ModeHorsLigne) Log::Info("Bouton affiche retrouve Ia");
      break;
    case A::RetrouveReserve: Log::Info("RETROUVE RESERVE"); break;
    case A::Classe: break;
    case A::Vire:
      Log::Info("Bouton affiche deconnecte");
      // The player is only noted here; Vire() does the removal later from AVirer. The index is not
      // tested again, so the rule must answer Vire only for a seat that Liste holds.
      AVirer = Liste[static_cast<std::size_t>(siege)].Player;
      break;
    case A::SansJoueur:
      Log::Info("Bouton affiche deconnecte");
      Log::Info("Deconnecte => player null");
      break;
    // Offline the press moves owner 1 from its former seat to this one, texts included.
    case A::OwnerHorsLigne: SetOwnerHorsligne(siege, 1, true); break;
    case A::EchangeMaitre:
      if (auto* p = plm.get()) p->ClientRequestEchange(r.from, siege);
      break;
    case A::EchangeClient:
      Log::Info("Bouton affiche requete echange de ", r.from, " ", siege);
      if (auto* p = plm.get()) p->ClientRequestEchange(r.from, siege);
      break;
  }
  NouveauJoueurs* dialogue = u ? u->nj.get() : nullptr;
  const bool ouvre = r.appel == A::NouvelleIa || r.appel == A::RetrouveIa || r.appel == A::RetrouveReserve;
  // The dialog gets its seat before the screen changes, so its answer goes to the seat that was
  // pressed.
  if (dialogue && ouvre) dialogue->indexNlleIa = siege;
  if (r.ecran && u) {
    if (*r.ecran == Mui::Affiche::Classe && !ModeHorsLigne) Log::Info("Bouton affiche classe");
    u->Affichage = *r.ecran;
    u->Afficheur();
    // Runs after Affichage is set, because UpdateRooms reads it to know whether the Classe screen
    // is up.
    if (!ModeHorsLigne) UpdateRooms();
  }
  if (dialogue && r.appel == A::NouvelleIa && !ModeHorsLigne) dialogue->ResetType();
  // A dialog was found through u, so u is set here and needs no test of its own.
  if (dialogue && r.appel == A::RetrouveReserve) {
    // Screen 28 shows the header only; the dialog opens on the reservation.
    if (u->NouveauJoueurs) u->NouveauJoueurs->SetActive(true);
    dialogue->Affiche(true);
    dialogue->RetrouveReserve(siege);
  }
  if (!ModeHorsLigne) clic();
}

}  // namespace game
