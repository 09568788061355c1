/*
 * Connects the scene to the realtime client and handles the lobby's messages. Events enter at
 * OnEvent, which takes VERIF in either scene and passes the other codes on in the match alone;
 * remote calls go straight to the handlers that OnEnable registers by name. The seat list is built
 * and checked from state shared with the rest of the game: Progression::Mode gives the seat count,
 * Placement the owner codes and the players. Results leave through the lobby and jeu callbacks,
 * which are tested before use because a scene may leave them unbound.
 */
#include "room/messagerie.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "profile/progression.h"
#include "room/codes_sieges.h"
#include "room/placement.h"
#include "room/siege_seri.h"
#include "room/valeur_propriete.h"

namespace game {

namespace {

using engine::Log;
using engine::realtime::Bytes;
using engine::realtime::CallContext;
using engine::realtime::CallTarget;

// Starts with the bare Place value because both log lines that use it already end in "Place: ".
std::string Champs(const EquipeSeri& s) {
  return std::to_string(s.Place) + " Boules: " + std::to_string(s.Boules) + " Niveau: " + std::to_string(s.Niveau) +
         " Tire: " + std::to_string(s.TireX100) + " Pointe: " + std::to_string(s.PointeX100) +
         " Owner: " + std::to_string(s.Owner) + " Nom: " + s.Nom;
}

}  // namespace

// Stops at the first record that fails, so no partial list gets out. Empty data gives an empty
// list, not none.
std::optional<std::vector<EquipeSeri>> DecodeVerif(const std::vector<Bytes>& data) {
  std::vector<EquipeSeri> sieges;
  for (std::size_t k = 0; k < data.size(); ++k) {
    auto siege = EquipeSeri::Deserialie(data[k]);
    if (!siege) {
      Log::Error("VERIF: le siege ", k, " ne se lit pas (", data[k].size(), " octets), liste ignoree");
      return std::nullopt;
    }
    sieges.push_back(std::move(*siege));
  }
  return sieges;
}

engine::realtime::RealtimeClient* Messagerie::Client() const {
  return engine().GetSystem<engine::realtime::RealtimeClient>();
}

// False as well without a client, a room or a known sender. The master is read from the room at
// each call, so no copy here can go stale.
bool Messagerie::DuMaitre(const std::optional<engine::realtime::RoomPlayer>& sender) const {
  auto* client = Client();
  const auto* salle = client ? client->CurrentRoom() : nullptr;
  return salle && sender && sender->actor == salle->masterActor;
}

void Messagerie::OnEnable() {
  auto* client = Client();
  if (!client) {
    Log::Info("Messagerie sans service temps reel");
    return;
  }
  client->AddListener(this);
  // Wraps a panel action as a call handler that goes through DuPanneau's checks first. The method
  // name is captured as a bare pointer, so it must be a string literal or live as long as the
  // registration.
  const auto panneau = [this](const char* methode, std::size_t n, bool drapeau, AppelPanneau fait) {
    return [this, methode, n, drapeau, fait](const CallContext& a) { DuPanneau(methode, a, n, drapeau, fait); };
  };
  using Textes = std::vector<std::string>;
  // Each name must equal the string its sender passes to Call. For the panel entries, the number
  // and flag must match the arguments sent: 1 and true mean one text, then a bool.
  client->RegisterCalls(
      kIdentite,
      {{"SendTimer", [this](const CallContext& a) { SendTimer(a); }},
       {"RecoitTimer", [this](const CallContext& a) { RecoitTimer(a); }},
       {"RPC_Equipe", [this](const CallContext& a) { RPC_Equipe(a); }},
       {"Shot", [this](const CallContext& a) { Shot(a); }},
       {"Clientremplacement", panneau("Clientremplacement", 2, false,
                                      [this](const Textes& t, bool) {
                                        if (jeu.AfficheRemplacementClient) jeu.AfficheRemplacementClient(t[0], t[1]);
                                      })},
       {"BouchonHorsLimiteClient", panneau("BouchonHorsLimiteClient", 1, false,
                                           [this](const Textes& t, bool) {
                                             if (jeu.AfficheBouchonHorsLimiteClient)
                                               jeu.AfficheBouchonHorsLimiteClient(t[0]);
                                           })},
       {"BouchonHorsLimiteSwitchClient", panneau("BouchonHorsLimiteSwitchClient", 1, false,
                                                 [this](const Textes& t, bool) {
                                                   if (jeu.AfficheSwitchBouchonClient)
                                                     jeu.AfficheSwitchBouchonClient(t[0]);
                                                 })},
       {"TosClient", panneau("TosClient", 1, true,
                             [this](const Textes& t, bool pile) {
                               if (jeu.AfficheTosClient) jeu.AfficheTosClient(t[0], pile);
                             })},
       {"TosResultatClient", panneau("TosResultatClient", 1, true, [this](const Textes& t, bool pile) {
          if (jeu.TosResultatClient) jeu.TosResultatClient(t[0], pile);
        })}});
}

// The listener and the registered handlers all hold this, so both registrations must end with the
// component.
void Messagerie::OnDisable() {
  if (auto* client = Client()) {
    client->UnregisterCalls(kIdentite);
    client->RemoveListener(this);
  }
}

void Messagerie::SendVerif() {
  Log::Info("SendVerif()");
  auto* client = Client();
  if (!client || !client->IsMasterClient()) {
    Log::Warning("SendVerif hors salle ou pas maitre");
    return;
  }
  const int n = NbSieges(Progression::Mode);
  const auto owners = LireCodes(Placement::codeOwners);
  if (n == 0 || !owners) {
    Log::Error("SendVerif: format ", Progression::Mode, " ou codes ", Placement::codeOwners, " illisibles");
    return;
  }
  const auto& salle = client->CurrentRoom()->properties();
  std::vector<Bytes> records;
  for (int k = 0; k < n; ++k) {
    // The code decides where the record comes from: a network player's is stored in the room under
    // "e" and the seat number, while same-screen and computer seats are built from the local list.
    // With mode 2 and codes "7|-2|9|-1|0|0", seats 0 and 2 come from e0 and e2, seats 1 and 3 from
    // Liste.
    const std::int32_t code = (*owners)[k];
    Bytes record;
    if (code > 0) {
      if (auto* stocke = ValeurPropriete<Bytes>(salle, "e" + std::to_string(k))) {
        record = *stocke;
      } else {
        Log::Error("SendVerif: la salle n'a pas le siege ", k);
      }
    } else if (code == kOwnerMemeEcran || code == kOwnerOrdinateur) {
      if (k < static_cast<int>(Placement::Liste.size())) {
        record = EquipeSeri::Serialize(SiegeDeListe(Placement::Liste, *owners, k));
      } else {
        Log::Error("SendVerif: siege ", k, " hors liste (", Placement::Liste.size(), ")");
      }
    }
    // Pushed even when still empty, so that a record's position stays its seat number and the
    // count stays n, which RecoitVerif compares.
    records.push_back(std::move(record));
  }
  client->RaiseEvent(VERIF, records);
  if (!inLobby) return;
  // The master's own lobby takes its teams from the same encoded records as the others, through
  // the same decoder.
  if (auto sieges = DecodeVerif(records); sieges && lobby.FixeEquipes) lobby.FixeEquipes(*sieges);
}

void Messagerie::OnEvent(std::uint8_t code, const std::vector<Bytes>& data, std::int32_t sender) {
  auto* client = Client();
  // The handlers called below use Client() without testing it and rely on this check.
  if (!client || !client->InRoom()) return;
  if (code == VERIF) {
    RecoitVerif(data, sender);
    return;
  }
  // The match's events are raised in the match only.
  if (inLobby) return;
  switch (code) {
    case TOUR: RecoitTour(data, sender); break;
    case SCORE: RecoitScore(data, sender); break;
    case SHOOT: RecoitShoot(data, sender); break;
    case SWOOSH: RecoitSwoosh(data, sender); break;
    case MONTE: RecoitMonte(data, sender); break;
    default: break;
  }
}

void Messagerie::RecoitVerif(const std::vector<Bytes>& data, std::int32_t sender) {
  Log::Info("Recu => VERIF");
  if (!inLobby) {
    Log::Warning("Fixe equipes jeu");
    return;
  }
  const auto* salle = Client()->CurrentRoom();
  const int n = NbSieges(Progression::Mode);
  if (sender != salle->masterActor) {
    Log::Error("VERIF de ", sender, " qui n'est pas le maitre (", salle->masterActor, "), ignore");
    return;
  }
  // Three numbers must agree before decoding: the seats of the local format, the records received
  // and the places of the room. In mode 2 each must be 4.
  if (n == 0 || static_cast<int>(data.size()) != n || salle->options.maxPlayers != n) {
    Log::Error("VERIF de ", data.size(), " sieges pour le format ", Progression::Mode, " et ",
               int{salle->options.maxPlayers}, " places, ignore");
    return;
  }
  auto sieges = DecodeVerif(data);
  if (!sieges) return;
  for (const EquipeSeri& s : *sieges) {
    Log::Info("VERIF: ", s.Nom);
    if (s.Nom.empty()) Log::Error("VERIF: un nom vide");
  }
  if (lobby.FixeEquipes) lobby.FixeEquipes(*sieges);
}

// First step of a round trip: SendTimer runs on the master and answers with RecoitTimer.
void Messagerie::ClientRequestTimer() {
  Log::Info("ClientRequestTimer()");
  auto* client = Client();
  if (client && client->InRoom()) client->Call(kIdentite, "SendTimer", CallTarget::MasterClient);
}

void Messagerie::SendTimer(const CallContext&) {
  Log::Info("SendTimer()");
  auto* client = Client();
  if (!client || !client->IsMasterClient()) return;
  const auto fin = lobby.timerRoomFin ? lobby.timerRoomFin() : std::nullopt;
  // The bool tells a missing timer from an end time of 0, which the number alone could not.
  client->Call(kIdentite, "RecoitTimer", CallTarget::AllViaServer, {fin.value_or(0), fin.has_value()});
}

void Messagerie::RecoitTimer(const CallContext& appel) {
  auto* client = Client();
  if (!client || client->IsMasterClient()) return;
  const auto* fin = appel.args.size() == 2 ? std::get_if<std::int32_t>(&appel.args[0]) : nullptr;
  const auto* pose = appel.args.size() == 2 ? std::get_if<bool>(&appel.args[1]) : nullptr;
  if (!DuMaitre(appel.sender) || !fin || !pose) {
    Log::Error("RecoitTimer ignore: pas du maitre ou mal forme");
    return;
  }
  if (!*pose) {
    Log::Info("RecoitTimer(): le maitre n'a pas encore de timer");
    return;
  }
  // The answer goes to everyone, not just to the device that asked, so one that already has an end
  // keeps it. The test is on the optional, so an end of 0 counts as set.
  if (lobby.timerRoomFin && lobby.timerRoomFin()) return;
  Log::Info("RecoitTimer() ", *fin);
  if (lobby.RegleTimerRoomFin) lobby.RegleTimerRoomFin(*fin);
}

void Messagerie::RPC_Equipe(const CallContext& appel) {
  const auto* octets = appel.args.size() == 1 ? std::get_if<Bytes>(&appel.args[0]) : nullptr;
  if (!DuMaitre(appel.sender) || !octets) {
    Log::Error("RPC_Equipe ignore: pas du maitre ou mal forme");
    return;
  }
  const auto siege = EquipeSeri::Deserialie(*octets);
  if (!siege || !SiegeComplet(*siege)) {
    Log::Error("Incomplet...Place: ", siege ? Champs(*siege) : std::string("illisible"));
    return;
  }
  // Place indexes Liste directly below, so it must be checked against the current size first.
  if (siege->Place < 0 || siege->Place >= static_cast<int>(Placement::Liste.size())) {
    Log::Error("RPC_Equipe: place ", siege->Place, " hors liste (", Placement::Liste.size(), ")");
    return;
  }
  Log::Warning("Regle Liste PRC => Place: ", Champs(*siege));
  Mjoueur& joueur = Placement::Liste[siege->Place];
  const Mjoueur lu = JoueurDuSiege(*siege);
  // Copied field by field so that the rest of the entry, Player included, survives the update.
  joueur.nom = lu.nom;
  joueur.niv = lu.niv;
  joueur.bou = lu.bou;
  joueur.j1 = lu.j1;
  joueur.j2 = lu.j2;
  joueur.owner = lu.owner;
  // A same-screen or computer seat has no network player to keep.
  if (lu.owner == kOwnerMemeEcran || lu.owner == kOwnerOrdinateur) joueur.Player.reset();
  if (lobby.UpdateRooms) lobby.UpdateRooms();
}

}  // namespace game
