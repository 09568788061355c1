/*
 * Derives the page's state from the name, the online level and the profile's level, and turns
 * states into text.
 */
#include "profile/ui_menu10_etat.h"

#include "profile/progression.h"

namespace game {

UiMenu10Etat::Etats UiMenu10Etat::UpdateInfos() {
  if (MenuNom.empty()) return etat;
  // With MenuNiv at -2, Niveau 1 gives Connected, while Niveau 3 falls through to CanSave.
  if (MenuNiv < -1 && Progression::Niveau < 2) return Connected;
  if (MenuNiv == Progression::Niveau) return Synchro;
  if (MenuNiv > Progression::Niveau) return CanLoad;
  return CanSave;
}

const char* UiMenu10Etat::Nom(Etats e) {
  switch (e) {
    case Connected: return "Connected";
    case Disconnected: return "Disconnected";
    case Synchro: return "Synchro";
    case CanLoad: return "CanLoad";
    case CanSave: return "CanSave";
    case ConnexionEnCours: return "ConnexionEnCours";
    case PostFailed: return "PostFailed";
    case ConnectFailed: return "ConnectFailed";
  }
  // Reached only when `e` holds none of the listed values.
  return "?";
}

}  // namespace game
