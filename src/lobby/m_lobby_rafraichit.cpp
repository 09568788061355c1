// The room refresh: every device adopts the codes and complete seat records
// the master publishes and redraws its seats from them; the master also
// keeps the reserved-seat code, the open flag, empty seats' teams and the
// records still incomplete right.
#include <algorithm>
#include <set>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/realtime/realtime_client.h"
#include "lobby/codes_salle.h"
#include "lobby/m_lobby.h"
#include "lobby/mui.h"
#include "lobby/player_lisings_menu.h"
#include "lobby/player_listing.h"
#include "lobby/player_ui_room.h"
#include "lobby/proprietes_joueur.h"
#include "lobby/rafraichit_siege.h"
#include "lobby/test_connect.h"
#include "lobby/texte_widget.h"
#include "profile/progression.h"
#include "room/siege_seri.h"
#include "room/valeur_propriete.h"

namespace game {

using engine::Log;
namespace rt = engine::realtime;

namespace {

// Seat k's record in the room; none, with a log, when it is not a record.
std::optional<EquipeSeri> RecordDeSalle(const rt::Properties& salle, int k) {
  // An absent key gives none without a log; a value of the wrong type and bytes that do not decode
  // both give none with one.
  const std::string cle = "e" + std::to_string(k);
  if (!salle.contains(cle)) return std::nullopt;
  const auto* octets = ValeurPropriete<rt::Bytes>(salle, cle);
  auto record = octets ? EquipeSeri::Deserialie(*octets) : std::nullopt;
  if (!record) Log::Error("Siege ", k, ": ", cle, " n'est pas un record lisible");
  return record;
}

std::string Valeurs(const Mjoueur& j) {
  return j.nom + " niv " + std::to_string(j.niv) + " mj " + std::to_string(j.nivMj) + " boules " +
         std::to_string(j.bou) + " owner " + std::to_string(j.owner);
}

}  // namespace

void MLobby::Awake() {
  // The client is kept so that OnDestroy leaves the same one this controller registered with.
  ecoute_ = Client();
  if (ecoute_) ecoute_->AddListener(this);
}

void MLobby::OnDestroy() {
  // Compared with the engine's present client first: if that system is gone or replaced, the kept
  // pointer may no longer be valid and is not followed.
  if (ecoute_ && Client() == ecoute_) ecoute_->RemoveListener(this);
  ecoute_ = nullptr;
}

// Copies a record into the entry field by field. The fields not listed, such as Player, equ and
// actorNb, keep what this device had set; assigning the whole entry would wipe them. The widget
// gets its texts but is not redrawn: the caller does that with Afficheur.
void MLobby::Adopte(int k, const EquipeSeri& record) {
  Mjoueur& j = Liste[static_cast<std::size_t>(k)];
  const Mjoueur lu = JoueurDuSiege(record);
  j.nom = lu.nom;
  j.niv = lu.niv;
  j.nivMj = lu.nivMj;
  j.bou = lu.bou;
  j.j1 = lu.j1;
  j.j2 = lu.j2;
  j.owner = lu.owner;
  Log::Warning("Set Textes  ==> Liste[", k, "] ", Valeurs(j));
  if (auto* w = ui ? ui->SiegeUi(k) : nullptr) {
    w->SetTextes(j.nom, j.niv, j.nivMj, j.bou, j.j1, j.j2);
    w->Affichage = TypeSiege::Info;
  }
}

void MLobby::OnPlayerPropertiesUpdate(const rt::RoomPlayer& joueur, const rt::Properties&) {
  PlayerListing::ProprietesChangees(*this, joueur);
}

void MLobby::OnRoomPropertiesUpdate(const rt::Properties& changees) {
  // The start check has fixed the seats, so changes from the room are ignored until it is refused.
  if (Mui::Fixe) return;
  rt::RealtimeClient* client = Client();
  const rt::RoomView* salle = client ? client->CurrentRoom() : nullptr;
  if (!salle) return;
  const rt::Properties& p = salle->properties();
  if (changees.contains("pret") && ui) {
    const int taille = salle->options.maxPlayers;
    const auto* pret = ValeurPropriete<std::int32_t>(p, "pret");
    // A missing or unreadable count reads as 0 and the rest is held to the room's size: 7 in a
    // room of four shows "4 / 4".
    const int prets = std::clamp(pret ? *pret : 0, 0, taille);
    Ecris(ui->TitrPretRoom.get(), std::to_string(prets) + " / " + std::to_string(taille));
  }
  // The actors now in the room, against which the owner codes received are judged.
  std::set<std::int32_t> acteurs;
  for (const auto& [acteur, joueur] : salle->players) acteurs.insert(acteur);
  // The master wrote every code the room holds, each first into its own: an
  // echo is never newer, and taking one back would lose what came since.
  const bool maitre = client->IsMasterClient();
  if (auto it = changees.find("own"); !maitre && it != changees.end()) {
    if (auto codes = OwnersAdoptables(it->second, acteurs)) {
      // Compared as text, so an echo of the same codes neither logs nor writes. Codes that are not
      // adoptable leave the present ones in place.
      if (const std::string texte = JoindreCodes(*codes); texte != codeOwners) {
        Log::Warning("==> CHANGE Owners: PROP: ", texte);
        codeOwners = texte;
      }
    }
  }
  if (auto it = changees.find("eq"); !maitre && it != changees.end()) {
    if (auto codes = EquipesAdoptables(it->second)) {
      if (const std::string texte = JoindreCodes(*codes); texte != codeEquipe) {
        Log::Warning("==> CHANGE EQUIPE: PROP: ", texte);
        codeEquipe = texte;
      }
    }
  }
  // Goes through all the room's records, not only the changed ones, so a seat whose record came
  // earlier is adopted as well. A seat with no record keeps its entry and widget.
  for (int k = 0; k < static_cast<int>(Liste.size()) && k < kSiegesMax; ++k) {
    if (!p.contains("e" + std::to_string(k))) continue;
    const auto record = RecordDeSalle(p, k);
    PlayerUIRoom* w = ui ? ui->SiegeUi(k) : nullptr;
    if (record && SiegeRenseigne(*record)) {
      Adopte(k, *record);
    } else if (w && w->Affichage != TypeSiege::WaitInfo) {
      // The seat shows that it is waiting until its record is complete; its entry in Liste is left
      // alone.
      w->Affichage = TypeSiege::WaitInfo;
    }
    if (w) w->Afficheur();
  }
  if (!ModeHorsLigne)
    for (int k = 0; k < kSiegesMax; ++k)
      if (p.contains("f" + std::to_string(k))) idFavoris[static_cast<std::size_t>(k)] = ReserveDeSalle(p, k);
  // Last, since the redraw reads the codes, the entries and the reservations taken in above.
  UpdateRooms();
}

// Empties the entries of free seats, lets the master correct "pl" and the open flag, ties players
// to their seats, then has RafraichitSiege decide each seat and applies its answer. It can run
// often: the master's corrections are sent only when something differs.
void MLobby::UpdateRooms() {
  if (Mui::Fixe) return;
  rt::RealtimeClient* client = Client();
  if (!ModeHorsLigne) {
    // Online but out of any room, there is nothing to redraw: what is left of the connection is
    // closed and connecting starts over.
    if (!client || !client->InRoom()) {
      Log::Info("-- UpdateRooms --> !inRoom => Deconnecte ");
      if (client && client->IsConnected()) client->Disconnect();
      if (tc) tc->Connecte();
      return;
    }
    Log::Info("UpdateRooms owners ", codeOwners, " equipes ", codeEquipe, " ping ", client->Ping(), " connecte ",
              client->IsConnected() ? "True" : "False");
  }
  const CodesSieges owners = LireCodes(codeOwners).value_or(CodesSieges{});
  // Offline the team codes are not read and all seats count as team 0.
  const CodesSieges equipes = ModeHorsLigne ? CodesSieges{} : LireCodes(codeEquipe).value_or(CodesSieges{});
  const int n = std::min(static_cast<int>(Liste.size()), kSiegesMax);
  for (int k = 0; k < n; ++k)
    if (CodeLu(owners[k]) == kOwnerVide) Liste[static_cast<std::size_t>(k)] = JoueurVide();
  const rt::RoomView* salle = client ? client->CurrentRoom() : nullptr;
  const bool maitre = !ModeHorsLigne && Maitre();
  if (maitre && salle) {
    // Only free seats count here, so a reservation on a seat already taken has no effect on the
    // code.
    int vides = 0, reserves = 0;
    for (int k = 0; k < salle->options.maxPlayers && k < kSiegesMax; ++k)
      if (CodeLu(owners[k]) == kOwnerVide) {
        ++vides;
        reserves += EstReserve(idFavoris[static_cast<std::size_t>(k)]);
      }
    // 0 when no free seat is reserved, 1 when all are, 2 when some are. With three free seats, 0,
    // 3 and 1 reservations give 0, 1 and 2; a full room gives 0.
    const int code = reserves == 0 ? 0 : reserves == vides ? 1 : 2;
    // A "pl" that does not read hides the room from every list: written again.
    const bool plLu = ValeurPropriete<std::int32_t>(salle->properties(), "pl") != nullptr;
    if (!plLu) Log::Error("Propriete \"pl\" illisible: code place ", code, " publie de nouveau");
    // Published only on a change or when "pl" does not read. The publish comes back as a room
    // update that calls this method again, so an unconditional one would go round without end.
    if (code != CodePlace || !plLu) {
      CodePlace = code;
      Publie({.pl = code});
      Log::Warning("UpdateRoom => new code place");
    }
    // The room is open exactly while a seat is free, reserved or not. Testing the present flag
    // first avoids sending it again at each refresh.
    if (vides > 0 && !salle->options.isOpen) client->SetRoomFlags(true, std::nullopt);
    if (vides == 0 && salle->options.isOpen) client->SetRoomFlags(false, std::nullopt);
  }
  // Offline, with no room, the refresh ends here: only the free seats' entries have been emptied.
  if (!salle || salle->players.empty()) {
    Log::Warning("Aucun player");
    return;
  }
  // Each player is tied to the first seat that carries its actor number.
  for (const auto& [acteur, joueur] : salle->players)
    for (int k = 0; k < n; ++k)
      if (CodeLu(owners[k]) == acteur) {
        Liste[static_cast<std::size_t>(k)].Player = rt::PlayerRef{acteur};
        break;
      }
  const bool classe = ui && ui->Affichage == Mui::Affiche::Classe;
  const rt::Properties& p = salle->properties();
  for (int k = 0; k < n; ++k) {
    PlayerUIRoom* w = ui ? ui->SiegeUi(k) : nullptr;
    if (!w) return;
    Mjoueur& entree = Liste[static_cast<std::size_t>(k)];
    const std::int32_t c = CodeLu(owners[k]);
    // Codes from 1 up are actor numbers; an empty, same-screen or computer seat has no network
    // player to look up.
    const rt::RoomPlayer* joueur = c >= 1 ? client->Player(c) : nullptr;
    const auto record = RecordDeSalle(p, k);
    const auto& favoris = Progression::Favoris;
    // The rule gets plain facts and changes nothing itself; the lines below carry out its answer,
    // and their order matters.
    const SiegeRafraichi r = RafraichitSiege(
        {.code = c, .equipe = CodeLu(equipes[k]), .reserve = EstReserve(idFavoris[static_cast<std::size_t>(k)]),
         .maitre = maitre, .acteurLocal = client->LocalActor(), .acteurMaitre = salle->masterActor,
         .classe = classe, .etat = w->Affichage,
         .entreeRenseignee = !entree.nom.empty() && entree.niv != -1 && entree.bou != -1,
         .ownerEntree = entree.owner, .nomDiffere = w->_nom != entree.nom,
         .recordComplet = record && SiegeRenseigne(*record),
         .favori = joueur && std::find(favoris.begin(), favoris.end(), joueur->userId) != favoris.end()});
    if (r.icone) w->SetType(*r.icone);
    if (r.retireEquipe) {
      if (plm) plm->Deplace(k, 0);
      RegleVide(k);
    }
    if (r.videEntree) {
      Log::Warning("vide ", k);
      entree = JoueurVide();
    }
    // The record is read without a test, so the rule may ask for it only when recordComplet was
    // true.
    if (r.record) Adopte(k, *record);
    if (r.incomplet) Log::Warning("Incomplet !!  ==> Liste[", k, "] ", Valeurs(entree));
    // Set after Adopte, which puts the widget in Info: the rule's state has the last word.
    w->Affichage = r.etat;
    if (r.record && (c == kOwnerMemeEcran || c == kOwnerOrdinateur)) w->SetTextes(entree.nom, entree.niv, entree.nivMj,
                                                                                   entree.bou, entree.j1, entree.j2);
    // Moves the widget only when its team differs. One still at -1 is first brought to 0, then to
    // its team.
    if (w->Equipe() != CodeLu(equipes[k])) {
      if (w->Equipe() == -1) w->Decale(0);
      w->Decale(CodeLu(equipes[k]));
    }
    if (r.ping == SiegeRafraichi::Ping::Eteint) w->SetPing(false, 0);
    if (r.ping == SiegeRafraichi::Ping::Lu && joueur && !joueur->inactive) {
      const auto* ping = ValeurPropriete<std::int32_t>(joueur->properties, "ping");
      // A ping that is missing, negative or of the level already shown leaves the widget as it is,
      // so small variations do not redraw it.
      if (ping && *ping >= 0 && PingToLevel(*ping) != w->_ping) {
        Log::Warning("Trouve ping: ", *ping);
        w->SetPing(true, PingToLevel(*ping));
      }
    }
    // Rebuilds an incomplete record from the player's own properties and publishes it, with the
    // other seats copied from what was last written. If the properties do not give a seat, nothing
    // is sent and a later refresh can try again.
    if (r.repare) {
      Log::Warning("Incomplet !! ");
      if (auto repare = joueur ? SiegeDesProprietes(joueur->properties, c) : std::nullopt) {
        Log::Warning("Incomplet !!  ==> Props OK");
        PublieDepuisSalle({.sieges = {{k, EquipeSeri::Serialize(*repare)}}});
        Log::Info("Record ", k, ": ", repare->Nom, " niv ", repare->Niveau, " mj ", repare->NiveauMJ);
      }
    }
    w->Afficheur();
  }
}

}  // namespace game
