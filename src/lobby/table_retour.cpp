/*
 * Decides in stages, and the first match wins: screens whose way back is the same in every state,
 * then the room, then outside the lobby, then the lobby itself. An empty result means Back does
 * nothing.
 */
#include "lobby/table_retour.h"

namespace game {

using A = Mui::Affiche;
using G = GesteRetour::Geste;

GesteRetour TableRetour(const EtatRetour& e) {
  switch (e.ecran) {
    case A::MessageDisconnected:
    case A::MessageWLAN:
    case A::NomInvalide: return {G::Montre, A::Connexion};
    case A::MessageFailedCreate:
    case A::MessagePartieSupprimee: return {G::Reconnecte, std::nullopt};
    case A::Filtrage: return {G::FermeFiltre, A::Join};
    case A::FavorisInfos: return {G::Montre, A::Favoris};
    case A::Creer:
    case A::Join:
    case A::MessageClientDeconnected:
    case A::MessageRoomTimeoutServer:
    case A::MessageRoomTimeoutClient:
    case A::Favoris: return {G::Montre, A::Depart};
    default: break;
  }
  // Tested before `dansLobby`, so a room's dialogs close the room's way: NouvelleIa gives
  // FermeDialogue here, but FermeDialogueHorsLigne when offline and out of a room.
  if (e.enSalle) {
    switch (e.ecran) {
      case A::Room: return {G::QuitteSalle, A::Depart};
      case A::NouvelleIa:
      case A::RetrouveIA:
      case A::RetrouveReserve: return {G::FermeDialogue, std::nullopt};
      default: return {};
    }
  }
  if (!e.dansLobby) {
    switch (e.ecran) {
      case A::MessageConnecteServer:
      case A::MessageConnecteReseau:
      case A::Depart:
      case A::CreerHorsLigne: return {G::Deconnecte, A::Connexion};
      case A::NouvelleIa:
      case A::RetrouveIA:
        if (e.horsLigne) return {G::FermeDialogueHorsLigne, A::RoomHorsLigne};
        return {};
      case A::Connexion: return {G::Menu, std::nullopt};
      case A::RoomHorsLigne: return {G::DetruitSieges, A::CreerHorsLigne};
      default: return {};
    }
  }
  // Inside the lobby, only Depart is left to answer.
  if (e.ecran == A::Depart) return {G::Deconnecte, A::Connexion};
  return {};
}

}  // namespace game
