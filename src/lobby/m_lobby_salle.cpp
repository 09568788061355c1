// The lobby controller's ways into a room: the quick match, the name of a
// created room, and the set-up of a room this device has just entered.
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/realtime/realtime_client.h"
#include "lobby/creation_salle.h"
#include "lobby/m_lobby.h"
#include "lobby/mui.h"
#include "lobby/nom_salle.h"
#include "lobby/player_lisings_menu.h"
#include "lobby/proprietes_joueur.h"
#include "lobby/room_listing.h"
#include "lobby/room_listings_menu.h"
#include "lobby/test_connect.h"
#include "profile/progression.h"
#include "profile/traductions.h"

namespace game {

using engine::Log;
namespace rt = engine::realtime;

namespace {

// The second field of a room name, "" when it has none.
std::string Format(const std::string& nom) {
  // "Ana|0|3" gives "0". Without a second bar the field runs to the end, so "Ana|0" gives "0" too,
  // and "Ana" gives "".
  const auto debut = nom.find('|');
  if (debut == std::string::npos) return "";
  const auto fin = nom.find('|', debut + 1);
  return nom.substr(debut + 1, fin == std::string::npos ? std::string::npos : fin - debut - 1);
}

void Montre(const Mui::Widget& overlay) {
  if (overlay) overlay->SetActive(true);
}

}  // namespace

bool MLobby::EnSalle() const {
  const rt::RealtimeClient* client = Client();
  return client && client->InRoom();
}

// Needs the lobby, where rooms can be listed, joined and created; elsewhere it shows the
// disconnected message and stops.
void MLobby::PartieRapide() {
  Log::Info(" -- Partie rapide -- ");
  rt::RealtimeClient* client = Client();
  if (!client || !client->InLobby()) {
    Log::Info("create room => pas connecté");
    if (ui) {
      ui->Affichage = Mui::Affiche::MessageDisconnected;
      ui->Afficheur();
    }
    return;
  }
  // The first listing whose format field is "0" is taken, with no comparison between candidates.
  const RoomListing* trouvee = nullptr;
  if (rlm)
    for (const auto& rang : rlm->_listings)
      if (rang && Format(rang->RoomInfo().name) == "0") {
        trouvee = rang.get();
        break;
      }
  if (trouvee) {
    const std::string nom = trouvee->RoomInfo().name;
    Log::Info("Partie rapide => partie trouvee => ", nom);
    const auto lu = LireNomSalle(nom);
    // A name that does not read, or a gravel outside 0 to kGravMax, ends the quick match: no other
    // listing is tried and no room is created.
    if (!lu || lu->grav < 0 || lu->grav > Progression::kGravMax) {
      Log::Warning("==> Nom invalide");
      return;
    }
    // Mode and gravel are set to the room's before joining, because InitializeRoom builds the
    // seats from Progression::Mode.
    Progression::SetMode(0);
    Progression::SetGrav(lu->grav);
    if (ui) Montre(ui->CanJoin);
    LastJoinedRoom = nom;
    if (tc) tc->TempCarton();
    client->JoinRoom(nom);
    return;
  }
  Log::Info("Partie rapide => creation !");
  if (client->InRoom()) return;
  if (ui) Montre(ui->CanCreer);
  Progression::SetMode(0);
  const SalleCreee salle = CreePartieRapide(
      ProfilSalle::DuProfil(), {.grav = Progression::Grav, .guid = Progression::Guid, .tempsServeur = client->ServerTime()});
  // Cleared before the room exists: AttribuePlace builds on these codes, and owners left from an
  // earlier room would pass for taken seats.
  codeOwners = kCodesVides;
  codeEquipe = kCodesVides;
  if (ui) ui->timerRoomFin.reset();
  if (tc) tc->TempCarton();
  client->CreateRoom(salle.nom, salle.options);
}

std::string MLobby::RetourneNomPartie() const {
  const std::string partie = NomPartieCreee(Progression::NomPartie, Traductions::Texte(44), TireNumeroPartie());
  return TexteNomSalle({.partie = partie, .mode = Progression::Mode, .grav = Progression::Grav,
                        .niveau = Progression::Niveau, .niveauMj = Progression::NiveauMj});
}

// Starts the room from nothing, asks for a seat, then publishes this device's properties.
void MLobby::InitializeRoom() {
  Liste.clear();
  // Records written in an earlier room must not be copied into this one. While this is empty,
  // PublieDepuisSalle reads the room's own properties.
  publiees_.clear();
  if (ui) ui->InitScrollRoom(Progression::Mode, true);
  rt::RealtimeClient* client = Client();
  if (!client || !client->InRoom()) return;
  const rt::RoomPlayer* moi = client->Player(client->LocalActor());
  const std::string id = moi ? moi->userId : std::string();
  if (id.empty()) Log::Warning("Kick client pb id null");
  else if (id.size() < 2) Log::Warning("Kick client pb id =>", id);
  // An id of at least two characters is needed to ask for a seat; with a shorter one, a device
  // that is not master asks for its own removal.
  if (id.size() >= 2) {
    // On the master the call runs here at once.
    if (plm) plm->ClientRequestPlace(client->LocalActor(), id);
  } else if (!client->IsMasterClient() && plm) {
    plm->ClientKill(rt::PlayerRef{client->LocalActor()});
  }
  // A routine left from an earlier entry is stopped, so that only one at a time publishes and
  // waits.
  if (proprietes_) StopRoutine(proprietes_);
  proprietes_ = StartRoutine(SetPlayerProp());
}

engine::Routine MLobby::SetPlayerProp() {
  rt::RealtimeClient* client = Client();
  if (!client) co_return;
  // Read before the wait, and this is the value that goes out after it.
  const int ping = client->Ping();
  Log::Info("SetPlayerProp ping ", ping);
  co_await engine::Seconds(kAttenteProprietes);
  // The routine ends with its room.
  if (!EnSalle()) co_return;
  const rt::Properties proprietes = ProprietesJoueur(ProfilSalle::DuProfil(), ping);
  Log::Warning("Set player props...", Progression::PlayerName);
  client->SetLocalPlayerProperties(proprietes);
  // Waits for the keys, not for equal values. Leaving the room also ends the wait, which would
  // otherwise have no end; the test after it tells the two cases apart.
  co_await engine::Until([this, client, &proprietes] {
    if (!EnSalle()) return true;
    const rt::Properties miennes = client->LocalProperties();
    for (const auto& [cle, valeur] : proprietes)
      if (!miennes.contains(cle)) return false;
    return true;
  });
  if (!EnSalle()) co_return;
  Log::Warning("Player props OK");
  // The properties are back, so the seats can now be redrawn with them.
  UpdateRooms();
}

}  // namespace game
