// The room panel's listings: one per player of the room while the panel
// shows, a leaver's seat freed on every device, and the room left when its
// master changes.
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/realtime/realtime_client.h"
#include "engine/ui/rect_transform.h"
#include "lobby/current_room_canvas.h"
#include "lobby/m_lobby.h"
#include "lobby/mui.h"
#include "lobby/player_lisings_menu.h"
#include "lobby/player_listing.h"
#include "lobby/rooms_canvases.h"
#include "profile/sons_manageur.h"
#include "room/codes_sieges.h"

namespace game {

using engine::Log;
namespace rt = engine::realtime;

// AddPlayerListing reads the PlayerListing component back from the object it spawns, so the
// template has to put one there.
void PlayerLisingsMenu::Register(engine::Engine& engine) {
  engine.templates().Register(kModeleListing, [](engine::Engine& e) -> engine::SceneObject& {
    engine::SceneObject& o = e.CreateObject(kModeleListing);
    engine::RectTransform::Of(o);
    o.AddComponent<PlayerListing>();
    return o;
  });
}

void PlayerLisingsMenu::FirstInitialize(RoomsCanvases& canvases) { _roomCanvases = &canvases; }

void PlayerLisingsMenu::OnEnable() {
  // The client is kept so that OnDisable can take the listener off the same one. Listening starts
  // before the room is read, and a player met both ways still gets a single listing, because
  // AddPlayerListing looks him up by actor.
  ecoute_ = Client();
  if (!ecoute_) return;
  ecoute_->AddListener(this);
  GetCurrentRoomPlayers();
}

void PlayerLisingsMenu::OnDisable() {
  // A client replaced since OnEnable is not called: the kept pointer is only compared with the
  // current one, then dropped.
  if (ecoute_ && Client() == ecoute_) ecoute_->RemoveListener(this);
  ecoute_ = nullptr;
  for (auto& l : _listings)
    if (l) engine().Destroy(l->object());
  _listings.clear();
}

void PlayerLisingsMenu::GetCurrentRoomPlayers() {
  const rt::RealtimeClient* client = Client();
  const rt::RoomView* salle = client && client->IsConnected() ? client->CurrentRoom() : nullptr;
  if (!salle) return;
  for (const auto& [acteur, joueur] : salle->players) AddPlayerListing(joueur);
}

void PlayerLisingsMenu::AddPlayerListing(const rt::RoomPlayer& joueur) {
  Log::Info("AddPlayer listing ", joueur.nickname);
  const rt::PlayerRef ref{joueur.actor};
  for (auto& l : _listings)
    if (l && l->Player == ref) {
      l->SetPlayerInfo(ref);
      return;
    }
  engine::SceneObject* o = _content ? engine().Spawn(_playerListing, _content.get()) : nullptr;
  auto* listing = o ? o->GetComponent<PlayerListing>() : nullptr;
  // Without _content, or without the component on the spawned object, nothing joins _listings.
  if (!listing) return;
  listing->SetPlayerInfo(ref);
  listing->ml = ml;
  _listings.push_back(listing);
}

void PlayerLisingsMenu::OnPlayerEnteredRoom(const rt::RoomPlayer& joueur) { AddPlayerListing(joueur); }

void PlayerLisingsMenu::OnPlayerLeftRoom(const rt::RoomPlayer& joueur) {
  Log::Info("Joueur parti ", joueur.nickname);
  const rt::PlayerRef ref{joueur.actor};
  auto it = std::find_if(_listings.begin(), _listings.end(), [&](const auto& l) { return l && l->Player == ref; });
  // A leaver without a listing ends here, before the seat: a repeated notice for the same player
  // neither sounds nor frees anything again.
  if (it == _listings.end()) return;
  // The object is destroyed first, since erase invalidates the iterator that leads to it.
  engine().Destroy((*it)->object());
  _listings.erase(it);
  RemovePlayer(joueur);
}

void PlayerLisingsMenu::RemovePlayer(const rt::RoomPlayer& joueur) {
  Log::Info("Remove player ", joueur.actor);
  const auto owners = LireCodes(Placement::codeOwners);
  int siege = -1;
  // The scan stops at the first seat whose decoded owner is this actor. When the owners cannot be
  // read the loop is skipped, siege stays -1, and neither the sound nor RegleVide follows.
  for (int k = 0; owners && k < kSiegesMax && siege < 0; ++k)
    if (CodeLu((*owners)[k]) == joueur.actor) siege = k;
  if (siege < 0) return;
  if (auto* sons = ml && ml->Sons ? ml->Sons->GetComponent<SonsManageur>() : nullptr) sons->PlayDingDong();
  Log::Info("Remove at ", siege);
  if (ml) ml->RegleVide(siege);
}

void PlayerLisingsMenu::OnMasterClientSwitched(const rt::RoomPlayer&) {
  Log::Info("Le maitre a change: la salle est quittee");
  if (rt::RealtimeClient* client = Client(); client && client->InRoom()) client->LeaveRoom(true);
  // The panel is hidden even when the client was no longer in a room.
  if (auto* panneau = _roomCanvases ? _roomCanvases->CurrentRoomCanvas() : nullptr) panneau->Hide();
}

}  // namespace game
