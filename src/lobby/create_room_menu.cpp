/*
 * Turns a click into a room request and turns the realtime client's answers into lobby screens.
 * Awake registers this component as a listener, so after OnClick_CreateRoom sends its request, the
 * result arrives through OnJoinedRoom or one of the failure handlers. They share the static seat
 * codes in Placement and the screen state in mui, where Affichage is set before Afficheur is
 * called.
 */
#include "lobby/create_room_menu.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/realtime/realtime_client.h"
#include "lobby/creation_salle.h"
#include "lobby/m_lobby.h"
#include "lobby/mui.h"
#include "lobby/rooms_canvases.h"
#include "lobby/test_connect.h"
#include "lobby/texte_widget.h"
#include "profile/progression.h"
#include "profile/traductions.h"
#include "room/messagerie.h"

namespace game {

using engine::Log;
using A = Mui::Affiche;
namespace rt = engine::realtime;

rt::RealtimeClient* CreateRoomMenu::Client() const { return engine().GetSystem<rt::RealtimeClient>(); }

void CreateRoomMenu::FirstInitialize(RoomsCanvases& canvases) { _roomCanvases = &canvases; }

void CreateRoomMenu::Awake() {
  ecoute_ = Client();
  if (ecoute_) ecoute_->AddListener(this);
}

void CreateRoomMenu::OnDestroy() {
  // The engine must still return the same client before ecoute_ is dereferenced; if it returns
  // another or none, the stored pointer is dropped unused.
  if (ecoute_ && Client() == ecoute_) ecoute_->RemoveListener(this);
  ecoute_ = nullptr;
}

void CreateRoomMenu::OnClick_CreateRoom() {
  rt::RealtimeClient* client = Client();
  if (client && client->InRoom()) return;
  if (!client || !client->InLobby()) {
    Log::Info("create room => pas connecté");
    if (mui) {
      mui->Affichage = A::MessageDisconnected;
      mui->Afficheur();
    }
    return;
  }
  if (tc) tc->TempCarton();
  if (canCreer) canCreer->SetActive(true);
  Log::Info("--- OnClick_CreateRoom()---");
  // The match name is passed empty because the room name is replaced below when ml is set; without
  // ml, the name built from the empty match name stays.
  auto salle = CreeSalle(ProfilSalle::DuProfil(),
                         {.mode = Progression::Mode, .grav = Progression::Grav, .guid = Progression::Guid,
                          .tempsServeur = client->ServerTime()},
                         {});
  if (!salle) return;
  // The name the controller gives a created room, its match name drawn once.
  if (ml) salle->nom = ml->RetourneNomPartie();
  // These codes are static and outlive a room, so they are emptied before the request and again on
  // joining, which also covers rooms entered another way.
  Placement::codeOwners = Placement::kCodesVides;
  Placement::codeEquipe = Placement::kCodesVides;
  if (mui) mui->timerRoomFin.reset();
  client->CreateRoom(salle->nom, salle->options);
}

void CreateRoomMenu::CacheOverlays() {
  if (!mui) return;
  for (const Mui::Widget* w : {&mui->CanCreer, &mui->CanJoin})
    if (*w && (*w)->activeSelf()) (*w)->SetActive(false);
}

void CreateRoomMenu::OnJoinedRoom() {
  Mui::Fixe = false;
  Placement::codeOwners = Placement::kCodesVides;
  Placement::codeEquipe = Placement::kCodesVides;
  Placement::Liste.clear();
  rt::RealtimeClient* client = Client();
  Log::Info("OnJoinedRoom ", client && client->CurrentRoom() ? client->CurrentRoom()->name : std::string());
  if (mui) {
    mui->Affichage = A::Room;
    CacheOverlays();
    mui->Afficheur();
  }
  if (ml) ml->InitializeRoom();
  if (mui) mui->timerRoomFin.reset();
  // The master starts the timer itself; any other member requests it through mes, and nothing
  // happens when mes is unset.
  if (client && client->IsMasterClient()) {
    if (mui) mui->StartTimerRoom();
  } else if (client && mes) {
    mes->ClientRequestTimer();
  }
}

void CreateRoomMenu::OnJoinRoomFailed(std::int32_t code, const std::string& message) {
  Log::Error("Join room failed => ", message, " (", code, ")");
  CacheOverlays();
  // An absent room gets its own screen, a still inactive member tries to rejoin, and other codes
  // leave only the log and closed overlays.
  if (code == kSalleAbsente) {
    if (mui) {
      mui->Affichage = A::MessagePartieSupprimee;
      mui->Afficheur();
    }
    return;
  }
  // A room this device created has no name to rejoin by.
  if (code == kEncoreInactif && !MLobby::LastJoinedRoom.empty())
    if (rt::RealtimeClient* client = Client()) client->RejoinRoom(MLobby::LastJoinedRoom);
}

void CreateRoomMenu::OnCreateRoomFailed(std::int32_t, const std::string& message) {
  if (mui) {
    if (mui->CanCreer && mui->CanCreer->activeSelf()) mui->CanCreer->SetActive(false);
    mui->Affichage = A::MessageFailedCreate;
    // The service's message is appended to the translated text, so the player sees the reason.
    Ecris(mui->TextMessage.get(), Traductions::Texte(52) + " \n (" + message + ")");
    mui->Afficheur();
  }
  Log::Error("Room creation failed => ", message);
}

void CreateRoomMenu::OnCreatedRoom() { Log::Info("OnCreatedRoom"); }

void CreateRoomMenu::OnLeftRoom() { Log::Info("OnLeftRoom"); }

}  // namespace game
