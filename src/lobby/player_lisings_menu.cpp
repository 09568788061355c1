/*
 * Carries seat requests between the players of a room and its master, who alone applies them. A
 * player's request goes out as a named call to the master; the matching receiving method checks
 * the arguments and the sender before handing over to the method that does the work. The master
 * rewrites the code strings in Placement, which hold the owner and side of each seat, and
 * publishes the result through the lobby. Removing a player runs the other way, from the master to
 * everyone. Offline no call is made and a move is applied directly to the list and the widgets.
 */
#include "lobby/player_lisings_menu.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/realtime/realtime_client.h"
#include "engine/ui/text.h"
#include "lobby/bouton_depart.h"
#include "lobby/m_lobby.h"
#include "lobby/mui.h"
#include "lobby/publication_complete.h"
#include "lobby/regles_sieges.h"
#include "lobby/sieges_ecran.h"
#include "play/widgets.h"
#include "profile/progression.h"
#include "room/siege_seri.h"

namespace game {

namespace {

using engine::Log;
using engine::realtime::CallContext;
using engine::realtime::CallTarget;
using engine::realtime::PlayerRef;

// Gives null when the number of arguments or the type of the i-th one is not the expected one, so
// one null test covers a malformed call. The index must be below nombre. The pointer leads into
// the call's own arguments and is good only as long as they are.
template <typename T>
const T* Argument(const CallContext& appel, std::size_t nombre, std::size_t i) {
  return appel.args.size() == nombre ? std::get_if<T>(&appel.args[i]) : nullptr;
}

// An unreadable string is logged and read as value-initialised codes, so callers always have a
// full set to work on.
CodesSieges Codes(const std::string& texte) {
  if (auto codes = LireCodes(texte)) return *codes;
  Log::Error("Codes illisibles: ", texte);
  return {};
}

}  // namespace

engine::realtime::RealtimeClient* PlayerLisingsMenu::Client() const {
  return engine().GetSystem<engine::realtime::RealtimeClient>();
}

// False as well when there is no room or the sender has left, so an unknown origin does not pass
// for the master.
bool PlayerLisingsMenu::DuMaitre(const CallContext& appel) const {
  auto* client = Client();
  const auto* salle = client ? client->CurrentRoom() : nullptr;
  return salle && appel.sender && appel.sender->actor == salle->masterActor;
}

// The handlers capture this, so OnDestroy has to unregister them before the component goes away.
void PlayerLisingsMenu::Awake() {
  auto* client = Client();
  if (!client) {
    Log::Warning("PlayerLisingsMenu sans service temps reel");
    return;
  }
  client->RegisterCalls(kIdentite, {{"ClientReady", [this](const CallContext& a) { RecoitReady(a); }},
                                    {"MasterTrouvePlace", [this](const CallContext& a) { RecoitTrouvePlace(a); }},
                                    {"MasterEchange", [this](const CallContext& a) { RecoitEchange(a); }},
                                    {"Deplace", [this](const CallContext& a) { RecoitDeplace(a); }},
                                    {"ClientKill", [this](const CallContext& a) { RecoitKill(a); }}});
}

void PlayerLisingsMenu::OnDestroy() {
  if (auto* client = Client()) client->UnregisterCalls(kIdentite);
  // The listener is removed only if the engine still has the same client it was added to; a client
  // replaced or gone meanwhile is not touched through the old pointer.
  if (ecoute_ && Client() == ecoute_) ecoute_->RemoveListener(this);
}

void PlayerLisingsMenu::ClientPret(PlayerRef player) {
  Log::Info("Client envoie 'pret'");
  if (auto* client = Client()) client->Call(kIdentite, "ClientReady", CallTarget::MasterClient, {player});
}

void PlayerLisingsMenu::ClientRequestPlace(std::int32_t actor, const std::string& id) {
  if (auto* client = Client()) client->Call(kIdentite, "MasterTrouvePlace", CallTarget::MasterClient, {actor, id});
}

void PlayerLisingsMenu::ClientRequestEchange(int from, int to) {
  if (auto* client = Client())
    client->Call(kIdentite, "MasterEchange", CallTarget::MasterClient, {std::int32_t{from}, std::int32_t{to}});
}

// Online this only asks the master, and the seat changes once the master has accepted. Offline the
// move is made here and the start button is brought up to date at once.
void PlayerLisingsMenu::ClientDeplace(int siege, int equipe) {
  if (!Placement::ModeHorsLigne) {
    Log::Info("ClientDeplace index ", siege, " equ ", equipe);
    if (auto* client = Client())
      client->Call(kIdentite, "Deplace", CallTarget::MasterClient, {std::int32_t{siege}, std::int32_t{equipe}});
    return;
  }
  auto& liste = Placement::Liste;
  if (siege < 0 || siege >= static_cast<int>(liste.size())) {
    Log::Error("ClientDeplace: place ", siege, " hors liste (", liste.size(), ")");
    return;
  }
  if (auto* s = ml ? ml->Siege(siege) : nullptr) s->SetEquipe(equipe);
  liste[static_cast<std::size_t>(siege)].equ = equipe;
  // The sides the widgets show: an emptied seat has gone back to the middle.
  const int n = SiegesHorsLigne(Progression::Mode);
  CodesSieges equipes{};
  // Bounded by kSiegesMax as well as n, since equipes has no room for more. A seat without a
  // widget keeps its initial value.
  for (int k = 0; k < n && k < kSiegesMax; ++k)
    if (const SiegeEcran* s = ml ? ml->Siege(k) : nullptr) equipes[k] = s->Equipe();
  const int prets = JoueursPrets(equipes, Progression::Mode, n);
  if (ml) ml->_joueursPrets = prets;
  if (auto* u = mui.get()) EcrisDepart(u->BoutonCommencerHL.get(), DepartHorsLigne(prets, n));
}

// The master cannot remove itself. The call goes to everyone and each client compares the actor
// with its own in ClientKill.
void PlayerLisingsMenu::MasterKill(PlayerRef player) {
  auto* client = Client();
  if (!client || !client->IsMasterClient() || player.actor == client->LocalActor()) {
    Log::Error("MasterKill refuse: pas maitre, ou le maitre lui-meme (", player.actor, ")");
    return;
  }
  // Sent before the connection is closed, so the player has a chance to show the message and leave
  // by itself.
  client->Call(kIdentite, "ClientKill", CallTarget::AllViaServer, {player});
  Log::Info("Master close connection => actor ", player.actor);
  client->CloseConnection(player.actor);
}

// The lobby's count is updated even when there is no screen to show it on. With 3 ready in a room
// of 4 the title reads "3 / 4".
void PlayerLisingsMenu::AfficheDepart(int prets, int taille) {
  if (ml) ml->_joueursPrets = prets;
  auto* u = mui.get();
  if (!u) return;
  EcrisDepart(u->BoutonPret.get(), DepartEnLigne(prets, taille));
  if (engine::SceneObject* titre = u->TitrPretRoom.get())
    if (auto* t = titre->GetComponent<engine::Text>()) t->SetText(std::to_string(prets) + " / " + std::to_string(taille));
}

// Counts again from codeEquipe, the master's own record, and publishes only the count; the sides
// themselves have not changed here.
void PlayerLisingsMenu::CheckPrets() {
  auto* client = Client();
  if (!ml || !client || !client->IsMasterClient()) return;
  const int prets = JoueursPrets(Codes(Placement::codeEquipe), Progression::Mode);
  AfficheDepart(prets, client->CurrentRoom()->options.maxPlayers);
  ml->Publie({.pret = prets});
  Log::Warning("Check prets ", prets);
  if (auto* u = mui.get(); u && u->CanCreer && u->CanCreer->activeSelf()) u->CanCreer->SetActive(false);
}

// Only the master gets past the first test; on other clients a call ends there with nothing
// changed.
void PlayerLisingsMenu::Deplace(int siege, int equipe) {
  Log::Info("Deplace index ", siege, " equ ", equipe);
  auto* client = Client();
  if (!ml || !client || !client->IsMasterClient()) return;
  if (siege < 0 || siege >= kSiegesMax) {
    Log::Error("Deplace: index ", siege, " hors des sieges");
    return;
  }
  // The string is decoded, one seat's side is replaced and the whole is encoded again. The count
  // below reads the new string, so it has to come after this line.
  Placement::codeEquipe = JoindreCodes(AvecEquipe(Codes(Placement::codeEquipe), siege, equipe));
  Log::Warning("==> CodeEquipe ", Placement::codeEquipe);
  const int prets = JoueursPrets(Codes(Placement::codeEquipe), Progression::Mode);
  AfficheDepart(prets, client->CurrentRoom()->options.maxPlayers);
  ml->Publie({.eq = Placement::codeEquipe, .pret = prets});
}

// TrouvePlace only decides, from the owners and the reservations; the seat is handed out by
// AttribuePlace. When no seat is found the request is logged and nothing changes.
void PlayerLisingsMenu::MasterTrouvePlace(std::int32_t actor, const std::string& id) {
  Log::Info("MasterTrouvePlace");
  auto* client = Client();
  if (!ml || !client || !client->IsMasterClient()) return;
  const PlaceTrouvee p = TrouvePlace(Codes(Placement::codeOwners), ml->idFavoris, actor, id);
  switch (p.issue) {
    case PlaceTrouvee::Issue::Reservee:
    case PlaceTrouvee::Issue::Libre: ml->AttribuePlace(p.siege, actor); break;
    case PlaceTrouvee::Issue::DejaAssis:
      Log::Info(actor, " est deja dans la liste ");
      Log::Info("Nouvelle Liste !");
      ml->AttribuePlace(0, actor);
      break;
    case PlaceTrouvee::Issue::Aucune: Log::Info("Pas trouvé de place code owner: ", Placement::codeOwners); break;
  }
}

// Everything is checked before anything is written, so a refused exchange leaves the codes, the
// list and the room as they were.
void PlayerLisingsMenu::MasterEchange(int from, int to, std::int32_t expediteur) {
  Log::Info("Echange place from", from, " to ", to);
  auto* client = Client();
  if (!ml || !client || !client->IsMasterClient()) return;
  auto& liste = Placement::Liste;
  // Decoded before codeOwners is rewritten: the moved seat's Owner is taken below from this
  // earlier copy, where the place at from still belongs to the player.
  const CodesSieges owners = Codes(Placement::codeOwners);
  const Echange e = VerifieEchange(owners, Codes(Placement::codeEquipe), ml->idFavoris, liste,
                                   client->CurrentRoom()->options.maxPlayers, from, to, expediteur);
  using I = Echange::Issue;
  switch (e.issue) {
    case I::Acceptee: break;
    case I::SansJoueur: Log::Error("from player est null"); return;
    case I::OwnerNul: Log::Error("from owner ", e.owner); return;
    case I::HorsListe: Log::Error("Echange refuse: place ", from, " hors liste (", liste.size(), ")"); return;
    case I::PasLExpediteur: Log::Error("Echange refuse: la place ", from, " n'est pas a ", expediteur); return;
    case I::CibleHorsSalle: Log::Error("Echange refuse: place ", to, " hors de la salle"); return;
    case I::CibleOccupee: Log::Error("Echange refuse: place ", to, " occupee"); return;
    case I::CibleReservee: Log::Error("Echange refuse: place ", to, " reservee"); return;
  }
  Placement::codeOwners = JoindreCodes(e.owners);
  Placement::codeEquipe = JoindreCodes(e.equipes);
  Log::Warning("==> CodeOwner ", Placement::codeOwners);
  Log::Warning("==> CodeEquipe ", Placement::codeEquipe);
  Mjoueur& depuis = liste[static_cast<std::size_t>(from)];
  Mjoueur& vers = liste[static_cast<std::size_t>(to)];
  // The player's data are copied to the new place. The old entry only loses its ping here; the
  // empty seat the others receive is the SiegeVide published below.
  vers.nom = depuis.nom;
  vers.niv = depuis.niv;
  vers.nivMj = depuis.nivMj;
  vers.bou = depuis.bou;
  vers.j1 = depuis.j1;
  vers.j2 = depuis.j2;
  vers.Ping = depuis.Ping;
  depuis.Ping = -1;
  EquipeSeri deplace = SiegeDuJoueur(vers, -1);
  deplace.Owner = owners[static_cast<std::size_t>(from)];
  Changements c{.own = Placement::codeOwners, .eq = Placement::codeEquipe};
  // The reservation travels with the player: the new place takes the value the room holds for the
  // old one, and the old one goes back to "0".
  c.reserves[to] = ReserveDeSalle(client->CurrentRoom()->properties(), from);
  c.reserves[from] = "0";
  c.sieges[from] = EquipeSeri::Serialize(SiegeVide());
  c.sieges[to] = EquipeSeri::Serialize(deplace);
  // Owners, sides, reservations and both seats are gathered in one set of changes, because they
  // describe the same move and must agree.
  ml->Publie(c);
}

// Every client in the room receives the call, and only the one whose actor is named goes on. The
// message is put up before leaving the room.
void PlayerLisingsMenu::ClientKill(PlayerRef player) {
  auto* client = Client();
  if (!client || !client->InRoom() || player.actor != client->LocalActor()) return;
  Log::Info("Client kill");
  if (auto* u = mui.get()) {
    u->Affichage = Mui::Affiche::MessageClientDeconnected;
    u->Afficheur();
  }
  client->LeaveRoom();
}

void PlayerLisingsMenu::RecoitReady(const CallContext& appel) {
  Log::Info("Master recoit 'pret' ");
  auto* client = Client();
  if (!client || !client->IsMasterClient()) return;
  if (!ml || !appel.sender) {
    Log::Warning("ClientReady ignore: expediteur parti");
    return;
  }
  // The sender's seats are marked, whoever the argument names.
  const auto* joueur = Argument<std::optional<engine::realtime::RoomPlayer>>(appel, 1, 0);
  // A mismatch is only logged. If actor 3 sends the call naming actor 5, the seats of 3 are marked
  // and those of 5 are not.
  if (!joueur || !*joueur || (*joueur)->actor != appel.sender->actor)
    Log::Warning("ClientReady de ", appel.sender->actor, " pour un autre joueur");
  ml->SetClientPret(appel.sender->actor);
}

void PlayerLisingsMenu::OnClick_pret() {
  if (ml) ml->Verifie();
}

// Both the actor and the id must be the sender's own, so a player can ask for a place for itself
// but not for another, nor claim a place reserved under someone else's id.
void PlayerLisingsMenu::RecoitTrouvePlace(const CallContext& appel) {
  const auto* actor = Argument<std::int32_t>(appel, 2, 0);
  const auto* id = Argument<std::string>(appel, 2, 1);
  if (!actor || !id || !appel.sender || appel.sender->actor != *actor || appel.sender->userId != *id) {
    Log::Error("MasterTrouvePlace ignore: pas pour l'expediteur ", appel.sender ? appel.sender->actor : 0,
               " ou mal forme");
    return;
  }
  MasterTrouvePlace(*actor, *id);
}

void PlayerLisingsMenu::RecoitEchange(const CallContext& appel) {
  const auto* from = Argument<std::int32_t>(appel, 2, 0);
  const auto* to = Argument<std::int32_t>(appel, 2, 1);
  if (!from || !to || !appel.sender) {
    Log::Error("MasterEchange ignore: expediteur parti ou mal forme");
    return;
  }
  // The third value comes from the call's sender, not from its arguments, which lets
  // VerifieEchange refuse a move from a seat that belongs to someone else.
  MasterEchange(*from, *to, appel.sender->actor);
}

void PlayerLisingsMenu::RecoitDeplace(const CallContext& appel) {
  const auto* siege = Argument<std::int32_t>(appel, 2, 0);
  const auto* equipe = Argument<std::int32_t>(appel, 2, 1);
  auto* client = Client();
  if (!siege || !equipe || !appel.sender || !client || !client->InRoom()) {
    Log::Error("Deplace ignore: expediteur parti ou mal forme");
    return;
  }
  const auto* salle = client->CurrentRoom();
  // The owners are compared on the master only, as it holds the decision; on another client
  // Deplace returns without changing anything.
  if (client->IsMasterClient() && !DeplaceAdmis(Codes(Placement::codeOwners), salle->options.maxPlayers, *siege,
                                                *equipe, appel.sender->actor, salle->masterActor)) {
    Log::Error("Deplace refuse: index ", *siege, " equ ", *equipe, " de ", appel.sender->actor);
    return;
  }
  Deplace(*siege, *equipe);
}

void PlayerLisingsMenu::RecoitKill(const CallContext& appel) {
  // Two levels of absence: a null pointer means a malformed call, an empty optional means the
  // named player has already left the room, which is normal and only noted.
  const auto* player = Argument<std::optional<engine::realtime::RoomPlayer>>(appel, 1, 0);
  if (!DuMaitre(appel) || !player) {
    Log::Error("ClientKill ignore: pas du maitre ou mal forme");
    return;
  }
  if (!*player) {
    Log::Info("ClientKill: le joueur est parti");
    return;
  }
  ClientKill(PlayerRef{(*player)->actor});
}

}  // namespace game
