// The lobby's way back from each screen it can reach without a room: the
// Back button and the online/offline choice.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/realtime/realtime_client.h"
#include "engine/ui/button.h"
#include "lobby/m_lobby.h"
#include "lobby/mui.h"
#include "lobby/test_connect.h"
#include "lobby/transforms.h"
#include "profile/fader.h"
#include "profile/sons_manageur.h"

namespace game {

using A = Mui::Affiche;

void Mui::Clic() {
  if (engine().time().timeSinceLevelLoad <= 1) return;
  engine::SceneObject* sons = ml ? ml->Sons.get() : nullptr;
  if (auto* s = sons ? sons->GetComponent<SonsManageur>() : nullptr) s->PlayClick();
}

void Mui::OnClick_HorsLigne() {
  Clic();
  Placement::ModeHorsLigne = true;
  Affichage = A::CreerHorsLigne;
  Afficheur();
}

void Mui::OnClick_EnLigne() {
  Clic();
  Placement::ModeHorsLigne = false;
  if (ml) ml->ReStart();
}

void Mui::OnClick_Retour() {
  Clic();
  auto* client = engine().GetSystem<engine::realtime::RealtimeClient>();
  if (client && client->InRoom()) {
    // Leaving a room and closing a seat dialog come with the room's screens.
    engine::Log::Warning("Retour en salle: ", Nom(Affichage));
    return;
  }
  auto montre = [this](A a) {
    Affichage = a;
    Afficheur();
  };
  switch (Affichage) {
    case A::MessageDisconnected:
    case A::MessageWLAN:
    case A::NomInvalide: montre(A::Connexion); break;
    case A::MessageConnecteServer:
    case A::MessageConnecteReseau:
    case A::Depart:
    case A::CreerHorsLigne:
      // A connection under way would otherwise go on to the home screen.
      if (tc) tc->Abandonne();
      else if (client && client->IsConnected()) client->Disconnect();
      montre(A::Connexion);
      break;
    case A::FavorisInfos: montre(A::Favoris); break;
    case A::Creer:
    case A::Join:
    case A::MessageClientDeconnected:
    case A::MessageRoomTimeoutServer:
    case A::MessageRoomTimeoutClient:
    case A::Favoris: montre(A::Depart); break;
    case A::RoomHorsLigne:
      if (RoomContentHorsLigne) Transforms::DestroyChildren(*RoomContentHorsLigne, true);
      if (ml) ml->BoutonsEquipe.clear();
      montre(A::CreerHorsLigne);
      break;
    case A::Connexion: {
      if (auto* b = ButRetour ? ButRetour->GetComponent<engine::Button>() : nullptr) b->SetInteractable(false);
      engine::SceneObject* fade = ml ? ml->go_Fader.get() : nullptr;
      if (auto* fader = fade ? fade->GetComponent<Fader>() : nullptr) fader->ChangeScene(kMenu);
      else engine::Log::Error("lobby: no scene changer to reach the menu");
      break;
    }
    default: break;
  }
}

}  // namespace game
