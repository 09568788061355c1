// The master's start check, the ready reports it waits for, and the match
// start for the whole room, or offline when the master is alone.
#include <memory>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/realtime/realtime_client.h"
#include "engine/ui/button.h"
#include "lobby/m_lobby.h"
#include "lobby/mui.h"
#include "lobby/player_ui_room.h"
#include "lobby/regles_depart.h"
#include "profile/fader.h"
#include "profile/progression.h"
#include "room/messagerie.h"

namespace game {

using engine::Log;

namespace {

// Both ways into the match use this scene: the room's LoadScene and the fade of a master playing
// alone.
constexpr int kSceneMatch = 7;

const char* Oui(bool b) { return b ? "True" : "False"; }

}  // namespace

// Does nothing when the screen, the button's object or its Button component is missing.
void MLobby::BoutonCommencer(bool actif) {
  engine::SceneObject* bouton = ui ? ui->BoutonPret.get() : nullptr;
  if (auto* b = bouton ? bouton->GetComponent<engine::Button>() : nullptr) b->SetInteractable(actif);
}

void MLobby::AfficheSiege(int k, TypeSiege type) {
  if (PlayerUIRoom* s = ui ? ui->SiegeUi(k) : nullptr) {
    s->Affichage = type;
    s->Afficheur();
  }
}

// Ends in one of three ways: refused and unlocked again, alone and sent offline, or waiting for
// the reports that SetClientPret collects.
void MLobby::Verifie() {
  auto* client = Client();
  if (!client || !client->IsMasterClient()) return;
  // While Fixe is set, OnRoomPropertiesUpdate and UpdateRooms return at once, so a late update
  // cannot change the seats being checked.
  Mui::Fixe = true;
  BoutonCommencer(false);
  const auto owners = LireCodes(codeOwners);
  const auto equipes = LireCodes(codeEquipe);
  const auto* salle = client->CurrentRoom();
  const int sieges = salle->options.maxPlayers;
  // Starts as a refusal, which RefusDepart replaces only when both codes read. Past the test
  // below, owners and equipes therefore hold values.
  std::optional<std::string> refus = "codes illisibles " + codeOwners + " / " + codeEquipe;
  if (owners && equipes) refus = RefusDepart(Progression::Mode, sieges, *owners, *equipes, salle->properties(), Liste);
  if (refus) {
    Log::Error("Depart refuse: ", *refus);
    ClientsPrets.clear();
    Mui::Fixe = false;
    BoutonCommencer(true);
    return;
  }
  const bool seul = MaitreSeul(*owners, sieges, salle->masterActor);
  Log::Info("seul ", Oui(seul));
  if (seul) {
    PartSeul(*client);
    return;
  }
  ClientsPrets.assign(Liste.size(), false);
  // Only the master's own seat starts ready. With master 1 and codes 1, 3, 0, 4, seat 0 shows Pret
  // and the others Verif.
  for (std::size_t k = 0; k < Liste.size(); ++k) {
    const bool maitre = k < owners->size() && (*owners)[k] == salle->masterActor;
    ClientsPrets[k] = maitre;
    AfficheSiege(static_cast<int>(k), maitre ? TypeSiege::Pret : TypeSiege::Verif);
    const Mjoueur& j = Liste[k];
    Log::Info("Liste[", k, "] nom ", j.nom, " boules ", j.bou, " j1 ", j.j1, " j2 ", j.j2);
  }
  Log::Info("player count ok => verifie...");
  if (mes) mes->SendVerif();
}

void MLobby::PartSeul(engine::realtime::RealtimeClient& client) {
  Log::Info("player count == 1 => switch hors ligne");
  // Raised before the disconnect: UpdateRooms takes being out of a room for a lost connection, and
  // reconnects, unless this flag is set.
  ModeHorsLigne = true;
  if (client.IsConnected()) client.Disconnect();
  const CodesSieges owners = LireCodes(codeOwners).value_or(CodesSieges{});
  const CodesSieges equipes = LireCodes(codeEquipe).value_or(CodesSieges{});
  ListeJeu.clear();
  // Stops at the shortest of the three, so a seat without a button, an entry or a code is not
  // copied.
  for (std::size_t k = 0; k < BoutonsEquipe.size() && k < Liste.size() && k < owners.size(); ++k) {
    // The entry as the seat codes have it: the match reads both.
    Mjoueur joueur = Liste[k];
    joueur.owner = joueur.actorNb = owners[k];
    joueur.equ = equipes[k];
    ListeJeu.push_back(std::make_shared<Mjoueur>(std::move(joueur)));
  }
  // The match keeps its own copies in ListeJeu, so the lobby list can go.
  Liste.clear();
  engine::SceneObject* fade = go_Fader.get();
  if (auto* fader = fade ? fade->GetComponent<Fader>() : nullptr) fader->ChangeScene(kSceneMatch);
}

// With master 1 and owners 1, 3, 0, 4, the report from 3 readies seats 1 and 2, and seat 3 still
// waits. The report from 4 completes the list and starts the match.
void MLobby::SetClientPret(std::int32_t expediteur) {
  auto* client = Client();
  if (!client || !client->IsMasterClient()) return;
  // An empty ClientsPrets means no check is running, or that the match has already been started.
  if (!Mui::Fixe || ClientsPrets.empty()) {
    Log::Warning("ClientReady de ", expediteur, " ignore: pas de verification de depart en cours");
    return;
  }
  const std::int32_t maitre = client->CurrentRoom()->masterActor;
  for (std::size_t k = 0; k < ClientsPrets.size() && k < Liste.size(); ++k) {
    const int code = Liste[k].owner;
    const bool avant = ClientsPrets[k];
    // A code of 0 or less has no network player behind it to report, so the first report from
    // anyone readies that seat.
    if (code <= 0 || code == maitre || code == expediteur) ClientsPrets[k] = true;
    // The widget is redrawn only when the seat has just become ready, so a repeated report changes
    // nothing on screen.
    if (avant || code == maitre || !ClientsPrets[k]) continue;
    AfficheSiege(static_cast<int>(k), TypeSiege::Pret);
    if (code <= 0) Log::Info("Index ", k, " pret");
    else Log::Info("Index ", k, " pret  (owner", code);
  }
  for (std::size_t k = 0; k < ClientsPrets.size(); ++k) {
    if (ClientsPrets[k]) continue;
    Log::Warning("***** Index ", k, " PAS pret *****");
    return;
  }
  StartGame();
}

void MLobby::StartGame() {
  auto* client = Client();
  if (!client || !client->IsMasterClient()) return;
  // Later reports find no start check to complete.
  ClientsPrets.clear();
  Log::Info("StartGame()");
  client->LoadScene(kSceneMatch);
  client->SetRoomFlags(false, false);
}

}  // namespace game
