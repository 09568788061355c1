// The seat model's operations: the master seats and frees players and
// publishes; offline, the device owner's seat moves on this device alone.
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/realtime/realtime_client.h"
#include "lobby/m_lobby.h"
#include "lobby/mui.h"
#include "lobby/player_lisings_menu.h"
#include "lobby/publication_complete.h"
#include "lobby/sieges_ecran.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"
#include "room/siege_seri.h"

namespace game {

using engine::Log;

namespace {

// The six codes as written, or six zeros, with an error, when they do not read.
CodesSieges Codes(const std::string& texte, const char* nom) {
  if (auto codes = LireCodes(texte)) return *codes;
  Log::Error(nom, " illisible: ", texte);
  return {};
}

// Guards the arrays of kSiegesMax seats. Liste can be shorter, so its own size is tested
// separately where it is indexed.
bool Siege6(int k) { return k >= 0 && k < kSiegesMax; }

}  // namespace

engine::realtime::RealtimeClient* MLobby::Client() const {
  return engine().GetSystem<engine::realtime::RealtimeClient>();
}

bool MLobby::Maitre() const {
  auto* client = Client();
  return client && client->IsMasterClient();
}

// None for an index out of range, an empty reference or an object without the component, so
// callers test just the result.
SiegeEcran* MLobby::Siege(int k) const {
  if (k < 0 || k >= static_cast<int>(BoutonsEquipe.size())) return nullptr;
  engine::SceneObject* o = BoutonsEquipe[static_cast<std::size_t>(k)].get();
  return o ? o->GetComponent<SiegeEcran>() : nullptr;
}

// For when Liste is up to date: the other seats' records are rebuilt from it. PublieDepuisSalle is
// for a repair, where entries may be incomplete.
void MLobby::Publie(Changements changements) { Publie(std::move(changements), SiegesDeListe(Liste, codeOwners)); }

void MLobby::PublieDepuisSalle(Changements changements) {
  const auto* client = Client();
  const auto* salle = client ? client->CurrentRoom() : nullptr;
  if (!salle) return;
  // Copied from the room's own copy, a seat published since would go back
  // to its older record.
  const auto& ecrite = publiees_.empty() ? salle->properties() : publiees_;
  Publie(std::move(changements), SiegesDeSalle(ecrite));
}

void MLobby::Publie(Changements changements, const SourceSieges& autres) {
  auto* client = Client();
  const auto* salle = client ? client->CurrentRoom() : nullptr;
  // Without a room, as offline, publishing does nothing.
  if (!salle) return;
  // The room's "pret" lags behind the count this master has just published.
  if (!changements.pret) changements.pret = _joueursPrets;
  const EtatMaitre maitre{.mode = Progression::Mode, .grav = Progression::Grav, .codeOwners = codeOwners,
                          .codeEquipe = codeEquipe};
  auto publiees = PublicationComplete(salle->properties(), salle->options.maxPlayers, maitre, changements, autres);
  // Kept only when the client took the properties and this device is still master: publiees_ must
  // hold what was really written, since later records are copied from it.
  if (client->SetRoomProperties(publiees) && client->IsMasterClient()) publiees_ = std::move(publiees);
}

// Attribue decides on a copy of the codes; nothing is changed or published until it accepts.
// Freeing a seat comes through here too, with kOwnerVide. Entries in Liste must be right before
// the call, because the publish rebuilds records from them.
bool MLobby::AttribuePlace(int place, int owner) {
  auto* client = Client();
  if (!Maitre()) {
    Log::Warning("Client Attribue place ???");
    return false;
  }
  const Attribution a =
      Attribue(Codes(codeOwners, "codeOwners"), place, owner, static_cast<int>(Liste.size()), client->LocalActor());
  switch (a.issue) {
    case Attribution::Issue::HorsListe:
      Log::Warning("------------ Bug Attribue place: Joueur hors liste! -----> place: ", place, " / ", Liste.size());
      // A connected player for whom the list has no seat is disconnected.
      if (owner > 0 && client->Player(owner)) {
        client->CloseConnection(owner);
        Log::Info("Kick actor: ", owner);
      } else {
        // Recording it would make the start check's "alone" test wrong.
        Log::Info("trouve PAS actor: ", owner, " ", codeOwners);
      }
      return false;
    case Attribution::Issue::DejaAssis:
      Log::Error("Deja dans la liste ! => owner ", owner, " place ", a.siege);
      return false;
    case Attribution::Issue::Occupee:
      Log::Error("Place occupee ! => place ", place, " tenue par ", a.siege, ", owner ", owner, " refuse");
      return false;
    case Attribution::Issue::Acceptee: break;
  }
  if (a.carillon)
    if (auto* sons = Sons ? Sons->GetComponent<SonsManageur>() : nullptr) sons->PlayDingDong();
  // Stored before the publish, which reads codeOwners again to rebuild the other seats.
  codeOwners = JoindreCodes(a.owners);
  Publie({.own = codeOwners, .eq = codeEquipe});
  Log::Info("Attribue newCode owner ", codeOwners);
  if (auto* p = plm.get()) p->CheckPrets();
  return true;
}

void MLobby::CreateMjoueur(int siege, bool ia, int bou, float j1, float j2, int niv, const std::string& nom) {
  if (!Siege6(siege)) {
    Log::Error("CreateMjoueur: place ", siege, " hors des sieges");
    return;
  }
  // Both ways out return to the room screen, whether the player was added or the seat was already
  // taken.
  auto montreSalle = [this] {
    if (auto* u = ui.get()) {
      u->Affichage = Mui::Affiche::Room;
      u->Afficheur();
    }
  };
  const std::int32_t tenu = CodeLu(Codes(codeOwners, "codeOwners")[siege]);
  // A network player may have taken the seat while the dialog was open. Only codes above 0 block:
  // a seat held by a computer or same-screen player goes on to AttribuePlace.
  if (tenu > 0) {
    montreSalle();
    Log::Warning("Annule nouveau joueur => place occupée, owner: ", tenu);
    return;
  }
  AjouteIa(ia ? kOwnerOrdinateur : kOwnerMemeEcran, bou, j1, j2, niv, siege, nom);
  if (nom.empty()) Log::Warning("!!! NOM !!");
  montreSalle();
}

void MLobby::AjouteIa(int owner, int bou, float j1, float j2, int niv, int siege, const std::string& nom) {
  // Without a name no player is added, and the list and codes stay as they were.
  if (nom.empty()) {
    Log::Warning("...");
    return;
  }
  if (siege < 0 || siege >= static_cast<int>(Liste.size())) {
    Log::Error("AjouteIa: place ", siege, " hors liste (", Liste.size(), ")");
    return;
  }
  Mjoueur joueur{.nom = nom, .niv = niv, .bou = bou, .equ = 0, .owner = owner, .actorNb = owner, .Ping = -1,
                 .nivMj = -1, .j1 = j1, .j2 = j2};
  // The entry goes in first because AttribuePlace publishes from Liste; the former one is kept and
  // put back if the seat is refused.
  Mjoueur avant = std::exchange(Liste[static_cast<std::size_t>(siege)], joueur);
  if (!AttribuePlace(siege, owner)) {
    Liste[static_cast<std::size_t>(siege)] = std::move(avant);
    return;
  }
  // Publishes again, this time with the seat's record given explicitly rather than rebuilt from
  // the list.
  SetRoomPropertiesNewIa(joueur, siege);
}

void MLobby::SetRoomPropertiesNewIa(const Mjoueur& joueur, int siege) {
  Changements c{.own = codeOwners, .eq = codeEquipe};
  if (Siege6(siege)) c.sieges[siege] = EquipeSeri::Serialize(SiegeDuJoueur(joueur, -1));
  Publie(c);
}

// Any device clears the seat's widget and team in its own state; only the master goes on to empty
// the entry and publish the free seat.
void MLobby::RegleVide(int place) {
  if (SiegeEcran* s = Siege(place)) {
    s->SetVue(VueSiege::Vide);
    s->Redessine();
  } else if (place < 0 || place >= static_cast<int>(BoutonsEquipe.size())) {
    Log::Info("Regle vide out of range !!");
  }
  codeEquipe = JoindreCodes(AvecEquipe(Codes(codeEquipe, "codeEquipe"), place, 0));
  Log::Warning("Code equipe (regle vide) ", codeEquipe);
  if (!Maitre()) return;
  // Emptied before AttribuePlace, whose publish would otherwise rebuild the departed player's
  // record from this entry.
  if (place >= 0 && place < static_cast<int>(Liste.size())) Liste[static_cast<std::size_t>(place)] = JoueurVide();
  AttribuePlace(place, kOwnerVide);
}

void MLobby::Vire() {
  // AVirer is filled by a press on a seat's button; with nobody chosen there is only the log.
  if (!AVirer) {
    Log::Error("Vire: personne a virer");
    return;
  }
  Log::Info("Vire ", AVirer->actor);
  if (auto* p = plm.get()) p->MasterKill(*AVirer);
}

// Adding and cancelling both come through here: the same tests, then a publish that changes one
// seat's reservation.
void MLobby::Reserve(int siege, const std::string& id) {
  if (ModeHorsLigne) return;
  if (!Siege6(siege)) {
    Log::Error("Reserve: index ", siege, " hors des sieges");
    return;
  }
  if (!Maitre()) {
    Log::Warning("Reserve: pas maitre, index ", siege);
    return;
  }
  Changements c;
  // idFavoris is not touched: it follows when the room's update comes back through
  // OnRoomPropertiesUpdate.
  c.reserves[siege] = id;
  Publie(c);
}

void MLobby::AjouteReserve(const std::string& id, int siege) {
  if (!ModeHorsLigne) Log::Warning("Ajoute Reserve, index ", siege);
  Reserve(siege, id);
}

void MLobby::AnnuleReserve(int siege) {
  if (!ModeHorsLigne) Log::Warning("Annule Reserve, index ", siege);
  // A cancelled reservation is written as "0" rather than removed, so the key stays and the other
  // devices see the change.
  Reserve(siege, "0");
}

// Moves an owner between seats on this device only: the new codes are stored but not published.
void MLobby::SetOwnerHorsligne(int place, int owner, bool move) {
  const CodesSieges avant = Codes(codeOwners, "codeOwners");
  const auto apres = PlaceHorsLigne(avant, place, owner, move);
  if (!apres) {
    Log::Error("SetOwnerHorsligne: place ", place, " hors des sieges");
    return;
  }
  TextesSiege textes;
  // The old seat's texts are read before they are cleared, then given to the new seat. With no old
  // seat, the new one gets empty texts.
  if (apres->ancien >= 0)
    if (SiegeEcran* ancien = Siege(apres->ancien)) {
      textes = ancien->Textes();
      ancien->SetTextesHorsligne({});
    }
  if (SiegeEcran* s = Siege(place)) s->SetTextesHorsligne(textes);
  codeOwners = JoindreCodes(apres->owners);
}

}  // namespace game
