/*
 * Listens to the realtime client and turns its room announcements into rows of the join screen.
 * Each update goes into the roomInfos cache, and Check then throws the rows away and builds them
 * again from the whole cache, so filter changes need only another Check. Joining a room opens the
 * room panel and drops the rows, but leaves the cache alone.
 */
#include "lobby/room_listings_menu.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/realtime/realtime_client.h"
#include "engine/ui/rect_transform.h"
#include "lobby/current_room_canvas.h"
#include "lobby/liste_salles.h"
#include "lobby/m_lobby.h"
#include "lobby/mui.h"
#include "lobby/proprietes_joueur.h"
#include "lobby/room_listing.h"
#include "lobby/rooms_canvases.h"
#include "lobby/texte_widget.h"
#include "lobby/transforms.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"
#include "profile/traductions.h"

namespace game {

using engine::Log;
namespace rt = engine::realtime;

rt::RealtimeClient* RoomListingsMenu::Client() const { return engine().GetSystem<rt::RealtimeClient>(); }

void RoomListingsMenu::FirstInitialize(RoomsCanvases& canvases) { _roomCanvases = &canvases; }

void RoomListingsMenu::Awake() {
  ecoute_ = Client();
  if (ecoute_) ecoute_->AddListener(this);
}

void RoomListingsMenu::OnDestroy() {
  // The kept pointer is used only if the engine still returns that same client; otherwise it is
  // just forgotten.
  if (ecoute_ && Client() == ecoute_) ecoute_->RemoveListener(this);
  ecoute_ = nullptr;
}

void RoomListingsMenu::OnJoinedLobby() { roomInfos.Vide(); }

// The second argument is ignored: full and partial lists both go through Applique.
void RoomListingsMenu::OnRoomListUpdate(const std::vector<rt::RoomListEntry>& salles, bool) {
  roomInfos.Applique(salles);
  Check();
}

void RoomListingsMenu::VideRangs() {
  if (_content) Transforms::DestroyChildren(*_content, false);
  _listings.clear();
}

void RoomListingsMenu::Check() {
  Log::Info("Check - roominfos.count ", roomInfos.salles().size());
  Mui* ui = ml ? ml->ui.get() : nullptr;
  const CodeFiltre::Champs filtre = ui ? ui->FiltreStocke() : CodeFiltre::Champs{};
  VideRangs();
  // The player's id and favourites are read afresh at each rebuild, so a changed favourite shows
  // at the next Check.
  const Spectateur qui{.id = Progression::Guid, .favoris = Progression::Favoris, .gravMax = Progression::kGravMax};
  const bool rejoindre = ui && ui->Affichage == Mui::Affiche::Join;
  for (const CacheSalles::Salle& salle : roomInfos.salles()) {
    const auto listee = SalleAffichee(salle, filtre, qui);
    if (!listee) continue;
    engine::SceneObject* o = _content ? engine().Spawn(_roomListing, _content.get()) : nullptr;
    auto* rang = o ? o->GetComponent<RoomListing>() : nullptr;
    // A missing content object ends here too. The loop stops, since the next room would fail
    // alike, and the rows already made stay.
    if (!rang) {
      Log::Error("Check: pas de modele de rang ", _roomListing);
      break;
    }
    o->SetName(salle.name);
    o->transform().SetLocalScale({1, 1, 1});
    rang->SetRoomInfo(salle, listee->attendu, listee->favori);
    _listings.push_back(rang);
    Log::Info("Add room => ", listee->nom.partie);
    // Played once per listed room at each rebuild, not only for rooms that are new.
    if (rejoindre && Progression::SonsClient)
      if (auto* sons = ml && ml->Sons ? ml->Sons->GetComponent<SonsManageur>() : nullptr) sons->PlaySonClient();
  }
  if (_content) {
    // The content grows with its rows: 12 rows on a screen 1080 high give 12 x 108 = 1296.
    const float h = RoomListing::kHauteur * engine().screen().size().y;
    engine::RectTransform::Of(*_content).SetSizeDelta({0, h * static_cast<float>(_listings.size())});
  }
  if (!ui || !ui->MessageUpdateRoom) return;
  // An empty list is announced only on the join screen; elsewhere the message is hidden.
  const bool vide = _listings.empty() && rejoindre;
  if (vide) Ecris(ui->MessageUpdateRoom.get(), Traductions::Texte(64));
  ui->MessageUpdateRoom->SetActive(vide);
}

void RoomListingsMenu::OnJoinedRoom() {
  Mui* ui = ml ? ml->ui.get() : nullptr;
  if (ui) ui->StartWaitLeave();
  if (auto* panneau = _roomCanvases ? _roomCanvases->CurrentRoomCanvas() : nullptr) panneau->Show();
  VideRangs();
}

void RoomListingsMenu::OnPlayerLeftRoom(const rt::RoomPlayer& joueur) { ResetPlayerProps(joueur); }

void RoomListingsMenu::ResetPlayerProps(const rt::RoomPlayer& joueur) {
  Log::Info("***Reset Player props");
  // Only this device's copy: the server takes a player's properties from that player alone.
  if (auto* client = Client()) client->ResetCachedPlayerProperties(joueur.actor, ProprietesRemises());
}

}  // namespace game
